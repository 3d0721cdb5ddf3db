// The events of the water system (namespace kalder::water). Every one is
// data-free and exists once: Class::prototype() is the shared instance,
// and cloning it gives that instance again.
//
//     KMWaterEvents (the water family)
//       EvExecute, EvExecuteLevel_2, EvExecuteLevel_3
//                               the water manager's three cycle events,
//                               published in this order every cycle
//       EvWaterPumpStart, EvWaterPumpIdle, EvWaterPumpStop,
//       EvWaterPumpButtonEnable, EvWaterPumpLowPressure,
//       EvWaterPumpRunningPressureOk
//                               the water pump machine's own events
//       EvEmergencyStop, EvEmergencyStopReleased
//                               the emergency stop item becoming true and
//                               false, passed into the pump machine
//       EvWaterpumpOnOffPressed the water pump key (code 99)
//       EvButtonBailingWaterPressed
//                               the bailing water key (35)
//       EvWaterFlowIncreasePressed / Released (97),
//       EvWaterFlowDecreasePressed / Released (98)
//                               the water flow keys
//       EvMuckChuteWaterPressed / Released (75)
//                               the muck chute water key
//
//     zel::time::TimeEvent (the water system's timers)
//       EvPumpLowPressureTimeOut, EvPumpHighPressureTimeOut,
//       EvBtnIncreasePumpCurrentTimer, EvBtnDecreasePumpCurrentTimer,
//       EvBailingWaterOpenCloseValveTime, EvBtnIncreaseDecreaseBailingFlowTimer
#ifndef WATER_WATEREVENTS_H
#define WATER_WATEREVENTS_H

#include "QuorSystem/EventFamily.h"

namespace kalder::water {

RB_PLAIN_EVENT(KMWaterEvents);

RB_SHARED_EVENT(EvExecute, KMWaterEvents);
RB_SHARED_EVENT(EvExecuteLevel_2, KMWaterEvents);
RB_SHARED_EVENT(EvExecuteLevel_3, KMWaterEvents);
RB_SHARED_EVENT(EvWaterPumpStart, KMWaterEvents);
RB_SHARED_EVENT(EvWaterPumpIdle, KMWaterEvents);
RB_SHARED_EVENT(EvWaterPumpStop, KMWaterEvents);
RB_SHARED_EVENT(EvWaterPumpButtonEnable, KMWaterEvents);
RB_SHARED_EVENT(EvWaterPumpLowPressure, KMWaterEvents);
RB_SHARED_EVENT(EvWaterPumpRunningPressureOk, KMWaterEvents);
RB_SHARED_EVENT(EvEmergencyStop, KMWaterEvents);
RB_SHARED_EVENT(EvEmergencyStopReleased, KMWaterEvents);
RB_SHARED_EVENT(EvWaterpumpOnOffPressed, KMWaterEvents);
RB_SHARED_EVENT(EvButtonBailingWaterPressed, KMWaterEvents);
RB_SHARED_EVENT(EvWaterFlowIncreasePressed, KMWaterEvents);
RB_SHARED_EVENT(EvWaterFlowIncreaseReleased, KMWaterEvents);
RB_SHARED_EVENT(EvWaterFlowDecreasePressed, KMWaterEvents);
RB_SHARED_EVENT(EvWaterFlowDecreaseReleased, KMWaterEvents);
RB_SHARED_EVENT(EvMuckChuteWaterPressed, KMWaterEvents);
RB_SHARED_EVENT(EvMuckChuteWaterReleased, KMWaterEvents);

RB_SHARED_TIME_EVENT(EvPumpLowPressureTimeOut);
RB_SHARED_TIME_EVENT(EvPumpHighPressureTimeOut);
RB_SHARED_TIME_EVENT(EvBtnIncreasePumpCurrentTimer);
RB_SHARED_TIME_EVENT(EvBtnDecreasePumpCurrentTimer);
RB_SHARED_TIME_EVENT(EvBailingWaterOpenCloseValveTime);
RB_SHARED_TIME_EVENT(EvBtnIncreaseDecreaseBailingFlowTimer);

} // namespace kalder::water

#endif
