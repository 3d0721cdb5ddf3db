// kalder::water::WaterPumpFsm: the state machine of the water pump, built
// over its WaterPumpFsmData (build). The state numbers it writes to
// DBI_WATER_PUMP_STATE_ID:
//
//     STop
//       SWaterPumpNormalMode 0
//         SWaterPumpConditionsOk 1      waits until the auxiliary system
//                                       runs without forced output
//         SWaterPumpButtonEnabled 2     key LED 99 on; the pump off on exit
//           SWaterPumpEnabledIdle 3     pump off; starts when water is wanted
//           SWaterPumpStart 4           pump on, low-pressure time-out armed
//           SWaterPumpRunningOk 5
//         SWaterPumpButtonDisabled 6
//           SWaterPumpStopped 7
//           SWaterPumpAborted 8         low or high pressure; the reports
//                                       go inactive when it is left
//       SWaterPumpEmergencyStop 9       pump off while the emergency stop
//                                       is set; its release returns to
//                                       SWaterPumpConditionsOk
//
// The water pump key enables the pump (pressure before the pump above
// DBI_WATER_MIN_PRESSURE) and stops it; rb::EvStopBailing stops it too.
// Leaving SWaterPumpStart cancels the low-pressure time-out and leaving
// SWaterPumpButtonEnabled the high-pressure one, so a time-out of an earlier
// start never acts on a later state.
#ifndef WATER_WATERPUMPFSM_H
#define WATER_WATERPUMPFSM_H

#include <vector>

#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/IState.h"

namespace kalder::water {

class WaterPumpFsmData;

class WaterPumpFsm : public zel::fsm::Fsm<> {
public:
    WaterPumpFsm();

    // Once: keeps the data, builds the states and enters
    // SWaterPumpConditionsOk.
    void build(WaterPumpFsmData* data);

    // The state of that name text; null for another.
    zel::fsm::IState* stateNamed(const char* name) const;

private:
    void createStructure();

    WaterPumpFsmData* m_pData = nullptr;
    std::vector<zel::fsm::IState*> m_states;
};

} // namespace kalder::water

#endif
