// Zel::exception::UnregisteredTypeException (declared with
// SerializationException).
#ifndef ZELBASIC_UNREGISTEREDTYPEEXCEPTION_H
#define ZELBASIC_UNREGISTEREDTYPEEXCEPTION_H
#include "ZelBasic/SerializationException.h"
#endif
