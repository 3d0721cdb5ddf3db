// SimulatorUnits: what the simulator core asks of the system configuration
// (SYSCONF.TXT): the active booms, the configured units of each module
// family on the central net, on a boom and on the resolver net, and the
// marking of a module as not present. The program installs the system
// configuration's answer at start-up; until one is installed every list is
// empty and nothing is marked.
//
// Unit lists hold positions within the family (0 to 7). Booms are 0 to 3;
// boom -1 stands for the central net.
#ifndef HELVIKBASE_SIMULATORUNITS_H
#define HELVIKBASE_SIMULATORUNITS_H

#include <cstdint>

#include "Base/iomodules/IoModuleCodes.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/database/ZelDataBase.h"

// The module families, by the module type codes of their modules.
enum class UnitFamily : std::int32_t {
    Resolver = IO_MODULE_RESOLVER,
    DecT2 = IO_MODULE_DECT2,
    IoT2 = IO_MODULE_IOT2,
    DecT3 = IO_MODULE_DECT3,
    PowIo = IO_MODULE_POWIO,
    PwmIo = IO_MODULE_PWMIO,
    MmiIo = IO_MODULE_MMIIO,
    IoDccm = IO_MODULE_IODCCM,
    Mu = IO_MODULE_MU,     // operator units of module type 13
    MuT2 = IO_MODULE_MUT2, // operator units of module type 22
};

constexpr UnitFamily unitFamilyOf(IoModuleTypeCode typeCode)
{
    return static_cast<UnitFamily>(typeCode);
}
constexpr std::int32_t typeCodeOf(UnitFamily family)
{
    return static_cast<std::int32_t>(family);
}

class ISimulatorUnits {
public:
    virtual ~ISimulatorUnits() = default;
    // Each clears the list, fills it in ascending order and answers the
    // number of entries.
    virtual std::int32_t getActiveBoomUnits(ZelList<HwUnitNo>& booms) const = 0;
    virtual std::int32_t getCentralUnits(UnitFamily family, ZelList<HwUnitNo>& units) const = 0;
    virtual std::int32_t getBoomUnits(UnitFamily family, HwUnitNo boom, ZelList<HwUnitNo>& units) const = 0;
    virtual std::int32_t getResolverNetUnits(ZelList<HwUnitNo>& units) const = 0;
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
