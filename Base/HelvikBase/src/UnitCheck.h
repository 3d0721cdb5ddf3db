// The unit check of the Inputs and Outputs tables: the module type of an
// item's channel type (by the types' descriptions, Base/iomodules), whether
// the item's unit is configured for the type on the item's net, and its
// module has the module type.
#ifndef HELVIKBASE_SRC_UNITCHECK_H
#define HELVIKBASE_SRC_UNITCHECK_H

#include <cstdint>

#include "Base/iomodules/IoModuleType.h"
#include "HelvikBase/SimulatedItem.h"
#include "HelvikBase/SimulatorUnits.h"

namespace unitcheck {

// The module type whose channel types of one kind (IoModuleType's
// analogInputs, digitalInputs, digitalOutputs or analogOutputs) hold the
// type; null when none does.
const IoModuleType* moduleTypeOf(std::int32_t ioType, IoChannelSet IoModuleType::*kind);

inline bool isBoomNet(std::int32_t net)
{
    return net >= 1 && net <= 4;
}

// The type whose simulated module names the net as its own (ownNet of its
// hooks); null for a net of no type's own.
const IoModuleType* ownerOfNet(std::int32_t net);

// Central net: the central units; boom net: the boom's units while the boom
// is active; the type's own net: its units there.
bool isConfigured(const SimulatedItem& item, const IoModuleType& type);
// Configured for the type, and its module has the type in the module
// information (module type -1 for a type without its own module numbers,
// ownModuleNumbers).
bool fits(const SimulatedItem& item, const IoModuleType& type);

} // namespace unitcheck

#endif
