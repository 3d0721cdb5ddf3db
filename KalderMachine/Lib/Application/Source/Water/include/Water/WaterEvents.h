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

#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"

namespace kalder::water {

class KMWaterEvents : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(KMWaterEvents, zel::events::Event)
    KMWaterEvents() : Event(2, 0) {}
    KMWaterEvents(const KMWaterEvents& other) = default;
};

#define KALDER_WATER_EVENT(Name, Base)                                                                    \
    class Name : public Base {                                                                            \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, Base)                                             \
        Name() = default;                                                                                 \
    }

KALDER_WATER_EVENT(EvExecute, KMWaterEvents);
KALDER_WATER_EVENT(EvExecuteLevel_2, KMWaterEvents);
KALDER_WATER_EVENT(EvExecuteLevel_3, KMWaterEvents);
KALDER_WATER_EVENT(EvWaterPumpStart, KMWaterEvents);
KALDER_WATER_EVENT(EvWaterPumpIdle, KMWaterEvents);
KALDER_WATER_EVENT(EvWaterPumpStop, KMWaterEvents);
KALDER_WATER_EVENT(EvWaterPumpButtonEnable, KMWaterEvents);
KALDER_WATER_EVENT(EvWaterPumpLowPressure, KMWaterEvents);
KALDER_WATER_EVENT(EvWaterPumpRunningPressureOk, KMWaterEvents);
KALDER_WATER_EVENT(EvEmergencyStop, KMWaterEvents);
KALDER_WATER_EVENT(EvEmergencyStopReleased, KMWaterEvents);
KALDER_WATER_EVENT(EvWaterpumpOnOffPressed, KMWaterEvents);
KALDER_WATER_EVENT(EvButtonBailingWaterPressed, KMWaterEvents);
KALDER_WATER_EVENT(EvWaterFlowIncreasePressed, KMWaterEvents);
KALDER_WATER_EVENT(EvWaterFlowIncreaseReleased, KMWaterEvents);
KALDER_WATER_EVENT(EvWaterFlowDecreasePressed, KMWaterEvents);
KALDER_WATER_EVENT(EvWaterFlowDecreaseReleased, KMWaterEvents);
KALDER_WATER_EVENT(EvMuckChuteWaterPressed, KMWaterEvents);
KALDER_WATER_EVENT(EvMuckChuteWaterReleased, KMWaterEvents);

#define KALDER_WATER_TIME_EVENT(Name)                                                                     \
    class Name : public zel::time::TimeEvent {                                                            \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, zel::time::TimeEvent)                             \
        Name() : TimeEvent(2, 0) {}                                                                       \
    }

KALDER_WATER_TIME_EVENT(EvPumpLowPressureTimeOut);
KALDER_WATER_TIME_EVENT(EvPumpHighPressureTimeOut);
KALDER_WATER_TIME_EVENT(EvBtnIncreasePumpCurrentTimer);
KALDER_WATER_TIME_EVENT(EvBtnDecreasePumpCurrentTimer);
KALDER_WATER_TIME_EVENT(EvBailingWaterOpenCloseValveTime);
KALDER_WATER_TIME_EVENT(EvBtnIncreaseDecreaseBailingFlowTimer);

#undef KALDER_WATER_TIME_EVENT
#undef KALDER_WATER_EVENT

} // namespace kalder::water

#endif
