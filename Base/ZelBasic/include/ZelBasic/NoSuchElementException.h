// Zel::exception::NoSuchElementException (declared with the other plain
// exceptions in Exceptions.h).
#ifndef ZELBASIC_NOSUCHELEMENTEXCEPTION_H
#define ZELBASIC_NOSUCHELEMENTEXCEPTION_H
#include "ZelBasic/Exceptions.h"
#endif
