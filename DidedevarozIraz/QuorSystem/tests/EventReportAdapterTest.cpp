// The event report adapter into the program's event reporting, and the
// filtered state reports.
#include "QuorSystem/EventReportAdapter.h"

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"

#include <tuple>
#include <vector>

#include "Base/Mail/ReportMail.h"
#include "Base/eventmap/EventMap.h"
#include "Base/eventreport/EventReporting.h"
#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/RecordingEventReport.h"
#include "QuorSystem/FilteredEvtStateChangeReport.h"
#include "RigCommon/RigCommonEventIds.h"
#include "RigCommon/RigCommonEventItems.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "ZelBasicTest/FailedChecks.h"

using rb::test::RecordingEventReport;

namespace {

// One report as the listener got it, with the sender taken from the mail and not from the report
// inside it.
struct Delivered {
    std::int32_t eventId;
    bool state;
    std::int32_t sender;
    bool operator==(const Delivered& o) const
    {
        // Compares all three fields, so whole vectors of reports can be checked in one EXPECT_EQ.
        return std::tie(eventId, state, sender) == std::tie(o.eventId, o.state, o.sender);
    }
};

// Decodes the sink's mails into plain values. A mail with another id fails the test but is still
// decoded, as EXPECT_EQ does not leave the function.
std::vector<Delivered> reportsOf(rigc::test::RecordingMailSink& sink)
{
    std::vector<Delivered> out;
    for (ZelMail& mail : sink.take()) {
        EXPECT_EQ(ReportMail::kMessageId, mail.getMsgId());
        ReportMail report;
        report.fromMail(mail);
        out.push_back({report.getEventId(), report.getState(), mail.getSender().getProcessId()});
    }
    return out;
}

} // namespace

// Shows the difference between report, which refuses an id it does not know, and reportState,
// which passes even such an id on.
TEST(EventReportAdapterTest, ReportsKnownEventsAndRefusesUnknownOnes)
{
    zel::eventreport::setEventMapCapacity(700);
    rb::test::DrillTestDatabase::access();
    RigCommonEventItems events;
    // The listener is registered before reporting starts and before the adapter sends anything, so
    // it can receive all the reports checked below.
    rigc::test::RecordingMailSink listener(62);
    zel::eventreport::EventReporting* reporting = zel::eventreport::EventReporting::instance();
    reporting->registerReportListener(listener.ident());
    reporting->startEventReporting(ProcessIdent(-2));

    rb::EventReportAdapter adapter;
    // Collects the failed check for the unknown id, so the test can count it by source name and
    // value.
    FailedChecks checks;
    adapter.report(-123456, ProcessIdent(-3));
    EXPECT_EQ(1u, checks.count("EventReportAdapter.cpp(-123456)"));
    EXPECT_TRUE(reportsOf(listener).empty());

    adapter.report(EV_DRILL_INPUT_ERROR, ProcessIdent(-3));
    adapter.reportState(EV_POS_NOT_ALLOCATED, false, ProcessIdent(-3));
    adapter.reportState(-123456, true, ProcessIdent(-3));
    // The plain report arrives with state true, and -3 shows that the ident given by the caller
    // goes through as the sender.
    EXPECT_EQ((std::vector<Delivered>{{EV_DRILL_INPUT_ERROR, true, -3},
                                      {EV_POS_NOT_ALLOCATED, false, -3},
                                      {-123456, true, -3}}),
              reportsOf(listener));
}

// A given report comes back as it is; null gives an EventReportAdapter, and the same one on a
// second call.
TEST(EventReportAdapterTest, AnObjectWithoutAReportOfItsOwnGetsTheProgramsOneAdapter)
{
    RecordingEventReport given;
    EXPECT_EQ(&given, rb::eventReportOrProgram(&given));
    rb::IEventReport* program = rb::eventReportOrProgram(nullptr);
    EXPECT_NE(nullptr, dynamic_cast<rb::EventReportAdapter*>(program));
    EXPECT_EQ(program, rb::eventReportOrProgram(nullptr));
}

TEST(FilteredEvtStateChangeReportTest, ReportsOnlyChanges)
{
    struct Case {
        const char* what;
        // Picks the two-argument constructor, for which initial and reportNow are not used.
        bool initialForm;
        bool initial;
        bool reportNow;
        std::vector<bool> states;
        std::vector<RecordingEventReport::Report> expected;
    };
    const auto state = &RecordingEventReport::stateReport;
    // In the first case the constructor reports false, the first true is a change and the second
    // is dropped, which makes two reports. The sender -3 is not passed in by the test; it comes
    // from EventReporting::reportingIdent.
    const Case cases[] = {
        {"first form, true twice", true, false, false, {true, true}, {state(54, false, -3), state(54, true, -3)}},
        {"initial true, not now, true", false, true, false, {true}, {}},
        {"initial true, now, then false", false, true, true, {false, false},
         {state(54, true, -3), state(54, false, -3)}},
        {"initial false, not now, true, false", false, false, false, {true, false},
         {state(54, true, -3), state(54, false, -3)}},
    };
    for (const Case& c : cases) {
        RecordingEventReport recorder;
        auto filtered = c.initialForm ? std::make_unique<rb::FilteredEvtStateChangeReport>(&recorder, 54)
                                      : std::make_unique<rb::FilteredEvtStateChangeReport>(&recorder, 54, c.initial,
                                                                                           c.reportNow);
        for (bool s : c.states) {
            filtered->setState(s);
        }
        // The case text names the row that failed, as the loop goes on to the next one.
        EXPECT_EQ(c.expected, recorder.reports()) << c.what;
    }
    try {
        rb::FilteredEvtStateChangeReport filtered(nullptr, 52);
        // Reached only if the constructor let the null pointer through; its check throws before
        // the first report would use the pointer.
        FAIL();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_EQ("FilteredEvtStateChangeReport::m_pEventReport", failure.getVariableName());
    }
}
