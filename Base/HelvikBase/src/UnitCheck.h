// The unit check of the Inputs and Outputs tables: the family of an item's
// channel type, whether the item's unit is configured for its family on the
// item's net, and its module has the family's module type.
#ifndef HELVIKBASE_SRC_UNITCHECK_H
#define HELVIKBASE_SRC_UNITCHECK_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "Base/iotable/IoTypes.h"
#include "HelvikBase/SimulatedItem.h"
#include "HelvikBase/SimulatorUnits.h"

namespace unitcheck {

// The module type of the IoDccm family, which has none.
constexpr std::int32_t kNoModuleType = -1;

// A family, its module type and the channel types of one kind of item
// (analog or digital, input or output) its modules carry.
struct TypeFamily {
    UnitFamily family;
    std::int32_t moduleType;
    std::initializer_list<std::int32_t> ioTypes;
};

// The first of the families whose types hold the type; null when none does.
template <std::size_t N>
const TypeFamily* familyOf(std::int32_t ioType, const TypeFamily (&families)[N])
{
    for (const TypeFamily& family : families) {
        if (isIoTypeIn(ioType, family.ioTypes)) {
            return &family;
        }
    }
    return nullptr;
}

inline bool isBoomNet(std::int32_t net)
{
    return net >= 1 && net <= 4;
}

// Central net: the central units; boom net: the boom's units while the boom
// is active; resolver net: its resolver units.
bool isConfigured(const SimulatedItem& item, UnitFamily family);
bool fits(const SimulatedItem& item, const TypeFamily& family);

} // namespace unitcheck

#endif
