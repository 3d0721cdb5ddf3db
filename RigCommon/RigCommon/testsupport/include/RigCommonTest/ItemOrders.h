// The change order of one database item in the own unit, as a change mail
// carries it, for tests and benchmarks: a float (its bits), a long or a bool
// value for the element index.
#ifndef RIGCOMMONTEST_ITEMORDERS_H
#define RIGCOMMONTEST_ITEMORDERS_H

#include <cstdint>
#include <cstring>

#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace rigc::test {

inline DbParamOrder itemOrder(std::int32_t id, std::int32_t kind, std::uint32_t value, std::int32_t index)
{
    DbParamOrder order;
    order.initShort(id, DataBaseIdent::kOwnUnitAtConstruction, value, 0, kind, index, 1);
    return order;
}

inline DbParamOrder floatOrder(std::int32_t id, float value, std::int32_t index = 0)
{
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof value, "float of 32 bits");
    std::memcpy(&bits, &value, sizeof bits);
    return itemOrder(id, DB_KIND_FLOAT, bits, index);
}

inline DbParamOrder longOrder(std::int32_t id, std::int32_t value, std::int32_t index = 0)
{
    return itemOrder(id, DB_KIND_LONG, static_cast<std::uint32_t>(value), index);
}

inline DbParamOrder boolOrder(std::int32_t id, bool value, std::int32_t index = 0)
{
    return itemOrder(id, DB_KIND_BOOL, value ? 1U : 0U, index);
}

} // namespace rigc::test

#endif
