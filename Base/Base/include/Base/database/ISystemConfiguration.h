// ISystemConfiguration: what the database and its neighbours ask of the
// system configuration (SYSCONF.TXT): which boom units are configured and
// active, which control modules take part, and whether a module is alive.
// The boom entries BOOM_1 to BOOM_4 are units 0 to 3: configured when the
// entry is not 0, active when it is greater than 0 (-1 is configured but
// disabled).
//
// The program's one is reached through SystemConfigurationProvider.
#ifndef BASE_DATABASE_ISYSTEMCONFIGURATION_H
#define BASE_DATABASE_ISYSTEMCONFIGURATION_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelGeneral/database/ZelDataBase.h"

class ISystemConfiguration {
public:
    // Clears the list and appends the configured boom units in ascending
    // order; answers their number.
    virtual std::int32_t getConfiguredBoomUnits(ZelList<HwUnitNo>& units) const = 0;
    // The same for the active boom units.
    virtual std::int32_t getActiveBoomUnits(ZelList<HwUnitNo>& units) const = 0;
    // Unit 0..3; another unit is a failed check and answers false.
    virtual bool isBoomActive(HwUnitNo unit) const = 0;
    // Clears the list and appends the module numbers of the active
    // displays, then of the active booms, then 7 when the CCI is active;
    // answers their number.
    virtual std::int32_t getActiveMainModuleNumbers(ZelList<std::int32_t>& modules) const = 0;
    // The unit status's alive flag of the module as a whole.
    virtual bool isModuleAlive(std::int32_t moduleNumber) const = 0;
    // The CCI_1 entry is not 0.
    virtual bool isCciConfigured() const = 0;

    virtual ~ISystemConfiguration();
};

#endif
