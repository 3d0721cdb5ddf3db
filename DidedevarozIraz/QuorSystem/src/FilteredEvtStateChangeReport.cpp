/*
 * Turns a stream of state values for one event id into reports of changes: setState drops a value
 * equal to the last one, otherwise stores it and sends it on. The short constructor starts at
 * false and reports that at once, so the receiver has a state to begin with.
 */
#include "QuorSystem/FilteredEvtStateChangeReport.h"

#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb {

FilteredEvtStateChangeReport::FilteredEvtStateChangeReport(IEventReport* eventReport, std::int32_t eventId)
    : FilteredEvtStateChangeReport(eventReport, eventId, false, true)
{
}

FilteredEvtStateChangeReport::FilteredEvtStateChangeReport(IEventReport* eventReport, std::int32_t eventId,
                                                           bool initialState, bool reportNow)
    : m_pEventReport(eventReport), m_eventId(eventId), m_lastState(initialState)
{
    zel::assert::assertNotNull(m_pEventReport, "FilteredEvtStateChangeReport::m_pEventReport", __FILE__, __LINE__);
    if (reportNow) {
        reportLastState();
    }
}

void FilteredEvtStateChangeReport::setState(bool state)
{
    if (state == m_lastState) {
        return;
    }
    // Stored before the report, because reportLastState sends the member.
    m_lastState = state;
    reportLastState();
}

void FilteredEvtStateChangeReport::reportLastState()
{
    m_pEventReport->reportState(m_eventId, m_lastState, zel::eventreport::EventReporting::reportingIdent());
}

} // namespace rb
