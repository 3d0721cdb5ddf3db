// ZelVectorRL: the name under which some callers use ZelVector;
// the same fixed-size vector with bounds-tested access.
#ifndef ZELBASIC_ZELVECTORRL_H
#define ZELBASIC_ZELVECTORRL_H

#include "ZelBasic/ZelVector.h"

template <class T>
using ZelVectorRL = ZelVector<T>;

#endif
