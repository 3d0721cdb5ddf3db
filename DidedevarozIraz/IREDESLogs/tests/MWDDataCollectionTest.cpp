// The measure-while-drilling collection as a process with real mails: its
// settings come as item orders, samples and markers leave as MWDMails to
// receiver mailboxes, abort orders are answered.
#include "IREDESLogs/MWDDataCollectionProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Alloc/AllocationMails.h"
#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/QuietShell.h"
#include "DrillTest/RecordingEventReport.h"
#include "DrillTest/TestContexts.h"
#include "IREDESLogs/EventToMailTransformer.h"
#include "IREDESLogs/MWDMails.h"
#include "MWDTestMails.h"
#include "QuorSystem/MailToEventTransformerProcess.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "Tools/IDebugLogger.h"
#include "ToolsTest/TraceRecorder.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/LocalClock.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

// The shared test database; the first call, in SetUpTestSuite, comes before any process is built.
DataBaseAccess& db()
{
    return rb::test::DrillTestDatabase::access();
}

// The hole length and the drilling values the collection reads.
class FakeValues : public rb::IMWDValueSource {
public:
    // Plain members stand behind both readings, so a test can change them between two cycles.
    double holeLengthMetres() override { return hole; }
    double value(std::size_t k) override { return values[k]; }
    double hole = 0.0;
    std::array<double, rb::MWDMail::kValueCount> values{};
};

// The change order of an item, as the database sends it.
ZelMail orderMail(std::int32_t id, std::int32_t kind, std::uint32_t bits)
{
    DbParamOrder order;
    order.initShort(id, DataBaseIdent::kOwnUnitAtConstruction, bits, 0, kind, 0, 1);
    ZelMail mail;
    order.toMail(mail);
    return mail;
}

