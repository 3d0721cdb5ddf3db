// kalder::stinger::PwmStingerManager: what the drill context keeps of the
// stinger control. execute, once in each of its sync cycles, publishes
// EvExecute, EvExecuteLevel_2 and EvExecuteLevel_3 in this order: the
// stinger machine runs its leaf action, then that of the pressurized or
// interlock composite, then that of SNormalMode, and the pressure regulator
// steps its ramp.
#ifndef STINGERS_PWMSTINGERMANAGER_H
#define STINGERS_PWMSTINGERMANAGER_H

#include "Stingers/Fsm/PwmStingerManagerData.h"

namespace kalder::stinger {

class PwmStingerManager {
public:
    // The data is not owned.
    explicit PwmStingerManager(PwmStingerManagerData* data) : m_pData(data) {}

    void execute();
    PwmStingerManagerData* data() const { return m_pData; }

private:
    PwmStingerManagerData* m_pData;
};

} // namespace kalder::stinger

#endif
