// Event states reported only on change, through a recording reporter and
// through the reporter's own template into the program's event reporting.
#include "Alloc/EventStateReporter.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "Base/Mail/ReportMail.h"
#include "Base/eventreport/EventReporting.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "RigCommonTest/TestDatabase.h"

namespace {

// One recorded call reduced to event id and state. The sender is left out, so the tests compare
// only what was reported, and the equality lets EXPECT_EQ compare whole vectors.
struct StateReport {
    std::int32_t eventId;
    std::int32_t state;
    bool operator==(const StateReport& o) const { return std::tie(eventId, state) == std::tie(o.eventId, o.state); }
};

// Only reportState is recorded. Boom and numbered calls are accepted without a trace, so a change
// sent through one of them would show as a missing entry.
class RecordingStateReports : public IReportStateInterface {
public:
    bool reportState(std::int32_t eventId, std::int32_t state, const ProcessIdent&) override
    {
        reports.push_back({eventId, state});
        return true;
    }
    bool reportBoomState(std::int32_t, std::int32_t, std::int32_t, const ProcessIdent&) override { return true; }
    bool reportNumberedState(std::int32_t, std::int32_t, std::int32_t, const ProcessIdent&) override { return true; }
    std::vector<StateReport> reports;
};

} // namespace

TEST(EventStateReporterTest, ReportsEachChangeOnce)
{
    RecordingStateReports recorder;
    EventStateReporter reporter(&recorder);
    const ProcessIdent sender(-3);
    EXPECT_TRUE(reporter.setState(10, true, sender));
    EXPECT_FALSE(reporter.setState(10, true, sender));
    // Event 11 has not been set before. It counts as off, so switching it off is no change.
    EXPECT_FALSE(reporter.setState(11, false, sender));
    EXPECT_TRUE(reporter.setState(11, true, sender));
    EXPECT_TRUE(reporter.setState(10, false, sender));
    EXPECT_FALSE(reporter.setState(10, false, sender));
    EXPECT_TRUE(reporter.setState(11, false, sender));
    // Seven calls leave four reports, in call order, with the flag passed on as 1 or 0. Events 10
    // and 11 overlap, so each must keep its own state.
    EXPECT_EQ((std::vector<StateReport>{{10, 1}, {11, 1}, {10, 0}, {11, 0}}), recorder.reports);
    EXPECT_FALSE(reporter.isActive(10));
}

TEST(EventStateReporterTest, ItsOwnTemplateSendsReportMails)
{
    rigc::test::TestDatabase::access();
    rigc::test::RecordingMailSink listener(61);
    zel::eventreport::EventReporting* reporting = zel::eventreport::EventReporting::instance();
    reporting->registerReportListener(listener.ident());
    reporting->startEventReporting(ProcessIdent(-2));

    // Built without a reporter, so changes go through its own template. The repeated call below
    // must not add a second mail.
    EventStateReporter reporter;
    reporter.setState(-199964, true, ProcessIdent(-3));
    reporter.setState(-199964, true, ProcessIdent(-3));
    reporter.setState(-199964, false, ProcessIdent(-3));
    ReportStateTemplate direct;
    // The third argument decides the type that arrives: 7 comes out as -1, like a plain state,
    // while 2 stays 2. The numbered state passes 42 on unchanged.
    direct.reportBoomState(-199963, 1, 7, ProcessIdent(-3));
    direct.reportBoomState(-199963, 1, 2, ProcessIdent(-3));
    direct.reportNumberedState(-199963, 0, 42, ProcessIdent(-3));

    struct Seen {
        std::int32_t eventId;
        bool state;
        std::int32_t type;
        bool operator==(const Seen& o) const
        {
            return std::tie(eventId, state, type) == std::tie(o.eventId, o.state, o.type);
        }
    };
    std::vector<Seen> seen;
    for (ZelMail& mail : listener.take()) {
        ASSERT_EQ(ReportMail::kMessageId, mail.getMsgId());
        ReportMail report;
        report.fromMail(mail);
        // None of the expected reports has type 0, so a type that was not read fails the
        // comparison.
        std::int32_t type = 0;
        report.getReportTypeRaw(type);
        seen.push_back({report.getEventId(), report.getState(), type});
    }
    EXPECT_EQ((std::vector<Seen>{{-199964, true, -1}, {-199964, false, -1}, {-199963, true, -1}, {-199963, true, 2},
                                 {-199963, false, 42}}),
              seen);
}
