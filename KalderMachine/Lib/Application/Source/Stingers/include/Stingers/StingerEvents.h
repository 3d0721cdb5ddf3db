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

#include "KMEvents/SharedEvent.h"
#include "KMEvents/StingerButtonEvents.h"
#include "ZelGeneral/event/Event.h"

namespace kalder::stinger {

KM_SHARED_EVENT(EvExecute, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvExecuteLevel_2, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvExecuteLevel_3, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvBaseStingersRockContact, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvBaseStingerRockContactLost, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvBaseStingersDrillPressureContact, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvBaseStingersLastRequestOutputPressureContact, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvTopStingersRockContact, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvTopStingerRockContactLost, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvTopStingersDrillPressureContact, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvTopStingersLastRequestOutputPressureContact, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvLockedStingerAbortPressure, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvBaseOutDown, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvBaseInUp, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvBaseFrontLeftOutDownInUp, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvBaseRearLeftOutDownInUp, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvBaseRearRightOutDownInUp, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvBaseFrontRightOutDownInUp, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvTopInDown, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvTopOutUp, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvTopOutUpAll, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvTopFrontLeftOutUpInDown, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvTopRearLeftOutUpInDown, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvTopRearRightOutUpInDown, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvTopFrontRightOutUpInDown, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvMovePassiveStingers, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvMoveStingersFinished, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvDerrickInclinometerAlarm, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvEmergencyStop, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvEmergencyStopReleased, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvDisableInterlock, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvEnableInterlock, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvStingerForcedOutput, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvDrillTypeDirectionActiveBaseStingers, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvDrillTypeDirectionActiveTopStingers, PwmStingerManagerFsmEvents);
KM_SHARED_EVENT(EvStingersMovementVolumeAlarm, PwmStingerManagerFsmEvents);

KM_SHARED_TIME_EVENT(EvPressureWarningMessageTimer);

} // namespace kalder::stinger

#endif
