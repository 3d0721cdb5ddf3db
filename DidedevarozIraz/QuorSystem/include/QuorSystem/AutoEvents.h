// The events of the automatic sequences.
//
// rb::autoDrilling::AutoDrillingFsmEvents (plain event, priority 2, id 0):
// the automatic drilling's own events EvExecute, EvExecute2, EvAutoMode,
// EvQuit, EvDone, EvNewDrill, EvNoRockContact, EvAutoDrillingStarted,
// EvAutoDrillingStopped, EvBitWornOut; its timer event
// EvNetForceResetTimeoutTimerExpired derives from zel::time::TimeEvent.
//
// rb::ExternalAutoEvents (plain event): the events between the automatic
// sequences and the rest of the machine: EvStartAutoDrilling,
// EvQuitAutoSequence, EvAutoDrillingDone, EvAutoDrillingFailed,
// EvBailingPressureSupervisionError, EvDrillStingCatchRopeDrillStop and the
// manual triggers EvManualTriggedAutoThreadClockwise,
// EvManualTriggedAutoThreadCounterClockwise,
// EvManualTriggedAutoThreadingOrInsertWrench,
// EvManualTriggedAutoInsertLowerWrench.
//
// rb::BailingEvents (plain event) and rb::EvStopBailing (whether to leave
// the bailing valve on), sent anew each time by the automatic shutdown.
//
// Every event without data exists once (Class::prototype()); cloning it
// gives that instance back. The bases and EvStopBailing clone as copies.
#ifndef QUORSYSTEM_AUTOEVENTS_H
#define QUORSYSTEM_AUTOEVENTS_H

#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"

namespace rb {

#define RB_AUTO_SHARED_EVENT(Name, Parent)                                                                \
    class Name : public Parent {                                                                          \
        IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(Name, Parent)                                           \
        Name() = default;                                                                                 \
    }

namespace autoDrilling {

class AutoDrillingFsmEvents : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(AutoDrillingFsmEvents, zel::events::Event)
    AutoDrillingFsmEvents() : Event(2, 0) {}
    AutoDrillingFsmEvents(const AutoDrillingFsmEvents& other) = default;
};

RB_AUTO_SHARED_EVENT(EvExecute, AutoDrillingFsmEvents);
RB_AUTO_SHARED_EVENT(EvExecute2, AutoDrillingFsmEvents);
RB_AUTO_SHARED_EVENT(EvAutoMode, AutoDrillingFsmEvents);
RB_AUTO_SHARED_EVENT(EvQuit, AutoDrillingFsmEvents);
RB_AUTO_SHARED_EVENT(EvDone, AutoDrillingFsmEvents);
RB_AUTO_SHARED_EVENT(EvNewDrill, AutoDrillingFsmEvents);
RB_AUTO_SHARED_EVENT(EvNoRockContact, AutoDrillingFsmEvents);
RB_AUTO_SHARED_EVENT(EvAutoDrillingStarted, AutoDrillingFsmEvents);
RB_AUTO_SHARED_EVENT(EvAutoDrillingStopped, AutoDrillingFsmEvents);
RB_AUTO_SHARED_EVENT(EvBitWornOut, AutoDrillingFsmEvents);

class EvNetForceResetTimeoutTimerExpired : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvNetForceResetTimeoutTimerExpired, zel::time::TimeEvent)
    EvNetForceResetTimeoutTimerExpired() : TimeEvent(2, 0) {}
};

} // namespace autoDrilling

class ExternalAutoEvents : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ExternalAutoEvents, zel::events::Event)
    ExternalAutoEvents() : Event(2, 0) {}
    ExternalAutoEvents(const ExternalAutoEvents& other) = default;
};

RB_AUTO_SHARED_EVENT(EvStartAutoDrilling, ExternalAutoEvents);
RB_AUTO_SHARED_EVENT(EvQuitAutoSequence, ExternalAutoEvents);
RB_AUTO_SHARED_EVENT(EvAutoDrillingDone, ExternalAutoEvents);
RB_AUTO_SHARED_EVENT(EvAutoDrillingFailed, ExternalAutoEvents);
RB_AUTO_SHARED_EVENT(EvBailingPressureSupervisionError, ExternalAutoEvents);
RB_AUTO_SHARED_EVENT(EvDrillStingCatchRopeDrillStop, ExternalAutoEvents);
RB_AUTO_SHARED_EVENT(EvManualTriggedAutoThreadClockwise, ExternalAutoEvents);
RB_AUTO_SHARED_EVENT(EvManualTriggedAutoThreadCounterClockwise, ExternalAutoEvents);
RB_AUTO_SHARED_EVENT(EvManualTriggedAutoThreadingOrInsertWrench, ExternalAutoEvents);
RB_AUTO_SHARED_EVENT(EvManualTriggedAutoInsertLowerWrench, ExternalAutoEvents);

#undef RB_AUTO_SHARED_EVENT

class BailingEvents : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(BailingEvents, zel::events::Event)
    BailingEvents() : Event(2, 0) {}
    BailingEvents(const BailingEvents& other) = default;
};

class EvStopBailing : public BailingEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvStopBailing, BailingEvents)
    explicit EvStopBailing(bool leaveBailingValveOn) : m_leaveBailingValveOn(leaveBailingValveOn) {}
    EvStopBailing(const EvStopBailing& other) = default;

    bool isLeaveBailingValveOn() const { return m_leaveBailingValveOn; }

private:
    bool m_leaveBailingValveOn;
};

} // namespace rb

#endif
