// Zel::exception::RequestTimeoutException (declared with the other plain
// exceptions in Exceptions.h).
#ifndef ZELBASIC_REQUESTTIMEOUTEXCEPTION_H
#define ZELBASIC_REQUESTTIMEOUTEXCEPTION_H
#include "ZelBasic/Exceptions.h"
#endif