// The fixture shares one process, its mailboxes and its value source among all tests. Tests talk
// to the process through mails and move it on with cycle(), so each step happens when the test
// asks for it.
class MWDDataCollectionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        rb::test::startQuietShell("IREDESLogsTest");
        db();
        // Static because the process keeps a pointer to it and lives on after this function.
        static ManualLocalClock clock{2026, 12, 17, 10, 20, 30};
        s_clock = &clock;
        s_first = new rigc::test::RecordingMailSink(rb::MWDDataCollectionProcess::kFirstReceiver);
        s_second = new rigc::test::RecordingMailSink(rb::MWDDataCollectionProcess::kSecondReceiver);
        s_controller = new rigc::test::RecordingMailSink(rb::MWDDataCollectionProcess::kControllingProcessId);
        // A sender that is not the controlling process, for orders that may be answered but not
        // obeyed.
        s_other = new rigc::test::RecordingMailSink(-4141);
        s_events = new rb::test::RecordingEventReport;
        s_logger = new toolstest::TraceRecorder;
        const std::int32_t moduleType = ModuleInfoProvider::instance()->getModuleInfo()->getModuleType();
        ProcessMap::instance()->add(ProcessMapEntry(rb::MWDDataCollectionProcess::kProcessId, moduleType, "MWD"));
        // Lives to the end of the program; driven on the test's thread.
        s_process = new rb::MWDDataCollectionProcess(
            s_events, s_logger, rb::MWDDataCollectionProcess::kProcessId,
            rb::MWDDataCollectionProcess::kControllingProcessId, rb::MWDDataCollectionProcess::kFirstReceiver,
            rb::MWDDataCollectionProcess::kSecondReceiver, true, true, &ManualTickCount::ticks, &clock, &s_values);
        s_process->subscribeItems();
    }

    // Brings the shared process back to a known start: off, sampling by length with 1000 mm, a
    // sample time of 30 s and no pending log. The hole length and drilling values in s_values are
    // not reset, so a test sets those it depends on.
    void SetUp() override
    {
        // Off, with MWDIdleState the sub-state to come back to.
        setBool(DBI_DRILLING_ACTIVE, false);
        // Switching on comes back to the sub-state of the previous test. With drilling off, the
        // tick in the same cycle takes a waiting or reading machine to idle, which is then the one
        // remembered.
        setBool(DBI_RB_MWD_ACTIVE, true);
        cycle();
        setBool(DBI_RB_MWD_ACTIVE, false);
        setBool(DBI_DRILLING_ACTIVE, false);
        // Cleared after the switch-off, so a flag left over from the previous test can still cause
        // a marker; the take() calls below throw it away.
        setBool(DBI_MWD_PENDINGLOGFLAG, false);
        setLong(DBI_MWD_SAMPLE_CHOISE, 0);
        setFloat(DBI_MWD_SAMPLE_LENGTH, 1000.0);
        setLong(DBI_MWD_SAMPLE_TIME, 30);
        cycle();
        // Empties the mailboxes and records, so that a test sees just what it caused itself.
        s_first->take();
        s_second->take();
        s_controller->take();
        s_other->take();
        s_events->clear();
        s_logger->lines.clear();
    }

    // Moves the manual tick count on and then runs one cycle. With the default of 0 no time
    // passes, and a watch cannot run out because of the call.
    static void cycle(std::uint32_t ms = 0)
    {
        ManualTickCount::pass(ms);
        s_process->cycle();
    }
    static void holeAt(double metres) { s_values.hole = metres; }
    // The mail waits in the mailbox until the next cycle(), so several orders can be posted and
    // then take effect together, in the order of posting.
    static void post(ZelMail mail) { MailServer::instance()->send(s_process->getProcessIdent(), mail); }
    static void setBool(std::int32_t id, bool value) { post(orderMail(id, DB_KIND_BOOL, value ? 1 : 0)); }
    static void setLong(std::int32_t id, std::int32_t value)
    {
        post(orderMail(id, DB_KIND_LONG, static_cast<std::uint32_t>(value)));
    }
    static void setFloat(std::int32_t id, float value)
    {
        // The order carries 32 raw bits, so the float is copied bit by bit; a cast would turn
        // 1000.0 into the integer 1000.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        post(orderMail(id, DB_KIND_FLOAT, bits));
    }
    // Drilling with collection on, the machine waiting for the hole to move
    // from the given length.
    static void startDrilling(double metres)
    {
        // Set before the cycle, because the waiting state remembers the hole length on entry.
        holeAt(metres);
        setBool(DBI_DRILLING_ACTIVE, true);
        setBool(DBI_RB_MWD_ACTIVE, true);
        // One cycle is enough: the orders switch the machine on into idle, and the tick after them
        // finds collecting on and moves to the waiting state.
        cycle();
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_STREQ("MWDWaitForHLMUpdateState", s_process->getFsm().getStateName());
    }
    static void sendFrom(rigc::test::RecordingMailSink& sink, const Message& message)
    {
        ZelMail mail;
        message.toMail(mail);
        // The process sends its answer to the sender of the mail, so the sink's own id is entered
        // to bring it back to this mailbox.
        mail.setSender(sink.ident().getProcessId(), 0);
        MailServer::instance()->send(s_process->getProcessIdent(), mail);
    }
    // Empties the mailbox and returns the statuses in the order of arrival, checking on the way
    // that each report has the event id the process gives to its answers.
    static std::vector<std::int32_t> abortReports(rigc::test::RecordingMailSink& sink)
    {
        std::vector<std::int32_t> statuses;
        for (ZelMail mail : sink.take()) {
            AbortReport report;
            report.fromMail(mail);
            EXPECT_EQ(-100000, report.getEventId());
            statuses.push_back(report.getStatus());
        }
        return statuses;
    }

    // Static because SetUpTestSuite fills them once for all tests, before a fixture object exists.
    static zel::time::ILocalClock* s_clock;
    static rigc::test::RecordingMailSink* s_first;
    static rigc::test::RecordingMailSink* s_second;
    static rigc::test::RecordingMailSink* s_controller;
    static rigc::test::RecordingMailSink* s_other;
    static rb::test::RecordingEventReport* s_events;
    static toolstest::TraceRecorder* s_logger;
    static FakeValues s_values;
    static rb::MWDDataCollectionProcess* s_process;
};

