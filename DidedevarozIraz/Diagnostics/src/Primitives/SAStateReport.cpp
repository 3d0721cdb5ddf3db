/*
 * Reports the state of an analog sensor as raised and cleared events, keeping at most one of
 * warning, error and cable break as the reported state. A query reads the sensor, moves the
 * reported state if needed and returns whether the requested kind is present.
 */
#include "Diagnostics/Primitives/SAStateReport.h"

#include "Diagnostics/DiagnosticsSender.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb::diagnostics {

SAStateReport::SAStateReport(ISensorAnalog* sensor, IEventReport* eventReport, std::int32_t warningEventId,
                             std::int32_t errorEventId, std::int32_t cableBreakEventId, std::int32_t id)
    : m_pISensor(sensor), m_pEventReport(eventReport), m_warningEventId(warningEventId),
      m_errorEventId(errorEventId), m_cableBreakEventId(cableBreakEventId), m_id(id), m_reportedState(kNone)
{
    zel::assert::assertNotNull(m_pISensor, "SAStateReport::m_pISensor", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "SAStateReport::m_pEventReport", __FILE__, __LINE__);
}

bool SAStateReport::query(std::int32_t kind, bool force)
{
    bool held[4] = {false, false, false, false};
    // All three are read before deciding, since polling can change a sensor's own state, as it
    // does in SAFilterTime.
    held[kCableBroken] = m_pISensor->isCableBroken();
    held[kError] = m_pISensor->isError();
    held[kWarning] = m_pISensor->isWarning();
    if (held[kind]) {
        setState(kind, force);
        return true;
    }
    // If another kind is present, the reported state stays as it is until that kind is queried.
    if (!held[kCableBroken] && !held[kError] && !held[kWarning]) {
        setState(kNone, force);
    }
    return false;
}

void SAStateReport::setState(std::int32_t state, bool force)
{
    if (state == m_reportedState && !force) {
        return;
    }
    if (state != kNone) {
        // The new state is raised before the old one is cleared, so there is no moment without a
        // raised state. From warning to error this sends error true, then warning false.
        m_pEventReport->reportState(eventOf(state), true, diagnosticsSender());
        if (m_reportedState != kNone && m_reportedState != state) {
            m_pEventReport->reportState(eventOf(m_reportedState), false, diagnosticsSender());
        }
    } else if (m_reportedState != kNone) {
        m_pEventReport->reportState(eventOf(m_reportedState), false, diagnosticsSender());
    }
    m_reportedState = state;
}

std::int32_t SAStateReport::eventOf(std::int32_t state) const
{
    switch (state) {
    case kWarning:
        return m_warningEventId;
    case kError:
        return m_errorEventId;
    default:
        // Everything but warning and error lands here, so callers must rule out kNone first, as
        // setState() does.
        return m_cableBreakEventId;
    }
}

} // namespace rb::diagnostics
