/*
 * Turns the start and quit items into events for the drilling machine and follows the run until
 * its end is reported. A change of the start item records a request, the next execute() publishes
 * the start event, and the done or failed event clears the flags and the item. One flag stands for
 * the request and one for the sequence under way, so a run is started once however many cycles
 * pass.
 */
#include "AutoDrilling/TemporaryAutoDrillingTrigger.h"

#include "Base/eventreport/EventReporting.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

constexpr const char* kTemporaryTriggerSource = "DidedevarozIraz/AutoDrilling/Source/TemporaryAutoDrillingTrigger";

} // namespace

namespace rb::autoDrilling {

TemporaryAutoDrillingTrigger::TemporaryAutoDrillingTrigger(rb::IAutoPermissionHandler* permissionHandler,
                                                           zel::events::IEventService* eventService,
                                                           rb::IEventReport* eventReport,
                                                           zel::datapoint::BoolDatapoint* startTrigger,
                                                           zel::datapoint::BoolDatapoint* quitTrigger,
                                                           ruDedu::tools::IDebugLogger* traceLogger)
    : m_pAutoPermissionHandler(permissionHandler), m_pEventService(eventService), m_pEventReport(eventReport),
      m_dpStartTrigger(startTrigger), m_dpQuitTrigger(quitTrigger), m_pTraceLogger(traceLogger),
      m_followed(this)
{
    zel::assert::assertNotNull(m_pAutoPermissionHandler, "TemporaryAutoTrigger::m_pAutoPermissionHandler",
                               kTemporaryTriggerSource, 35);
    zel::assert::assertNotNull(m_pEventService, "TemporaryAutoTrigger::m_pEventService", kTemporaryTriggerSource, 36);
    zel::assert::assertNotNull(m_pEventReport, "TemporaryAutoTrigger::m_pEventReport", kTemporaryTriggerSource, 37);
    // Events and item changes may call back into this object once it is registered, so the checks
    // of the services come first.
    m_eventEntry.enter(m_pEventService, this);
    m_followed.follow(*m_dpStartTrigger);
    m_followed.follow(*m_dpQuitTrigger);
}

void TemporaryAutoDrillingTrigger::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_dpStartTrigger) {
        // The permission is asked at the change, not later: a start item that rises without it
        // leaves no request, and another change to true is needed. A change back to false
        // withdraws a request that execute() has not taken yet.
        m_bStartRequested = m_dpStartTrigger->get() && m_pAutoPermissionHandler->isAutoDrillingPermitted();
    } else if (&datapoint == m_dpQuitTrigger) {
        if (m_dpQuitTrigger->get()) {
            m_dpStartTrigger->set(false);
            m_dpQuitTrigger->set(false);
            m_pEventService->publish(rb::EvQuitAutoSequence::prototype());
        }
    }
}

void TemporaryAutoDrillingTrigger::execute()
{
    if (m_bStartRequested && !m_bSequenceStarted) {
        m_pEventService->publish(rb::EvStartAutoDrilling::prototype());
        trace("Trigger: Starting Auto Drill seq");
        reportAutoOn(true);
        m_bSequenceStarted = true;
    }
}

void TemporaryAutoDrillingTrigger::handle(const rb::EvAutoDrillingDone&)
{
    sequenceEnded("Trigger: AutoDrilling seq done");
}

void TemporaryAutoDrillingTrigger::handle(const rb::EvAutoDrillingFailed&)
{
    sequenceEnded("Trigger: AutoDrilling seq failed");
}

// Refused starts come here too, as the start check publishes the failed event for them. With both
// flags down, a new run needs a new change of the start item.
void TemporaryAutoDrillingTrigger::sequenceEnded(const char* text)
{
    trace(text);
    reportAutoOn(false);
    m_dpStartTrigger->set(false);
    m_bSequenceStarted = false;
    m_bStartRequested = false;
}

void TemporaryAutoDrillingTrigger::reportAutoOn(bool on)
{
    m_pEventReport->reportState(EV_AUTO_ON, on, zel::eventreport::EventReporting::reportingIdent());
}

void TemporaryAutoDrillingTrigger::trace(const char* text)
{
    if (m_pTraceLogger != nullptr) {
        m_pTraceLogger->print("%s", text);
    }
}

} // namespace rb::autoDrilling
