/*
 * Turns the pipe loader's position into state events for zoom in position, swing in position, free
 * from the crosshead and emergency mode. update() works out the states and passes each one to
 * show(), which reports it only when it differs from the value last reported. Positions count only
 * in drilling mode and outside the emergency mode; otherwise their states are withdrawn. A change
 * of the emergency mode is also reported under a separate event log id, straight from the
 * datapoint callback and only once m_systemUp is set.
 */
#include "Pipeloader/PipeloaderPositionIndicator.h"

#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/AssertionFailure.h"

namespace kalder::pipeloader {

namespace {

// Shared by the swing and the zoom checks.
constexpr double kTolerance = 5.0;

} // namespace

PipeloaderPositionIndicator::PipeloaderPositionIndicator(zel::events::IEventService* eventService,
                                                         rb::IEventReport* eventReport,
                                                         IPipeloaderPosition* position, const EventIds& events,
                                                         zel::datapoint::BoolDatapoint* emergencyMode,
                                                         bool plungeMechanism)
    : m_pEventService(eventService),
      m_pEventReport(eventReport),
      m_pPipeloaderPosition(position),
      m_events(events),
      m_pEmergencyModePoint(emergencyMode),
      m_plungeMechanism(plungeMechanism)
{
    zel::assert::assertNotNull(m_pEventService, "PipeloaderPositionIndicator::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "PipeloaderPositionIndicator::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pPipeloaderPosition, "PipeloaderPositionIndicator::m_pPipeloaderPosition", __FILE__,
                               __LINE__);
    m_modeEntry.enter(m_pEventService, &m_mode);
    m_eventEntry.enter(m_pEventService, this);
    // The value is kept even before the system is up, because update() relies on it; only the
    // event log report waits. This report does not pass through show() and does not depend on the
    // machine mode.
    m_watch.follow(*m_pEmergencyModePoint, [this] {
        m_emergencyMode = m_pEmergencyModePoint->get();
        if (m_systemUp) {
            m_pEventReport->reportState(m_events.emergencyModeEventLog, m_emergencyMode,
                                        zel::eventreport::EventReporting::reportingIdent());
        }
    });
}

PipeloaderPositionIndicator::~PipeloaderPositionIndicator() = default;

// The caller passes the flag that belongs to the event id, and the two must stay paired, as the
// flag is the only memory of what was last reported.
void PipeloaderPositionIndicator::show(bool& reported, bool value, std::int32_t eventId)
{
    if (reported != value) {
        reported = value;
        m_pEventReport->reportState(eventId, value, zel::eventreport::EventReporting::reportingIdent());
    }
}

void PipeloaderPositionIndicator::update()
{
    // Leaving drilling mode takes back whatever was reported as true; states already false cause
    // no report.
    if (m_mode.kind() != km::KMModeKind::kDrilling) {
        show(m_zoomInPosReported, false, m_events.zoomInPos);
        show(m_swingInPosReported, false, m_events.swingInPos);
        show(m_freeFromCrossheadReported, false, m_events.freeFromCrosshead);
        show(m_emergencyModeReported, false, m_events.emergencyMode);
        return;
    }
    if (m_emergencyMode) {
        show(m_emergencyModeReported, true, m_events.emergencyMode);
        show(m_zoomInPosReported, false, m_events.zoomInPos);
        show(m_swingInPosReported, false, m_events.swingInPos);
        show(m_freeFromCrossheadReported, false, m_events.freeFromCrosshead);
        return;
    }
    show(m_emergencyModeReported, false, m_events.emergencyMode);
    IPipeloaderPosition& p = *m_pPipeloaderPosition;
    bool swingInPos = false;
    bool freeFromCrosshead = false;
    // The order decides the result: the drill center wins and is never free from the crosshead. At
    // -2 degrees with the plunge position at 0, a plunge mechanism gives both in position and
    // free; without it the angle falls through to the last check, which can only give free.
    if (p.isSwingAtDrillCenter(kTolerance)) {
        swingInPos = true;
    } else if (p.isSwingAtPlungePos(kTolerance) && m_plungeMechanism) {
        swingInPos = true;
        freeFromCrosshead = true;
    } else if (p.isSwingAwayFromCrosshead()) {
        freeFromCrosshead = true;
    }
    const bool zoomInPos = p.isZoomAtMinPos(kTolerance) || p.isZoomAtMaxPos(kTolerance);
    show(m_swingInPosReported, swingInPos, m_events.swingInPos);
    show(m_freeFromCrossheadReported, freeFromCrosshead, m_events.freeFromCrosshead);
    show(m_zoomInPosReported, zoomInPos, m_events.zoomInPos);
}

void PipeloaderPositionIndicator::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::pipeloader