zel::time::ILocalClock* MWDDataCollectionTest::s_clock = nullptr;
rigc::test::RecordingMailSink* MWDDataCollectionTest::s_first = nullptr;
rigc::test::RecordingMailSink* MWDDataCollectionTest::s_second = nullptr;
rigc::test::RecordingMailSink* MWDDataCollectionTest::s_controller = nullptr;
rigc::test::RecordingMailSink* MWDDataCollectionTest::s_other = nullptr;
rb::test::RecordingEventReport* MWDDataCollectionTest::s_events = nullptr;
toolstest::TraceRecorder* MWDDataCollectionTest::s_logger = nullptr;
FakeValues MWDDataCollectionTest::s_values;
rb::MWDDataCollectionProcess* MWDDataCollectionTest::s_process = nullptr;

} // namespace

// Drilling is off after SetUp, so the tick that follows the switch-on leaves the machine in idle.
TEST_F(MWDDataCollectionTest, SwitchingOnEntersIdleAndReportsTheActiveState)
{
    setBool(DBI_RB_MWD_ACTIVE, true);
    cycle();
    EXPECT_STREQ("MWDIdleState", s_process->getFsm().getStateName());
    EXPECT_EQ((std::vector<rb::test::RecordingEventReport::Report>{
                  rb::test::RecordingEventReport::stateReport(EV_MWD_ACTIVE, true)}),
              s_events->reports());
    // The old state is left before the new ones are entered, from the outside in. The root state
    // has no lines here, as its entry and exit print nothing.
    EXPECT_EQ("MWDOffState             exit\nMWDOnState             "
              "entry\nMWDIdleState             entry\n",
              s_logger->text());
}

TEST_F(MWDDataCollectionTest, SamplesByLengthAverageTheSubSamplesOfEachTenth)
{
    // Sample length 1000 mm: sub-samples at every 100 mm.
    startDrilling(0.875);
    // This first movement just leads into the reading state, which takes 1.0 m as the origin of
    // the sample; the 125 mm before it do not count.
    holeAt(1.0);
    cycle();
    ASSERT_STREQ("MWDReadDataState", s_process->getFsm().getStateName());
    s_values.values[1] = 2.5;

    holeAt(1.0625); // 62.5 mm: no sub-sample yet
    cycle();
    // The origin is 1.0 m, so 62.5 mm is less than the 100 mm a sub-sample needs.
    EXPECT_EQ(0, s_process->getFsm().getActions().getSums().getCount());
    // Each step of 125 mm adds one sub-sample, with forces from -10 to -80. The steps are exact in
    // binary, so the eighth reaches 1000 mm exactly and meets the sample length without a rounding
    // error.
    for (int k = 1; k <= 8; ++k) {
        s_values.values[0] = -10.0 * k;
        holeAt(1.0 + 0.125 * k);
        cycle();
        // Empty at the eighth step too: the sample is due then, but leaves at the next tick.
        EXPECT_TRUE(s_first->take().empty()) << k;
    }
    EXPECT_STREQ("MWDSendDataState", s_process->getFsm().getStateName());
    // This tick sends the sample and goes back to reading, where the sums start again at zero.
    cycle();
    EXPECT_STREQ("MWDReadDataState", s_process->getFsm().getStateName());

    const std::vector<rb::MWDMail> first = mwdtest::takeSamples(*s_first);
    ASSERT_EQ(1u, first.size());
    EXPECT_FALSE(first[0].lastSample);
    // The hole length at the moment of sending, in millimetres.
    EXPECT_DOUBLE_EQ(2000.0, first[0].holeLengthMm);
    // The absolute forces add up to 360, and 360 / 8 gives 45.
    EXPECT_DOUBLE_EQ(45.0, first[0].values[0]) << "mean of the absolute net forces";
    EXPECT_DOUBLE_EQ(2.5, first[0].values[1]);
    EXPECT_EQ(static_cast<std::int32_t>(s_clock->now().toTime()), first[0].time);
    EXPECT_EQ(1u, mwdtest::takeSamples(*s_second).size()) << "a CCI unit takes the second copy";
    // Both lines in one search string show that the mail left within the tick of the sending
    // state.
    EXPECT_NE(std::string::npos, s_logger->text().find("MWDSendDataState - Sending data\nMWDDCA::sendMwdMail()\n"));
}

