// The events of the drill feed control machine. None carries data; each is
// raised as its one shared instance (prototype()).
//
//     EvExecute_Level3, EvExecute_Level2, EvExecute   the three levels of a cycle
//     EvStop                                          regulation ends
//     EvPressureValveBitforce, EvPressureValvePenRate,
//     EvFlowValveBitforce, EvFlowValvePenRate, EvAboveDecFlow   valve and quantity
//     EvDFCBitforceActive, EvDFCPenetrationRateActive,
//     EvDrillLengthSensorError                        published to the drill context
#ifndef DRILLCONTROL_DRILLFEEDCONTROLEVENTS_H
#define DRILLCONTROL_DRILLFEEDCONTROLEVENTS_H

#include "ZelGeneral/event/Event.h"

namespace rb::drillControl::drillFeedControl {

class DrillFeedControlEvents : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(DrillFeedControlEvents, zel::events::Event)
protected:
    DrillFeedControlEvents() : Event(2, 0) {}
    DrillFeedControlEvents(const DrillFeedControlEvents& other) = default;
};

#define RB_DRILL_FEED_CONTROL_EVENT(Name)                                          \
    class Name : public DrillFeedControlEvents {                                   \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, DrillFeedControlEvents)    \
        Name() = default;                                                          \
    };

RB_DRILL_FEED_CONTROL_EVENT(EvExecute_Level3)
RB_DRILL_FEED_CONTROL_EVENT(EvExecute_Level2)
RB_DRILL_FEED_CONTROL_EVENT(EvExecute)
RB_DRILL_FEED_CONTROL_EVENT(EvStop)
RB_DRILL_FEED_CONTROL_EVENT(EvPressureValveBitforce)
RB_DRILL_FEED_CONTROL_EVENT(EvPressureValvePenRate)
RB_DRILL_FEED_CONTROL_EVENT(EvFlowValveBitforce)
RB_DRILL_FEED_CONTROL_EVENT(EvFlowValvePenRate)
RB_DRILL_FEED_CONTROL_EVENT(EvAboveDecFlow)
RB_DRILL_FEED_CONTROL_EVENT(EvDFCBitforceActive)
RB_DRILL_FEED_CONTROL_EVENT(EvDFCPenetrationRateActive)
RB_DRILL_FEED_CONTROL_EVENT(EvDrillLengthSensorError)

#undef RB_DRILL_FEED_CONTROL_EVENT

} // namespace rb::drillControl::drillFeedControl

#endif
