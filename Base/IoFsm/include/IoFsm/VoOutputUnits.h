// The units whose signals a module's outputs take, and the binding of an
// output item for one of them: a free item takes the unit's output on the
// channel, an item already bound for another unit only the own unit's (the
// own unit's output wins).
#ifndef IOFSM_VOOUTPUTUNITS_H
#define IOFSM_VOOUTPUTUNITS_H

#include <cstdint>
#include <vector>

#include "Base/iotable/IoTypes.h"

class AoutItem;
class DigoutItem;
class ProcessIdent;

namespace zel::io {
class IIoTable;
} // namespace zel::io

// The unit indexes whose signals a module of (net, master) carries, by the
// modules' two rules. Configured (for the modules' initialisation
// messages): on net 1 the own application module's index, on net 0 with
// the master flag every boom unit the system configuration lists. Active
// outputs (for the modules' output parts): on net 1 the own index, on net
// 0 with the master flag the active boom units from the own index up to 7.
// Otherwise none.
std::vector<std::int32_t> getConfiguredUnitIndexes(std::int32_t net, bool master);
std::vector<std::int32_t> getDecOutputUnits(std::int32_t net, bool master);

// A unit whose signals a module's outputs take: its index, the parent of
// its signals on the module and whether it is the own unit.
struct VoOutputUnit {
    std::int32_t index;
    IoSignalParent parent;
    bool own;
};

// The units of the indexes, in their order.
std::vector<VoOutputUnit> voOutputUnits(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber,
                                        const std::vector<std::int32_t>& indexes);
// The units of the decoders' outputs (getDecOutputUnits).
std::vector<VoOutputUnit> voOutputUnits(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber,
                                        bool master);

// Binds the item to the unit's output of the type on the channel where the
// item is free or the unit is the own one; true when it bound the item. The
// analog item takes a proportional output.
bool voBindDigitalOutput(zel::io::IIoTable& table, IoType type, std::int32_t channel, const VoOutputUnit& unit,
                         const ProcessIdent& process, DigoutItem& item);
bool voBindAnalogOutput(zel::io::IIoTable& table, IoType type, std::int32_t channel, const VoOutputUnit& unit,
                        const ProcessIdent& process, AoutItem& item);

#endif