// Time is counted by the manual ticks, one second per cycle, so the result does not depend on how
// fast the test runs.
TEST_F(MWDDataCollectionTest, SamplesByTimeComeAfterTheStepAndOnlyWhenTheHoleMoved)
{
    setLong(DBI_MWD_SAMPLE_CHOISE, 1);
    startDrilling(1.0);
    holeAt(1.125);
    cycle(1000);
    ASSERT_STREQ("MWDReadDataState", s_process->getFsm().getStateName());

    // The first read tick starts the 30 s sample watch; it is over after
    // more than 30 s, and the sample leaves at the tick after.
    double hole = 1.125;
    // No time passes here; the tick starts both watches, the sub-sample watch with 3 s and the
    // sample watch with 30 s.
    cycle(0);
    for (int second = 1; second <= 30; ++second) {
        hole += 0.0625;
        holeAt(hole);
        cycle(1000);
    }
    // Exactly 30 s have passed, which is not yet more than the timeout.
    EXPECT_TRUE(s_first->take().empty());
    // The 3 s watch is found expired after 4 s and starts again one tick later, which makes a
    // period of 5 s: sub-samples at 4, 9, 14, 19, 24 and 29 s are six.
    EXPECT_GT(s_process->getFsm().getActions().getSums().getCount(), 5);
    // Second 31 is the first one past the timeout, and the hole has moved, so the sample becomes
    // due.
    holeAt(hole += 0.0625);
    cycle(1000);
    EXPECT_STREQ("MWDSendDataState", s_process->getFsm().getStateName());
    cycle(1000);
    EXPECT_EQ(1u, mwdtest::takeSamples(*s_first).size());

    // A hole that stands still gives no sample.
    for (int second = 0; second < 70; ++second) {
        // 70 s let the sample watch run out twice, so the empty mailbox comes from the missing
        // movement and not from a watch still running.
        cycle(1000);
    }
    EXPECT_TRUE(s_first->take().empty());
    EXPECT_STREQ("MWDReadDataState", s_process->getFsm().getStateName());
}

// Drilling stops in the reading state, before a sample is complete. The way back to idle sends
// neither the started sample nor a marker.
TEST_F(MWDDataCollectionTest, DrillingStoppingReturnsToIdle)
{
    startDrilling(1.0);
    holeAt(1.125);
    cycle();
    setBool(DBI_DRILLING_ACTIVE, false);
    // The order is handled before the tick, so a single cycle reaches idle.
    cycle();
    EXPECT_STREQ("MWDIdleState", s_process->getFsm().getStateName());
    EXPECT_TRUE(s_first->take().empty());
}

