// The events of the manual drill feed control handler. None carries data;
// each is raised as its one shared instance (prototype()).
//
//     EvEnableDFC, EvDisableDFC     the operator's drill feed control switch
//     EvExecuteManDFC2, EvExecuteManDFC   the cycle (the handler reacts to the second)
//     EvStartDFC                    the start condition holds
//     EvDrillStopError              posted with a low-bit-force stop
#ifndef DRILLCONTROL_MANUALDRILLFEEDCONTROLEVENTS_H
#define DRILLCONTROL_MANUALDRILLFEEDCONTROLEVENTS_H

#include "ZelGeneral/event/Event.h"

namespace rb::drillControl::drillFeedControl {

class ManualDrillFeedControlHandlerEvents : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ManualDrillFeedControlHandlerEvents, zel::events::Event)
protected:
    ManualDrillFeedControlHandlerEvents() : Event(2, 0) {}
    ManualDrillFeedControlHandlerEvents(const ManualDrillFeedControlHandlerEvents& other) = default;
};

#define RB_MANUAL_DFC_EVENT(Name)                                                           \
    class Name : public ManualDrillFeedControlHandlerEvents {                               \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, ManualDrillFeedControlHandlerEvents) \
        Name() = default;                                                                   \
    };

RB_MANUAL_DFC_EVENT(EvEnableDFC)
RB_MANUAL_DFC_EVENT(EvDisableDFC)
RB_MANUAL_DFC_EVENT(EvExecuteManDFC2)
RB_MANUAL_DFC_EVENT(EvExecuteManDFC)
RB_MANUAL_DFC_EVENT(EvStartDFC)
RB_MANUAL_DFC_EVENT(EvDrillStopError)

#undef RB_MANUAL_DFC_EVENT

} // namespace rb::drillControl::drillFeedControl

#endif
