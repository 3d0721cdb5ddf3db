// kalder::stinger::PwmStingerManagerFsm: the stinger manager machine, built
// over its data (build) and entered at SStingerUsageConditionsOk. Its
// states and their numbers in DBI_STINGERS_STATE_ID:
//
//     STop
//       SNormalMode 0
//         SStingerUsageConditionsOk 1     waits for the usage conditions
//         SStingerStart 6                 the lever moves without pressure
//           SBaseOutDown 7, SBaseInUp 8, STopOutUp 9, STopInDown 10,
//           SAbort 11                     both levers neutral before a move
//         STopActivePressurized 12        the top stingers pressurized
//           STopPressurizedStart 13, SMovePassiveStingers2 30,
//           STopRampUpPressure 14, STopValveClosed 16, STopValveOpenAuto 15
//         STopPressurizedMoveStingers 17  moves while a level holds
//           STopPressurizedTopOutUp 18, STop<Corner>OutUpInDown 19-22,
//           SMovePassiveStingers4 30, STopPressurizedBaseOutDown 23,
//           S<Corner>BaseOutDownInUp 25-28, SMovePassiveStingers5 30,
//           STopPressurizedLeverNeutral 29
//         SBaseActivePressurized 31       the base stingers pressurized
//           SBasePressurizedStart 32, SMovePassiveStingers3 30,
//           SBaseRampUpPressure 33, SBaseValveClosed 35, SBaseValveOpenAuto 34
//         SMovePassiveStingers1 30
//       SDisabledInterlockMode 36         the positioning interlock off
//         SDisabledInterlockBaseOutDown 37, SDisabledInterlockBaseInUp 38,
//         SDisabledInterlockTopOutUp 39, SDisabledInterlockTopInDown 40
//       SEmergencyStop 41                 left when the emergency stop is
//                                         released, for the usage conditions
//
// The external transitions are those of StingerManagerTransitions.h, in
// its order; every state but STop, SStingerStart and SEmergencyStop has one
// cyclic action. The trace keeps the last 200 state entries.
#ifndef STINGERS_FSM_PWMSTINGERMANAGERFSM_H
#define STINGERS_FSM_PWMSTINGERMANAGERFSM_H

#include <map>
#include <string>

#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/IState.h"

namespace kalder::stinger {

class PwmStingerManagerData;
class IPwmStingerManagerFsmData;

class PwmStingerManagerFsm : public zel::fsm::Fsm<> {
public:
    // ticks: the clock of the guards' report watches (the OS ticks when
    // null).
    explicit PwmStingerManagerFsm(ZelStopWatch::TickSource ticks = nullptr);

    // Once: keeps the data as the context, builds the graph and starts.
    void build(PwmStingerManagerData* data);

    // The state of a key of StingerManagerTransitions.h ("history:<state>"
    // its deep history); null for another.
    zel::fsm::IState* stateNamed(const std::string& key) const;

private:
    void createStates(IPwmStingerManagerFsmData* d);
    void linkHierarchy();
    void createTransitions(IPwmStingerManagerFsmData* d);

    PwmStingerManagerData* m_pData = nullptr;
    ZelStopWatch::TickSource m_ticks;
    std::map<std::string, zel::fsm::IState*> m_states;
};

} // namespace kalder::stinger

#endif
