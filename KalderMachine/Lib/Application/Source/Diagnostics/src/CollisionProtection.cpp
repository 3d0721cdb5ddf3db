/*
 * Decides whether the feed may move and whether a start is allowed, from the pipeloader's swing
 * position, the crosshead position and followed datapoints. The datapoints are mirrored into
 * members through m_watch, so both questions work on the mirrored values while the two positions
 * are asked for afresh. Each question also raises or withdraws the warning as a side effect, and a
 * blocked answer restarts the warning timer. The reports pass through one ReportStateFilter, which
 * lets only changes through, so the questions can be repeated without repeating reports.
 */
#include "KMDiagnostics/CollisionProtection.h"

#include "Base/eventreport/EventReporting.h"
#include "QuorSystem/EventReportAdapter.h"

namespace km::diagnostics {

ReportStateFilter::ReportStateFilter(rb::IEventReport* eventReport)
    : m_pEventReport(rb::eventReportOrProgram(eventReport))
{
}

void ReportStateFilter::reportState(std::int32_t eventId, bool state, const ProcessIdent& source)
{
    // An id without an entry is passed on even when its state is false, so the first report of
    // each event gets out.
    const auto last = m_last.find(eventId);
    if (last != m_last.end() && last->second == state) {
        return;
    }
    m_last[eventId] = state;
    m_pEventReport->reportState(eventId, state, source);
}

CollisionProtection::CollisionProtection(zel::events::IEventService* eventService,
                                         zel::time::ITimerService* timerService,
                                         kalder::pipeloader::IPipeloaderPosition* pipeloaderPosition,
                                         ICrossheadPos* crossheadPos, zel::datapoint::BoolDatapoint* emergencyModeInput,
                                         zel::datapoint::BoolDatapoint* disabledInput,
                                         zel::datapoint::LongDatapoint* lowerLimitInput,
                                         zel::datapoint::LongDatapoint* upperLimitInput,
                                         zel::datapoint::BoolDatapoint* directionInput, std::int32_t warningEvent,
                                         std::int32_t disabledDisplayEvent, std::int32_t disabledLogEvent,
                                         rb::IEventReport* eventReport)
    : m_pPipeloaderPosition(pipeloaderPosition),
      m_pTimerService(timerService),
      m_pEventService(eventService),
      m_pCrossheadPos(crossheadPos),
      m_pEmergencyModeInput(emergencyModeInput),
      m_pDisabledInput(disabledInput),
      m_pLowerLimitInput(lowerLimitInput),
      m_pUpperLimitInput(upperLimitInput),
      m_pDirectionInput(directionInput),
      m_warningEvent(warningEvent),
      m_disabledDisplayEvent(disabledDisplayEvent),
      m_disabledLogEvent(disabledLogEvent),
      m_reportFilter(eventReport),
      m_handler(this)
{
    m_watch.copy(*m_pEmergencyModeInput, m_emergencyMode);
    // The log event follows the input in every mode; the display event also depends on the mode
    // and is worked out separately.
    m_watch.follow(*m_pDisabledInput, [this] {
        m_disabled = m_pDisabledInput->get();
        m_reportFilter.reportState(m_disabledLogEvent, m_disabled, zel::eventreport::EventReporting::reportingIdent());
        updateDisabledDisplay();
    });
    m_watch.copy(*m_pLowerLimitInput, m_lowerLimit);
    m_watch.copy(*m_pUpperLimitInput, m_upperLimit);
    m_watch.copy(*m_pDirectionInput, m_upwards);
    m_modeEntry.enter(m_pEventService, &m_mode);
    m_eventEntry.enter(m_pEventService, &m_handler);
}

CollisionProtection::~CollisionProtection() = default;

void CollisionProtection::warning(bool active)
{
    m_reportFilter.reportState(m_warningEvent, active, zel::eventreport::EventReporting::reportingIdent());
}

void CollisionProtection::restartWarning()
{
    // The pending expiry is cancelled first, so that the full kWarningTimeMs runs from the latest
    // blocked answer.
    m_pTimerService->cancelTimer(EvShowWarningTimerExpired::prototype());
    m_pTimerService->scheduleTimer(EvShowWarningTimerExpired::prototype(), kWarningTimeMs);
}

// The margin shifts the limit outwards and the comparison is strict: with m_upwards, an upper
// limit of 1000 and a margin of 50, position 1050 passes and 1051 blocks.
bool CollisionProtection::crossheadBlocked(double margin) const
{
    const double position = m_pCrossheadPos->getPosition();
    if (m_upwards) {
        return static_cast<double>(m_upperLimit) + margin < position;
    }
    return static_cast<double>(m_lowerLimit) - margin > position;
}

bool CollisionProtection::isFeedBlocked(long feedCommand)
{
    // These cases come first because they release the feed whatever the crosshead position; a zero
    // command also withdraws the warning.
    if (m_emergencyMode || m_disabled || feedCommand == 0 || m_pPipeloaderPosition->isSwingAwayFromCrosshead()) {
        warning(false);
        return false;
    }
    if (m_pPipeloaderPosition->isSwingAtDrillCenter(kDrillCenterTolerance)) {
        const bool towards = (m_upwards && feedCommand > 0) || (!m_upwards && feedCommand < 0);
        const bool blocked = crossheadBlocked(towards ? kFeedMargin : 0.0);
        warning(blocked);
        if (blocked) {
            restartWarning();
        }
        return blocked;
    }
    // The swing is neither away nor at the drill center, so every nonzero command is blocked, in
    // either direction and without asking for the crosshead position.
    warning(true);
    restartWarning();
    return true;
}

// Stricter than isFeedBlocked: a swing at the drill center blocks the start even with the
// crosshead within its limits.
bool CollisionProtection::isStartBlocked()
{
    if (m_emergencyMode || m_disabled || m_pPipeloaderPosition->isSwingAwayFromCrosshead()) {
        warning(false);
        return false;
    }
    warning(true);
    restartWarning();
    return true;
}

void CollisionProtection::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

void CollisionProtection::updateDisabledDisplay()
{
    const bool drilling = m_mode.kind() == km::KMModeKind::kDrilling;
    m_reportFilter.reportState(m_disabledDisplayEvent, m_disabled && drilling,
                               zel::eventreport::EventReporting::reportingIdent());
    // Outside drilling the collision warning is withdrawn too, even when m_disabled is false.
    if (!drilling) {
        warning(false);
    }
}

} // namespace km::diagnostics