// Runs each occasion for a marker with and without its condition and expects the same number of
// markers in both mailboxes.
TEST_F(MWDDataCollectionTest, LastSampleMarkersAtSwitchOffHoleChangeAndBreakOutEnd)
{
    struct Case {
        const char* name;
        // The pending-log flag decides at switch-off and at a hole change, but not at the end of a
        // break-out; the last two cases set it against the expected result to show this.
        bool pending;
        std::function<void()> act;
        std::size_t markers;
    };
    const Case cases[] = {
        {"switch-off with pending log", true, [] { setBool(DBI_RB_MWD_ACTIVE, false); }, 1},
        {"switch-off without", false, [] { setBool(DBI_RB_MWD_ACTIVE, false); }, 0},
        {"hole start/stop with pending log", true,
         [] {
             // The process goes by the message id and does not read the flag in the mail, so the
             // two hole cases differ in the pending log alone.
             ZelMail mail;
             mail.setMessageId(MailToEventTransformerProcess::kStartStopLoggingHoleMailId);
             mail.putBool(true);
             MailServer::instance()->send(s_process->getProcessIdent(), mail);
         },
         1},
        {"hole start/stop without", false,
         [] {
             ZelMail mail;
             mail.setMessageId(MailToEventTransformerProcess::kStartStopLoggingHoleMailId);
             mail.putBool(false);
             MailServer::instance()->send(s_process->getProcessIdent(), mail);
         },
         0},
        {"break-out going on", true, [] { sendFrom(*s_other, rb::BreakInProgressMail(true)); }, 0},
        {"break-out ended", false, [] { sendFrom(*s_other, rb::BreakInProgressMail(false)); }, 1},
    };
    for (const Case& c : cases) {
        // The test framework calls SetUp once per test; the further cases call it here, so each
        // starts from off with empty mailboxes.
        SetUp();
        // Handled in the cycle inside startDrilling(), before the machine is switched on.
        setBool(DBI_MWD_PENDINGLOGFLAG, c.pending);
        startDrilling(1.0);
        // A net force other than zero, like the hole length of 1 m, shows that the zeros in the
        // marker are set and not just read.
        s_values.values[0] = 70.0;
        c.act();
        cycle();
        const std::vector<rb::MWDMail> first = mwdtest::takeSamples(*s_first);
        ASSERT_EQ(c.markers, first.size()) << c.name;
        EXPECT_EQ(c.markers, mwdtest::takeSamples(*s_second).size()) << c.name;
        for (const rb::MWDMail& marker : first) {
            EXPECT_TRUE(marker.lastSample) << c.name;
            EXPECT_EQ(0.0, marker.holeLengthMm) << c.name;
            EXPECT_EQ(0.0, marker.values[0]) << c.name;
        }
    }
    // After the last case, the end of a break-out: its marker leaves without a change of state.
    EXPECT_STREQ("MWDWaitForHLMUpdateState", s_process->getFsm().getStateName());
}

// An order from any process is answered, while the state follows the controlling process alone.
// The steps build on each other, so their order matters.
TEST_F(MWDDataCollectionTest, AbortOrdersAreAnsweredAndObeyedFromTheControllingProcessOnly)
{
    startDrilling(1.0);
    AbortOrder abort;
    abort.setStatus(AbortOrder::kAbort);
    AbortOrder recover;
    recover.setStatus(AbortOrder::kRecover);

    // Each order in turn, answered to its sender; the recover from the
    // controller is on again in the sub-state it was last in.
    struct Step {
        rigc::test::RecordingMailSink* from;
        const AbortOrder* order;
        // The state expected after the order has been handled and one tick has run.
        const char* state;
    };
    const Step steps[] = {
        {s_other, &abort, "MWDWaitForHLMUpdateState"},
        {s_controller, &abort, "MWDOffState"},
        {s_other, &recover, "MWDOffState"},
        {s_controller, &recover, "MWDWaitForHLMUpdateState"},
    };
    // Both traces name the step in a failure message, since the checks below are the same for all
    // steps.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.from == s_controller ? "from the controller" : "from another process");
        SCOPED_TRACE(step.order->getStatus());
        sendFrom(*step.from, *step.order);
        cycle();
        // Exactly one report, with the status of the order, also when the machine does not obey.
        EXPECT_EQ((std::vector<std::int32_t>{step.order->getStatus()}), abortReports(*step.from));
        EXPECT_STREQ(step.state, s_process->getFsm().getStateName());
    }

    // Recover while the item is off stays off.
    setBool(DBI_RB_MWD_ACTIVE, false);
    // Both mails are handled in one cycle in the order sent, so the item is already off when the
    // recover is looked at.
    sendFrom(*s_controller, recover);
    cycle();
    // The recover is still answered; this takes the report out of the mailbox and checks its event
    // id.
    abortReports(*s_controller);
    EXPECT_STREQ("MWDOffState", s_process->getFsm().getStateName());
}

