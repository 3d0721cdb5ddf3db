// SimulatorUnits: what the simulator core asks of the system configuration
// (SYSCONF.TXT): the active booms, the configured units of each module type
// (by its type code, IoModuleCodes.h) on the central net, on a boom and on a
// net of the type's own (ownNet of the hooks of its simulated module, the
// resolver net), and the marking of a module as not present. The program
// installs the system configuration's answer at start-up; until one is
// installed every list is empty and nothing is marked.
//
// Unit lists hold positions within the type (0 to 7). Booms are 0 to 3;
// boom -1 stands for the central net.
#ifndef HELVIKBASE_SIMULATORUNITS_H
#define HELVIKBASE_SIMULATORUNITS_H

#include <cstdint>

#include "Base/iomodules/IoModuleCodes.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/database/ZelDataBase.h"

class ISimulatorUnits {
public:
    virtual ~ISimulatorUnits() = default;
    // Each clears the list, fills it in ascending order and answers the
    // number of entries.
    virtual std::int32_t getActiveBoomUnits(ZelList<HwUnitNo>& booms) const = 0;
    virtual std::int32_t getCentralUnits(IoModuleTypeCode type, ZelList<HwUnitNo>& units) const = 0;
    virtual std::int32_t getBoomUnits(IoModuleTypeCode type, HwUnitNo boom, ZelList<HwUnitNo>& units) const = 0;
    virtual std::int32_t getOwnNetUnits(IoModuleTypeCode type, ZelList<HwUnitNo>& units) const = 0;
    virtual void setModulePresent(std::int32_t moduleNumber, std::int32_t boom, bool present) = 0;
};

namespace SimulatorUnits {

// The installed configuration (not owned); null goes back to none.
void install(ISimulatorUnits* units);
// The installed one, else the empty configuration.
ISimulatorUnits& get();

// Whether the boom is among the active booms.
bool isBoomActive(HwUnitNo boom);

} // namespace SimulatorUnits

#endif
