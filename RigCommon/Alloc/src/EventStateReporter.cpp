/*
 * Forwards event states to the event reporting and holds back repeats. setState looks the event up
 * in the list of active ones, updates the list and then calls the reporter, which is either the
 * caller's or its own ReportStateTemplate. That class sends its three kinds of report through one
 * helper, differing only in the type value.
 */
#include "Alloc/EventStateReporter.h"

#include "Base/eventreport/EventReporting.h"

namespace {

bool sendStateReport(std::int32_t eventId, std::int32_t state, std::int32_t type, const ProcessIdent& sender)
{
    zel::eventreport::reportEventStateWithType(eventId, state != 0, type, sender);
    return true;
}

} // namespace

bool ReportStateTemplate::reportState(std::int32_t eventId, std::int32_t state, const ProcessIdent& sender)
{
    return sendStateReport(eventId, state, -1, sender);
}

bool ReportStateTemplate::reportBoomState(std::int32_t eventId, std::int32_t state, std::int32_t boom,
                                          const ProcessIdent& sender)
{
    // A boom of 4 goes out as -1, the same value a report without a boom carries.
    return sendStateReport(eventId, state, boom >= 0 && boom <= 3 ? boom : -1, sender);
}

bool ReportStateTemplate::reportNumberedState(std::int32_t eventId, std::int32_t state, std::int32_t number,
                                              const ProcessIdent& sender)
{
    return sendStateReport(eventId, state, number, sender);
}

// m_ownReporter is declared before m_reporter and so is initialised first, which the get() relies
// on.
EventStateReporter::EventStateReporter(IReportStateInterface* reporter)
    : m_ownReporter(reporter == nullptr ? new ReportStateTemplate : nullptr),
      m_reporter(reporter != nullptr ? reporter : m_ownReporter.get())
{
}

bool EventStateReporter::isActive(std::int32_t eventId) const
{
    for (std::int32_t id : m_activeEvents) {
        if (id == eventId) {
            return true;
        }
    }
    return false;
}

bool EventStateReporter::setState(std::int32_t eventId, bool active, const ProcessIdent& sender)
{
    if (isActive(eventId) == active) {
        return false;
    }
    // The list changes before the report goes out and stays changed even if the reporter answers
    // false.
    if (active) {
        m_activeEvents.addTail(eventId);
    } else {
        ZelList<std::int32_t>::Position position;
        if (m_activeEvents.find(eventId, position)) {
            m_activeEvents.removeAt(position);
        }
    }
    return m_reporter->reportState(eventId, active ? 1 : 0, sender);
}
