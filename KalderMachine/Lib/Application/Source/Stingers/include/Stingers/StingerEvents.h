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
#include "QuorSystem/EventFamily.h"
#include "ZelGeneral/event/Event.h"

namespace kalder::stinger {

RB_SHARED_EVENT(EvExecute, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvExecuteLevel_2, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvExecuteLevel_3, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvBaseStingersRockContact, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvBaseStingerRockContactLost, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvBaseStingersDrillPressureContact, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvBaseStingersLastRequestOutputPressureContact, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvTopStingersRockContact, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvTopStingerRockContactLost, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvTopStingersDrillPressureContact, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvTopStingersLastRequestOutputPressureContact, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvLockedStingerAbortPressure, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvBaseOutDown, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvBaseInUp, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvBaseFrontLeftOutDownInUp, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvBaseRearLeftOutDownInUp, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvBaseRearRightOutDownInUp, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvBaseFrontRightOutDownInUp, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvTopInDown, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvTopOutUp, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvTopOutUpAll, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvTopFrontLeftOutUpInDown, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvTopRearLeftOutUpInDown, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvTopRearRightOutUpInDown, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvTopFrontRightOutUpInDown, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvMovePassiveStingers, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvMoveStingersFinished, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvDerrickInclinometerAlarm, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvEmergencyStop, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvEmergencyStopReleased, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvDisableInterlock, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvEnableInterlock, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvStingerForcedOutput, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvDrillTypeDirectionActiveBaseStingers, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvDrillTypeDirectionActiveTopStingers, PwmStingerManagerFsmEvents);
RB_SHARED_EVENT(EvStingersMovementVolumeAlarm, PwmStingerManagerFsmEvents);

RB_SHARED_TIME_EVENT(EvPressureWarningMessageTimer);

} // namespace kalder::stinger

#endif
