/*
 * Shuts the system down after a set time with neither high voltage nor a running engine, with a
 * warning beforehand. Datapoint changes keep the cached inputs current, and check() must be called
 * repeatedly to move from idle timing to warning to shutdown. Events can restart the idle period
 * or shut down at once; m_idleTiming is the state that all these paths share.
 */
#include "KMQuorSystem/QuorSurveillance.h"

#include "Base/Mail/GuiPopupMail.h"
#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace {

constexpr std::int32_t kMsPerMinute = 60000;

// The reporting process, with this module's index.
ProcessIdent boomReportSource()
{
    return ProcessIdent(zel::eventreport::EventReporting::kReportingProcess, 0, currentModuleIndex());
}

} // namespace

QuorSurveillance::QuorSurveillance(rb::IEventReport* eventReport, zel::events::IEventService* eventService,
                                   zel::datapoint::BoolDatapoint* shutdownOutput,
                                   zel::datapoint::BoolDatapoint* highVoltage,
                                   zel::datapoint::LongDatapoint* idleTimeMinutes,
                                   zel::datapoint::BoolDatapoint* engineRunning, std::int32_t warningEventId,
                                   std::int32_t shutdownEventId, ZelStopWatch::TickSource ticks)
    : m_pEventReport(eventReport),
      m_pEventService(eventService),
      m_pShutdownOutput(shutdownOutput),
      m_pHighVoltage(highVoltage),
      m_pIdleTime(idleTimeMinutes),
      m_pEngineRunning(engineRunning),
      m_warningEventId(warningEventId),
      m_shutdownEventId(shutdownEventId),
      m_stopWatch(ticks != nullptr ? ticks : &OSH_getTickCount)
{
    m_watch.copy(*m_pHighVoltage, m_highVoltageOn);
    // The datapoint holds minutes while the stopwatch counts milliseconds: 30 minutes become
    // 1800000 ms.
    m_watch.follow(*m_pIdleTime, [this] { m_idleTimeMs = m_pIdleTime->get() * kMsPerMinute; });
    m_watch.copy(*m_pEngineRunning, m_engineRunning);
    // Registered last, when the members that the handlers use are already set up.
    m_pEventService->addEventHandler(this);
}

QuorSurveillance::~QuorSurveillance()
{
    // The event service holds a pointer to this object, so it must still exist here and must let
    // go of the handler.
    m_pEventService->removeEventHandler(this);
}

void QuorSurveillance::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

// Advances by at most one stage per call, so the warning and the shutdown never fall in the same
// pass.
void QuorSurveillance::check()
{
    if (m_highVoltageOn || m_engineRunning) {
        m_idleTiming = false;
        return;
    }
    if (!m_idleTiming) {
        // The timeout is fixed here for the whole period, whereas the warning threshold below uses
        // the current m_idleTimeMs.
        m_stopWatch.startWithTimeout(m_idleTimeMs, true);
        m_idleTiming = true;
        m_warningGiven = false;
        return;
    }
    if (!m_warningGiven) {
        if (m_stopWatch.getTime() > m_idleTimeMs - kWarningBeforeMs) {
            m_warningGiven = true;
            m_pEventReport->report(m_warningEventId, boomReportSource());
            sendGuiPopupChoice(kPopupProcess, kPopupText, kPopupValue, 0, 1);
        }
        return;
    }
    if (m_stopWatch.isExpired()) {
        shutDown();
    }
}

void QuorSurveillance::handle(const kalder::misc::EvResetQuorIdleTimer&)
{
    // The next idle check() then starts a full new period and allows a new warning.
    m_idleTiming = false;
}

void QuorSurveillance::handle(const kalder::misc::EvShutdownQuorSystem&)
{
    // Acts at once, without a warning and whatever the voltage and engine state.
    shutDown();
}

void QuorSurveillance::shutDown()
{
    // Ends the current period, so a further check() while still idle begins a new one instead of
    // reporting the shutdown on every pass.
    m_idleTiming = false;
    m_pEventReport->report(m_shutdownEventId, boomReportSource());
    m_pShutdownOutput->set(true);
}
