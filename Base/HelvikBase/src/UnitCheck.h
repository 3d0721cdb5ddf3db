// The unit check of the Inputs and Outputs tables: whether an item's unit is
// configured for its family on the item's net, and its module has the
// family's module type.
#ifndef HELVIKBASE_SRC_UNITCHECK_H
#define HELVIKBASE_SRC_UNITCHECK_H

#include <cstdint>

#include "HelvikBase/SimulatedItem.h"
#include "HelvikBase/SimulatorUnits.h"

namespace unitcheck {

inline bool isBoomNet(std::int32_t net)
{
    return net >= 1 && net <= 4;
}

// Central net: the central units; boom net: the boom's units while the boom
// is active; resolver net: its resolver units.
bool isConfigured(const SimulatedItem& item, UnitFamily family);
bool fits(const SimulatedItem& item, UnitFamily family, std::int32_t expectedModuleType);

} // namespace unitcheck

#endif