TEST_F(MWDDataCollectionTest, BadSampleChoicesAndUnknownMailsAreFailedChecks)
{
    // Collects the reported checks; they are counted by file and by the failing value in brackets.
    FailedChecks checks;
    ZelMail unknown;
    // An id that none of the cases in handleMails knows, so the default branch reports it.
    unknown.setMessageId(77);
    MailServer::instance()->send(s_process->getProcessIdent(), unknown);
    cycle();
    EXPECT_EQ(1u, checks.count("MWDDataCollectionProcess.cpp(77)"));

    // Neither by length nor by time. The setting is taken over without complaint and is reported
    // once sampling uses it.
    setLong(DBI_MWD_SAMPLE_CHOISE, 2);
    startDrilling(1.0);
    holeAt(1.5);
    cycle();
    // The machine has just entered the reading state and has not sampled yet; clearing here leaves
    // the two ticks below to be counted.
    checks.clear();
    cycle();
    cycle();
    // Two ticks with one report each from subSample() and sampleDue() make four.
    EXPECT_EQ(4u, checks.count("MWDFsm.cpp(2)")) << "sub-sample and sample test, each tick";
    EXPECT_TRUE(s_first->take().empty());
}

// Builds a second process with the second receiver switched off; its mails are read through the
// mailboxes of the fixture.
TEST_F(MWDDataCollectionTest, WithoutACciUnitOnlyTheFirstReceiverGetsSamples)
{
    toolstest::TraceRecorder logger;
    rb::test::RecordingEventReport events;
    // An id of its own keeps its mails apart from those of the shared process.
    const std::int32_t id = rb::test::TestContexts::freshProcessId();
    // Not subscribed: its orders are sent to it here.
    static rb::MWDDataCollectionProcess* process = nullptr;
    process = new rb::MWDDataCollectionProcess(&events, &logger, id, -136, 50, 51, false, true, &ManualTickCount::ticks,
                                               s_clock);
    bool ok = false;
    // Written by the constructor, as the second receiver is off.
    EXPECT_EQ(0, db().getLong(DataBaseIdent::own(DBI_MWD_DESTINATION), ok));

    DbParamOrder on;
    on.initShort(DBI_RB_MWD_ACTIVE, DataBaseIdent::kOwnUnitAtConstruction, 1, 0, DB_KIND_BOOL, 0, 1);
    ZelMail onMail;
    on.toMail(onMail);
    // Has to be sent before the break-out mail: takeSample() does nothing until the active flag
    // has arrived.
    MailServer::instance()->send(process->getProcessIdent(), onMail);
    ZelMail ended;
    rb::BreakInProgressMail(false).toMail(ended);
    MailServer::instance()->send(process->getProcessIdent(), ended);
    process->cycle();
    // The marker at the end of a break-out needs neither a pending log nor drilling, which makes
    // it the shortest way to a mail.
    EXPECT_EQ(1u, mwdtest::takeSamples(*s_first).size());
    EXPECT_TRUE(s_second->take().empty());
}

// The variable name in the failure tells which of the two checks has fired, so a wrong order or a
// missing check shows up.
TEST(MWDDataCollectionConstructionTest, RefusesANullReportOrLogger)
{
    toolstest::TraceRecorder logger;
    rb::test::RecordingEventReport events;
    struct Case {
        rb::IEventReport* report;
        ruDedu::tools::IDebugLogger* logger;
        const char* name;
    };
    const Case cases[] = {{nullptr, &logger, "MWDDataCollectionProcess::m_pEventReport"},
                          {&events, nullptr, "MWDDataCollectionActions::m_pDebugLogger"}};
    for (const Case& c : cases) {
        try {
            rb::MWDDataCollectionProcess process(c.report, c.logger, rb::test::TestContexts::freshProcessId(), -136, 50,
                                                 51, true, true);
            // Reached when the constructor did not throw.
            ADD_FAILURE() << c.name;
        } catch (const zel::assert::AssertNotNullFailure& failure) {
            EXPECT_EQ(c.name, failure.getVariableName());
        }
    }
}

