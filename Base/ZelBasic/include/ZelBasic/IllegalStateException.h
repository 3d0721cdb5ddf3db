// Zel::exception::IllegalStateException (declared with the other plain
// exceptions in Exceptions.h).
#ifndef ZELBASIC_ILLEGALSTATEEXCEPTION_H
#define ZELBASIC_ILLEGALSTATEEXCEPTION_H
#include "ZelBasic/Exceptions.h"
#endif
