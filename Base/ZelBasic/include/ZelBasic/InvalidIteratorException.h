// Zel::exception::InvalidIteratorException (declared with the other plain
// exceptions in Exceptions.h).
#ifndef ZELBASIC_INVALIDITERATOREXCEPTION_H
#define ZELBASIC_INVALIDITERATOREXCEPTION_H
#include "ZelBasic/Exceptions.h"
#endif
