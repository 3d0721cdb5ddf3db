#include "Diagnostics/Primitives/SDEventReport.h"

#include "Diagnostics/DiagnosticsSender.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb {
namespace diagnostics {

SDEventReportState::SDEventReportState(ISensorDigital* condition, IEventReport* eventReport, std::int32_t eventId,
                                       std::int32_t id, bool raiseOnly)
    : m_pISensorBool(condition), m_pEventReport(eventReport), m_eventId(eventId), m_id(id), m_lastState(false),
      m_raiseOnly(raiseOnly)
{
    zel::assert::assertNotNull(m_pISensorBool, "SDEventReportState::m_pISensorBool", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "SDEventReportState::m_pEventReport", __FILE__, __LINE__);
}

bool SDEventReportState::isActive()
{
    const bool state = m_pISensorBool->isActive();
    if (state != m_lastState) {
        m_lastState = state;
        if (state || !m_raiseOnly) {
            m_pEventReport->reportState(m_eventId, state, diagnosticsSender());
        }
    }
    return m_lastState;
}

bool SDEventReportState::reportIfActive()
{
    if (!m_pISensorBool->isActive()) {
        return false;
    }
    m_pEventReport->reportState(m_eventId, true, diagnosticsSender());
    return true;
}

SDEventReportEvent::SDEventReportEvent(ISensorDigital* condition, IEventReport* eventReport, std::int32_t eventId,
                                       std::int32_t id)
    : m_pISensorBool(condition), m_pEventReport(eventReport), m_eventId(eventId), m_id(id), m_reported(false)
{
    zel::assert::assertNotNull(m_pISensorBool, "SDEventReportEvent::m_pISensorBool", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "SDEventReportEvent::m_pEventReport", __FILE__, __LINE__);
}

bool SDEventReportEvent::isActive()
{
    const bool active = m_pISensorBool->isActive();
    if (active && !m_reported) {
        m_reported = true;
        m_pEventReport->report(m_eventId, diagnosticsSender());
    } else if (!active) {
        m_reported = false;
    }
    return active;
}

bool SDEventReportEvent::reportIfActive()
{
    if (!m_pISensorBool->isActive()) {
        return false;
    }
    m_pEventReport->report(m_eventId, diagnosticsSender());
    return true;
}

} // namespace diagnostics
} // namespace rb
