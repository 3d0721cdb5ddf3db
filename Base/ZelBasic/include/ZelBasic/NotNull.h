// zel::assert::notNull: the object a required pointer points to, for a
// reference member initialised from a field of a constructor's inputs; a
// null pointer throws AssertNotNullFailure naming it, as assertNotNull.
//
//     m_rate(zel::assert::notNull(inputs.rate, "Owner::m_rate", __FILE__, __LINE__))
#ifndef ZELBASIC_NOTNULL_H
#define ZELBASIC_NOTNULL_H

#include <cstdint>

#include "ZelBasic/AssertionFailure.h"

namespace zel::assert {

template <class T>
T& notNull(T* pointer, const char* name, const char* file, std::int32_t line)
{
    assertNotNull(pointer, name, file, line);
    return *pointer;
}

} // namespace zel::assert

#endif
