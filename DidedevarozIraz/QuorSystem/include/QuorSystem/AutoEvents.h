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

#include "QuorSystem/EventFamily.h"
#include "ZelGeneral/event/Event.h"

namespace rb {

namespace autoDrilling {

RB_PLAIN_EVENT(AutoDrillingFsmEvents);
RB_SHARED_EVENT(EvExecute, AutoDrillingFsmEvents);
RB_SHARED_EVENT(EvExecute2, AutoDrillingFsmEvents);
RB_SHARED_EVENT(EvAutoMode, AutoDrillingFsmEvents);
RB_SHARED_EVENT(EvQuit, AutoDrillingFsmEvents);
RB_SHARED_EVENT(EvDone, AutoDrillingFsmEvents);
RB_SHARED_EVENT(EvNewDrill, AutoDrillingFsmEvents);
RB_SHARED_EVENT(EvNoRockContact, AutoDrillingFsmEvents);
RB_SHARED_EVENT(EvAutoDrillingStarted, AutoDrillingFsmEvents);
RB_SHARED_EVENT(EvAutoDrillingStopped, AutoDrillingFsmEvents);
RB_SHARED_EVENT(EvBitWornOut, AutoDrillingFsmEvents);
RB_SHARED_TIME_EVENT(EvNetForceResetTimeoutTimerExpired);

} // namespace autoDrilling

RB_PLAIN_EVENT(ExternalAutoEvents);
RB_SHARED_EVENT(EvStartAutoDrilling, ExternalAutoEvents);
RB_SHARED_EVENT(EvQuitAutoSequence, ExternalAutoEvents);
RB_SHARED_EVENT(EvAutoDrillingDone, ExternalAutoEvents);
RB_SHARED_EVENT(EvAutoDrillingFailed, ExternalAutoEvents);
RB_SHARED_EVENT(EvBailingPressureSupervisionError, ExternalAutoEvents);
RB_SHARED_EVENT(EvDrillStingCatchRopeDrillStop, ExternalAutoEvents);
RB_SHARED_EVENT(EvManualTriggedAutoThreadClockwise, ExternalAutoEvents);
RB_SHARED_EVENT(EvManualTriggedAutoThreadCounterClockwise, ExternalAutoEvents);
RB_SHARED_EVENT(EvManualTriggedAutoThreadingOrInsertWrench, ExternalAutoEvents);
RB_SHARED_EVENT(EvManualTriggedAutoInsertLowerWrench, ExternalAutoEvents);

RB_PLAIN_EVENT(BailingEvents);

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
