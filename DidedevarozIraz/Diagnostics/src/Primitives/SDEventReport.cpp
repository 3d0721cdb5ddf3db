/*
 * Passes a digital sensor through while reporting its changes, either as a state that is raised
 * and cleared or as a single event per activation. isActive() reports on a change, whereas
 * reportIfActive() in the base class sends again on request through the derived class's
 * sendReport().
 */
#include "Diagnostics/Primitives/SDEventReport.h"

#include <string>

#include "Diagnostics/DiagnosticsSender.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb::diagnostics {

SDEventReporter::SDEventReporter(const char* owner, ISensorDigital* condition, IEventReport* eventReport,
                                 std::int32_t eventId, std::int32_t id)
    : m_pISensorBool(condition), m_pEventReport(eventReport), m_eventId(eventId), m_id(id)
{
    // Owner must not be null, as std::string is built from it; it makes a failed check name the
    // derived class.
    const std::string name(owner);
    zel::assert::assertNotNull(m_pISensorBool, (name + "::m_pISensorBool").c_str(), __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, (name + "::m_pEventReport").c_str(), __FILE__, __LINE__);
}

// Reads the sensor itself and leaves the memory of the derived class untouched, so a change not
// yet seen by isActive() is still reported there.
bool SDEventReporter::reportIfActive()
{
    if (!m_pISensorBool->isActive()) {
        return false;
    }
    sendReport();
    return true;
}

SDEventReportState::SDEventReportState(ISensorDigital* condition, IEventReport* eventReport, std::int32_t eventId,
                                       std::int32_t id, bool raiseOnly)
    : SDEventReporter("SDEventReportState", condition, eventReport, eventId, id), m_lastState(false),
      m_raiseOnly(raiseOnly)
{
}

bool SDEventReportState::isActive()
{
    const bool state = m_pISensorBool->isActive();
    if (state != m_lastState) {
        // Stored even when the raise-only mode suppresses the report, so that the next activation
        // counts as a change again.
        m_lastState = state;
        if (state || !m_raiseOnly) {
            m_pEventReport->reportState(m_eventId, state, diagnosticsSender());
        }
    }
    return m_lastState;
}

void SDEventReportState::sendReport()
{
    m_pEventReport->reportState(m_eventId, true, diagnosticsSender());
}

SDEventReportEvent::SDEventReportEvent(ISensorDigital* condition, IEventReport* eventReport, std::int32_t eventId,
                                       std::int32_t id)
    : SDEventReporter("SDEventReportEvent", condition, eventReport, eventId, id), m_reported(false)
{
}

bool SDEventReportEvent::isActive()
{
    const bool active = m_pISensorBool->isActive();
    if (active && !m_reported) {
        m_reported = true;
        m_pEventReport->report(m_eventId, diagnosticsSender());
    } else if (!active) {
        // Rearms the report: active, active, inactive, active sends two events.
        m_reported = false;
    }
    return active;
}

void SDEventReportEvent::sendReport()
{
    m_pEventReport->report(m_eventId, diagnosticsSender());
}

} // namespace rb::diagnostics