// Sends one event of each kind through a real context and counts the mails per receiver, with and
// without the second and third receiver.
TEST(EventToMailTransformerTest, ProgressEventsBecomeMailsToTheirReceivers)
{
    rigc::test::RecordingMailSink first(-4151);
    rigc::test::RecordingMailSink second(-4152);
    rigc::test::RecordingMailSink third(-4153);
    struct Case {
        bool sendToSecond;
        std::int32_t third;
        // Mails expected at the first, second and third receiver, in this order.
        std::vector<std::size_t> makeUp;
        std::vector<std::size_t> breakOut;
    };
    const Case cases[] = {
        {true, -4153, {1, 1, 0}, {1, 1, 1}},
        {false, rb::EventToMailTransformer::kNoReceiver, {1, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // Contexts and their handlers live to the end of the program.
        static auto* contexts = new std::vector<zel::activecxt::ActiveContext*>;
        static auto* transformers = new std::vector<rb::EventToMailTransformer*>;
        // Each case has its own context. The transformer of the first case lives on, but is not
        // subscribed to the second event service and so adds no mails there.
        zel::activecxt::ActiveContext* context = rb::test::TestContexts::make("MwdTransformerCxt").release();
        contexts->push_back(context);
        transformers->push_back(new rb::EventToMailTransformer(context->getEventService(), context->getMailService(),
                                                               -4151, -4152, c.third, c.sendToSecond));
        context->start();
        // The context works on its own, so the test lets it settle before sending events and again
        // before looking into the mailboxes.
        rb::test::TestContexts::settle(*context);

        context->getEventService()->dispatch(
            boost::intrusive_ptr<zel::events::Event>(new rb::EvMakeupProgress(rb::EvMakeupProgress::kCompleted)));
        rb::test::TestContexts::settle(*context);
        const std::vector<ZelMail> made = first.take();
        ASSERT_EQ(c.makeUp[0], made.size());
        ZelMail mail = made[0];
        rb::MakeProgressMail progress;
        progress.fromMail(mail);
        EXPECT_EQ(rb::MakeProgressMail::kMessageId, mail.getMsgId());
        EXPECT_EQ(rb::EvMakeupProgress::kCompleted, progress.progress);
        EXPECT_EQ(c.makeUp[1], second.take().size());
        // Zero in both cases: make-up progress does not go to the third receiver, even when there
        // is one.
        EXPECT_EQ(c.makeUp[2], third.take().size());

        context->getEventService()->dispatch(boost::intrusive_ptr<zel::events::Event>(new rb::EvBreakInProgress(1)));
        rb::test::TestContexts::settle(*context);
        const std::vector<ZelMail> broke = first.take();
        ASSERT_EQ(c.breakOut[0], broke.size());
        mail = broke[0];
        rb::BreakInProgressMail inProgress;
        inProgress.fromMail(mail);
        EXPECT_TRUE(inProgress.inProgress);
        EXPECT_EQ(c.breakOut[1], second.take().size());
        // The third receiver gets the break-out mail although it got none for the make-up; with
        // kNoReceiver it gets none here either.
        EXPECT_EQ(c.breakOut[2], third.take().size());
    }
}

// Each service is left out in turn while the other is valid, so the name in the failure belongs to
// the missing one.
TEST(EventToMailTransformerTest, RefusesNullServices)
{
    std::unique_ptr<zel::activecxt::ActiveContext> context = rb::test::TestContexts::make("MwdTransformerNull");
    try {
        rb::EventToMailTransformer transformer(nullptr, context->getMailService(), 52, 53, 49, true);
        ADD_FAILURE();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_EQ("EventToMailTransformer::pEventService", failure.getVariableName());
    }
    try {
        // The event service is valid here, but the check fails before the registration, so the
        // context keeps no pointer to the object that was not completed.
        rb::EventToMailTransformer transformer(context->getEventService(), nullptr, 52, 53, 49, true);
        ADD_FAILURE();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_EQ("EventToMailTransformer::m_pMailService", failure.getVariableName());
    }
}
