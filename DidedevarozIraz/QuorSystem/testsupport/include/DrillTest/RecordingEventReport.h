// An rb::IEventReport that records the reports made through it, in order.
#ifndef DRILLTEST_RECORDINGEVENTREPORT_H
#define DRILLTEST_RECORDINGEVENTREPORT_H

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <ostream>
#include <tuple>
#include <vector>

#include "QuorSystem/IEventReport.h"

namespace rb::test {

// One mutex guards the list, so reports may come in from other threads while the test reads. Each
// query sees the list as it is at that moment; a test must itself wait until the reports it
// expects have been made.
class RecordingEventReport : public IEventReport {
public:
    struct Report {
        // reportState or report.
        bool withState;
        std::int32_t eventId;
        bool state;
        std::int32_t sender;
        // All four fields count, so a report with state true and one without a state stay
        // different even for the same event and sender.
        bool operator==(const Report& o) const
        {
            return std::tie(withState, eventId, state, sender) == std::tie(o.withState, o.eventId, o.state, o.sender);
        }
    };

    // The sender is compared too: leave out the default of -3 only by giving the process id that
    // the code under test reports with.
    static Report stateReport(std::int32_t eventId, bool state, std::int32_t sender = -3)
    {
        return {true, eventId, state, sender};
    }
    // The state is set to true just as report() records it; otherwise the two would never compare
    // equal.
    static Report eventReport(std::int32_t eventId, std::int32_t sender = -3) { return {false, eventId, true, sender}; }

    void reportState(std::int32_t eventId, bool state, const ProcessIdent& source) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_reports.push_back({true, eventId, state, source.getProcessId()});
    }
    void report(std::int32_t eventId, const ProcessIdent& source) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_reports.push_back({false, eventId, true, source.getProcessId()});
    }

    // Returns a copy, so the caller can walk through it without the lock while new reports arrive.
    std::vector<Report> reports() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_reports;
    }
    // The event ids of the reports so far, in order.
    std::vector<std::int32_t> eventIds() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<std::int32_t> ids;
        for (const Report& r : m_reports) {
            ids.push_back(r.eventId);
        }
        return ids;
    }
    // How many reports of the event so far, with a state or without.
    int countOf(std::int32_t eventId) const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        int n = 0;
        for (const Report& r : m_reports) {
            n += r.eventId == eventId ? 1 : 0;
        }
        return n;
    }
    // How many of the reports so far are the one wanted.
    std::size_t count(const Report& wanted) const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::size_t n = 0;
        for (const Report& r : m_reports) {
            n += r == wanted ? 1 : 0;
        }
        return n;
    }
    void clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_reports.clear();
    }

private:
    // Mutable because the const queries lock it as well.
    mutable std::mutex m_lock;
    std::vector<Report> m_reports;
};

// Makes failed comparisons readable, for example "state 12 1 from -3".
inline std::ostream& operator<<(std::ostream& out, const RecordingEventReport::Report& r)
{
    return out << (r.withState ? "state " : "event ") << r.eventId << " " << r.state << " from " << r.sender;
}

} // namespace rb::test

#endif
