// The events of the stinger control (namespace kalder::stinger). Every one
// is data-free and exists once: Class::prototype() is the shared instance,
// and cloning it gives that instance again.
//
//     PwmStingerManagerFsmEvents (the stinger family; it and the operator's
//     auto-stinger button are the machine's events, in
//     KMEvents/StingerButtonEvents.h)
//       EvExecute, EvExecuteLevel_2, EvExecuteLevel_3
//                               the stinger manager's three cycle events,
//                               published in this order every cycle
//       EvBaseStingersRockContact, EvBaseStingerRockContactLost,
//       EvBaseStingersDrillPressureContact,
//       EvBaseStingersLastRequestOutputPressureContact
//                               the base groups' contact events
//       EvTopStingersRockContact, EvTopStingerRockContactLost,
//       EvTopStingersDrillPressureContact,
//       EvTopStingersLastRequestOutputPressureContact
//                               the top groups' contact events
//       EvLockedStingerAbortPressure
//                               a group entering a pressure abort level
//       EvBaseOutDown, EvBaseInUp, EvTopInDown, EvTopOutUp, EvTopOutUpAll
//                               the operator's level moves
//       EvBase<Corner>OutDownInUp, EvTop<Corner>OutUpInDown
//                               one stinger's move (FrontLeft, RearLeft,
//                               RearRight, FrontRight)
//       EvMovePassiveStingers, EvMoveStingersFinished
//                               a passive or pressurized move and its end
//       EvDerrickInclinometerAlarm
//                               the derrick inclination alarm being raised
//       EvEmergencyStop, EvEmergencyStopReleased, EvDisableInterlock,
//       EvEnableInterlock, EvStingerForcedOutput,
//       EvDrillTypeDirectionActiveBaseStingers,
//       EvDrillTypeDirectionActiveTopStingers, EvStingersMovementVolumeAlarm
//                               what the stinger manager data tells its
//                               machine of its items and of the movement
//                               volume
//
//     zel::time::TimeEvent
//       EvPressureWarningMessageTimer
//                               re-arms the groups' pressure warnings
#ifndef STINGERS_STINGEREVENTS_H
#define STINGERS_STINGEREVENTS_H

#include "KMEvents/StingerButtonEvents.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"

namespace kalder::stinger {

#define KALDER_STINGER_EVENT(Name)                                                                        \
    class Name : public PwmStingerManagerFsmEvents {                                                      \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, PwmStingerManagerFsmEvents)                       \
        Name() = default;                                                                                 \
    }

KALDER_STINGER_EVENT(EvExecute);
KALDER_STINGER_EVENT(EvExecuteLevel_2);
KALDER_STINGER_EVENT(EvExecuteLevel_3);
KALDER_STINGER_EVENT(EvBaseStingersRockContact);
KALDER_STINGER_EVENT(EvBaseStingerRockContactLost);
KALDER_STINGER_EVENT(EvBaseStingersDrillPressureContact);
KALDER_STINGER_EVENT(EvBaseStingersLastRequestOutputPressureContact);
KALDER_STINGER_EVENT(EvTopStingersRockContact);
KALDER_STINGER_EVENT(EvTopStingerRockContactLost);
KALDER_STINGER_EVENT(EvTopStingersDrillPressureContact);
KALDER_STINGER_EVENT(EvTopStingersLastRequestOutputPressureContact);
KALDER_STINGER_EVENT(EvLockedStingerAbortPressure);
KALDER_STINGER_EVENT(EvBaseOutDown);
KALDER_STINGER_EVENT(EvBaseInUp);
KALDER_STINGER_EVENT(EvBaseFrontLeftOutDownInUp);
KALDER_STINGER_EVENT(EvBaseRearLeftOutDownInUp);
KALDER_STINGER_EVENT(EvBaseRearRightOutDownInUp);
KALDER_STINGER_EVENT(EvBaseFrontRightOutDownInUp);
KALDER_STINGER_EVENT(EvTopInDown);
KALDER_STINGER_EVENT(EvTopOutUp);
KALDER_STINGER_EVENT(EvTopOutUpAll);
KALDER_STINGER_EVENT(EvTopFrontLeftOutUpInDown);
KALDER_STINGER_EVENT(EvTopRearLeftOutUpInDown);
KALDER_STINGER_EVENT(EvTopRearRightOutUpInDown);
KALDER_STINGER_EVENT(EvTopFrontRightOutUpInDown);
KALDER_STINGER_EVENT(EvMovePassiveStingers);
KALDER_STINGER_EVENT(EvMoveStingersFinished);
KALDER_STINGER_EVENT(EvDerrickInclinometerAlarm);
KALDER_STINGER_EVENT(EvEmergencyStop);
KALDER_STINGER_EVENT(EvEmergencyStopReleased);
KALDER_STINGER_EVENT(EvDisableInterlock);
KALDER_STINGER_EVENT(EvEnableInterlock);
KALDER_STINGER_EVENT(EvStingerForcedOutput);
KALDER_STINGER_EVENT(EvDrillTypeDirectionActiveBaseStingers);
KALDER_STINGER_EVENT(EvDrillTypeDirectionActiveTopStingers);
KALDER_STINGER_EVENT(EvStingersMovementVolumeAlarm);

#undef KALDER_STINGER_EVENT

class EvPressureWarningMessageTimer : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvPressureWarningMessageTimer, zel::time::TimeEvent)
    EvPressureWarningMessageTimer() : TimeEvent(2, 0) {}
};

} // namespace kalder::stinger

#endif
