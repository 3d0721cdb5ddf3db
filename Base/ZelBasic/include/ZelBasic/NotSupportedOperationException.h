// Zel::exception::NotSupportedOperationException (declared with the other plain
// exceptions in Exceptions.h).
#ifndef ZELBASIC_NOTSUPPORTEDOPERATIONEXCEPTION_H
#define ZELBASIC_NOTSUPPORTEDOPERATIONEXCEPTION_H
#include "ZelBasic/Exceptions.h"
#endif
