// What the automatic shutdown takes from the event service and its items,
// its status symbol and its events.
#include <gtest/gtest.h>

#include "AutoShutDownRig.h"
#include "QuorSystem/AutoEvents.h"
#include "RBInterface/RigEventIds.h"
#include "Base/config/SystemConfiguration.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/StringBuilder.h"

#include <atomic>
#include <thread>

namespace shutdowntest {
namespace {

// Runs every input with info messages on and off, first in idle and then during SStopFeed, so the
// nine rows need eighteen benches. Only the running sequence may react.
TEST(AutoShutDownReception, OperatorActivityQuitsOnlyARunningSequence)
{
    // Rows for the same event differ in one argument, which decides the outcome:
    // EvDrillInputChanged(5, 1) quits, while (11, 1) counts as neutral and (5, 2) as a command
    // from the broker. The text is compared only for rows that quit, so the others leave it empty.
    const struct {
        const char* what;
        boost::intrusive_ptr<zel::events::Event> event;
        bool quits;
        const char* text;
    } cases[] = {
        {"lever moved", new rb::drillfsm::EvDrillInputChanged(5, 1), true,
         "AutoShutDown: received EvDrillInputChanged (Not neutral)"},
        {"lever neutral", new rb::drillfsm::EvDrillInputChanged(11, 1), false, ""},
        {"broker command", new rb::drillfsm::EvDrillInputChanged(5, 2), false, ""},
        {"jog moved", new rb::drillfsm::EvJogInputChanged(3, 1), true,
         "AutoShutDown: received EvJogInputChanged (Not neutral)"},
        {"jog neutral", new rb::drillfsm::EvJogInputChanged(0, 1), false, ""},
        {"pipe loader moved", new rb::pipeloader::EvPipeloaderInputChanged(0, false), true,
         "AutoShutDown: received EvPipeloaderInputChanged (Not neutral)"},
        {"pipe loader neutral", new rb::pipeloader::EvPipeloaderInputChanged(0, true), false, ""},
        {"key down", new rb::EvOpPanelKeyPressed(17, 0), true,
         "AutoShutDown: received EvOpPanelKeyPressed (Key pressed down)"},
        {"key up", new rb::EvOpPanelKeyPressed(17, 1), false, ""},
    };
    for (const auto& c : cases) {
        for (bool info : {true, false}) {
            // A new bench for each combination keeps the state, log and reports of one run out of
            // the next.
            ShutDownBench b;
            b.build();
            b.setBool(DBI_AUTO_SHUTDOWN_SHOW_INFO_MESSAGES, info);
            b.raise(c.event);
            EXPECT_EQ("SIdle", b.state()) << c.what << " while idle";
            EXPECT_TRUE(b.report.eventIds().empty()) << c.what << " while idle";

            b.stopPosition();
            ASSERT_EQ("SStopFeed", b.state());
            // Reaching the stop position makes a report of its own while info messages are on, so
            // only the ids added after this point are compared.
            const std::size_t reportsBefore = b.report.eventIds().size();
            b.raise(c.event);
            EXPECT_EQ(c.quits ? "SEnd" : "SStopFeed", b.state()) << c.what;
            const std::vector<std::int32_t> reports = b.report.eventIds();
            const std::vector<std::int32_t> added(reports.begin() + static_cast<long>(reportsBefore), reports.end());
            // The inactivation report is not a forced one: with info messages off, the sequence
            // still quits but nothing is reported.
            const bool reportsInactivated = c.quits && info;
            EXPECT_EQ(reportsInactivated ? std::vector<std::int32_t>{EV_AUTO_SHUTDOWN_INACTIVATED}
                                         : std::vector<std::int32_t>{},
                      added)
                << c.what << " info " << info;
            if (c.quits) {
                EXPECT_TRUE(b.logger.has(c.text)) << c.what;
                // In the end state the operator is not watched.
                b.raise(c.event);
                // The count stays at 1 because the same input, raised again in SEnd, is no longer
                // logged.
                EXPECT_EQ(1, b.logger.count(c.text)) << c.what;
            }
        }
    }
}

// Checks that a second stop position during a sequence neither restarts it nor is logged, and that
// timer events are passed on to the machine whatever the state makes of them.
TEST(AutoShutDownReception, TheStopPositionStartsOneSequenceAndTimersAlwaysReachTheMachine)
{
    ShutDownBench b;
    b.build();
    b.stopPosition();
    b.stopPosition();
    EXPECT_EQ(1, b.logger.count("AutoShutDown: received EvDrillStopPosReached"));
    EXPECT_EQ(1, b.logger.count("AutoShutDown   SStopFeed"));
    // SStopFeed has no transition for EvTimerExpired, so the event is logged and the state stays.
    // The time-out event raised next does have one, to SEnd.
    b.raise(rb::autoShutDown::EvTimerExpired::prototype());
    EXPECT_TRUE(b.logger.has("AutoShutDown: received EvTimerExpired"));
    EXPECT_EQ("SStopFeed", b.state());
    b.raise(rb::autoShutDown::EvTimeoutTimerExpired::prototype());
    EXPECT_TRUE(b.logger.has("AutoShutDown: received EvTimeoutTimerExpired"));
    EXPECT_EQ("SEnd", b.state());
}

TEST(AutoShutDownReception, AJamDuringASequenceQuitsAtTheNextCycle)
{
    ShutDownBench b;
    b.build();
    b.stopPosition();
    // The jam event by itself only records the condition. The state changes with the following
    // cycle, when the continue check reads it.
    b.raise(new rb::drillfsm::EvJamConditionChanged(true, 1));
    EXPECT_TRUE(b.logger.has("AutoShutDown: received EvJamConditionChanged"));
    EXPECT_EQ("SStopFeed", b.state());
    b.cycle();
    EXPECT_EQ("SEnd", b.state());
}

TEST(AutoShutDownReception, EachExecuteDispatchesTheSharedExecuteOnce)
{
    ShutDownBench b;
    b.build();
    b.stopPosition();
    b.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    // Counted after the emergency stop is set, so that the difference covers the execute call
    // alone. A rise of exactly one shows that the quit was logged once.
    const int quitsBefore = b.logger.count("Quiting auto shut down sequence");
    b.manager->execute();
    EXPECT_EQ(quitsBefore + 1, b.logger.count("Quiting auto shut down sequence"));
    EXPECT_EQ("SEnd", b.state());
}

TEST(AutoShutDownReception, TheSwitchShowsItsStatusAndTheItemsAreCachedFromTheirNotifications)
{
    ShutDownBench b;
    b.build();
    // Each change of the switch sends one mail: off gives state 9 with symbol 0, on gives state 9
    // with the bench's symbol id.
    b.setBool(DBI_AUTOSHUTDOWN_ACTIVE, false);
    b.setBool(DBI_AUTOSHUTDOWN_ACTIVE, true);
    ASSERT_EQ(2U, b.mails.sent.size());
    EXPECT_EQ(9, b.mails.sent[0].state);
    EXPECT_EQ(0, b.mails.sent[0].symbol);
    EXPECT_EQ(9, b.mails.sent[1].state);
    EXPECT_EQ(ShutDownBench::kSymbolId, b.mails.sent[1].symbol);
    // 12.5 is exact in float as well as in double, so the comparison needs no tolerance after the
    // conversion.
    b.setFloat(DBI_AUTO_SHUTDOWN_BACK_OFF_DISTANCE, 12.5F);
    EXPECT_DOUBLE_EQ(12.5, b.manager->data().getBackOffDistance());

    ShutDownBench fresh;
    AutoShutDownManager::Inputs inputs = fresh.inputs();
    inputs.statusBarPosition = 1;
    inputs.symbolId = 1;
    fresh.manager = std::make_unique<AutoShutDownManager>(inputs);
    // The datapoint now holds 30, but its followers are not told, so the cached time must still
    // read 0. This shows that the getter does not ask the datapoint itself.
    fresh.server.longPoint(DBI_AUTO_SHUTDOWN_EXCAVATE_ROCK_TIME).setWithoutNotify(30);
    EXPECT_EQ(0, fresh.manager->data().getExcavateRockTime());
    EXPECT_FALSE(fresh.manager->data().isAutoShutDownActive());
}

TEST(AutoShutDownReception, InfoMessagesOffReportOnlyForcedEvents)
{
    ShutDownBench b;
    b.build();
    b.setBool(DBI_AUTO_SHUTDOWN_SHOW_INFO_MESSAGES, false);
    // Called on the data object directly, so that the result depends on the force argument and the
    // setting alone and not on a state of the sequence.
    b.manager->data().reportEvent(EV_AUTO_SHUTDOWN_ROTATION, false);
    EXPECT_TRUE(b.report.eventIds().empty());
    b.manager->data().reportEvent(EV_AUTO_SHUTDOWN_FAILED, true);
    ASSERT_EQ(1U, b.report.reports().size());
    EXPECT_EQ(rb::test::RecordingEventReport::eventReport(EV_AUTO_SHUTDOWN_FAILED), b.report.reports()[0]);
}

TEST(AutoShutDownReception, MissingCollaboratorsAreRefused)
{
    ShutDownBench b;
    // Each case leaves one input out.
    using Inputs = AutoShutDownManager::Inputs;
    // The three inputs stand for the three places that check: pConf is refused by the manager,
    // mailService by the status symbol and crossheadPos by the data object. The plus sign turns
    // each lambda into a plain function pointer, which gives the list a single element type.
    for (void (*leaveOut)(Inputs&) :
         {+[](Inputs& in) { in.pConf = nullptr; }, +[](Inputs& in) { in.mailService = nullptr; },
          +[](Inputs& in) { in.crossheadPos = nullptr; }}) {
        Inputs inputs = b.inputs();
        leaveOut(inputs);
        EXPECT_THROW(AutoShutDownManager{inputs}, zel::assert::AssertNotNullFailure);
    }
    // A constructor that throws must leave no subscription behind, since the manager's destructor
    // does not run for an object that was never completed.
    EXPECT_TRUE(b.events.subscriptions().empty());
}

// Takes the machine through one shortened sequence, with two steps skipped and a quit during the
// back-off, and then looks for each transition's name in the trace.
TEST(AutoShutDownReception, TheTraceNamesEachTransitionBySourceTargetAndEvent)
{
    ShutDownBench b;
    b.build();
    // Tracing is switched on before the first event, so that the step out of idle is recorded as
    // well.
    b.manager->fsm().setTraceMask(0xFFFFFFFFU);
    // Feed and rotation are both off, so SStopFeed and SExcavateRock skip themselves and the
    // machine goes straight on to starting the back-off.
    b.direction.feed = 0;
    b.setBool(DBI_DRILLING_ACTIVE, false);
    b.stopPosition();
    // The feed has to be moving again before the 2500 ms check delay of SStartBackOffFromRock
    // ends; the machine then enters SBackOffFromRock, where the key press quits.
    b.direction.feed = 2;
    b.advance(2500);
    b.raise(new rb::EvOpPanelKeyPressed(3, 0));
    ASSERT_EQ("SEnd", b.state());
    // These 20000 ms are the stay in the end state, after which the machine returns to idle and
    // leaves the last transition in the trace.
    b.advance(20000);
    std::vector<std::string> trace;
    auto entries = b.manager->fsm().getTraceBuffer()->streamIterator(2147483647);
    while (entries.hasNext()) {
        boost::intrusive_ptr<zel::fsm::TraceEvent<zel::util::MultiThread>> entry;
        entries.next(entry);
        StringBuilder text;
        entry->toString(text);
        trace.emplace_back(text.str());
    }
    for (const char* name : {"Idle -> StopFeed (EvDone)", "StopFeed -> ExcavateRock (EvSkip)",
                             "ExcavateRock -> StartBackOffFromRock (EvSkip)",
                             "StartBackOffFromRock -> BackOffFromRock (EvDone)", "BackOffFromRock -> End (EvQuit)",
                             "End -> Idle (EvDone)"}) {
        bool found = false;
        for (const std::string& line : trace) {
            // The name is searched for within the line, so other text in a trace entry does not
            // matter.
            found = found || line.find(name) != std::string::npos;
        }
        EXPECT_TRUE(found) << name;
    }
}

// The cycle thread's EvExecute and the event thread's forwarded events meet
// in the machine's queue: each is processed once, none is lost.
TEST(AutoShutDownReception, CycleAndEventThreadsDispatchIntoTheMachineTogether)
{
    ShutDownBench b;
    b.build();
    b.stopPosition();
    ASSERT_EQ("SStopFeed", b.state());
    constexpr int kRounds = 300;
    // The cycle thread spins on this flag until the main thread is ready too, so that the two
    // loops overlap as much as possible.
    std::atomic<bool> go{false};
    std::thread cycles([&] {
        while (!go.load()) {
        }
        for (int i = 0; i < kRounds; ++i) {
            b.manager->execute();
        }
    });
    go = true;
    for (int i = 0; i < kRounds; ++i) {
        b.raise(rb::autoShutDown::EvTimerExpired::prototype());
    }
    // Joining first makes sure that no execute call is still running while the state and the log
    // are checked.
    cycles.join();
    // Neither event may move the machine: the feed is still on, and EvTimerExpired has no
    // transition in this state. The exact count of 300 would reveal a lost event as well as one
    // handled twice.
    EXPECT_EQ("SStopFeed", b.state());
    EXPECT_EQ(kRounds, b.logger.count("AutoShutDown: received EvTimerExpired"));
    // With the feed off, one more cycle must lead on to the next step, which shows that the
    // machine still works after the concurrent load.
    b.direction.feed = 0;
    b.cycle();
    EXPECT_EQ("SExcavateRock", b.state());
}

// Sends each status with and without the second target and compares every mail that goes out.
TEST(AutoShutDownStatusSymbol, EachStatusSendsItsStateAndSymbol)
{
    const struct {
        std::int32_t status;
        std::int32_t state;
        // Status 7 is not a known one: its mail carries the state 8 and symbol 0 that a new mail
        // starts with.
        std::int32_t symbol;
    } cases[] = {{0, 9, 0}, {1, 9, 77}, {2, 8, 77}, {3, 10, 77}, {7, 8, 0}};
    for (const auto& c : cases) {
        for (bool second : {false, true}) {
            RecordingShutDownMails mails;
            rb::autoShutDown::AutoShutDownStatusSymbol symbol(4, ProcessIdent(-4), ProcessIdent(-53), 77, &mails,
                                                              second);
            symbol.showStatus(c.status);
            // The count also shows that no extra copy went to the second display in this setup.
            ASSERT_EQ(second ? 2U : 1U, mails.sent.size()) << c.status;
            for (const auto& sent : mails.sent) {
                EXPECT_EQ(c.state, sent.state) << c.status;
                EXPECT_EQ(c.symbol, sent.symbol) << c.status;
                EXPECT_EQ(4, sent.position) << c.status;
            }
            EXPECT_EQ(-4, mails.sent[0].to.getProcessId());
            if (second) {
                EXPECT_EQ(-53, mails.sent[1].to.getProcessId());
            }
        }
    }
}

// Lets a test set a configuration item by its index.
class ShutDownSystemConfiguration : public SystemConfiguration {
public:
    void set(int index, std::int32_t value) { item(index).value = value; }
};

// The drill context gives the symbol no system configuration: the program's
// own, installed at its start, decides then, as it stands at each mail.
TEST(AutoShutDownStatusSymbol, TheSecondDisplayGetsTheMailOnlyWhileConfiguredAndActive)
{
    // DISP_2: 0 not configured, -1 configured but not active, 1 active.
    const struct {
        std::int32_t display;
        bool copy;
    } cases[] = {{0, false}, {-1, false}, {1, true}};
    for (const auto& c : cases) {
        // With given false the symbol receives null and has to find the configuration through
        // SystemConfiguration::installed(), with the same outcome expected.
        for (bool given : {true, false}) {
            ShutDownSystemConfiguration system;
            RecordingShutDownMails mails;
            rb::autoShutDown::AutoShutDownStatusSymbol symbol(4, ProcessIdent(-4), ProcessIdent(-53), 77, &mails,
                                                              false, given ? &system : nullptr);
            // Set after the symbol has been constructed, so the test fails if the configuration is
            // read in the constructor and not at each mail.
            system.set(SystemConfiguration::DISP_2, c.display);
            symbol.showStatus(2);
            // The second target is switched off here, so a second mail can only be the copy for
            // the second display.
            ASSERT_EQ(c.copy ? 2U : 1U, mails.sent.size()) << c.display << " given " << given;
            if (c.copy) {
                // Both mails go to process -4 in this setup, so the module index 1 is what tells
                // the copy apart.
                EXPECT_EQ(-4, mails.sent[1].to.getProcessId());
                EXPECT_EQ(1, mails.sent[1].to.getModuleIndex());
                EXPECT_EQ(8, mails.sent[1].state);
            }
        }
    }
}

TEST(AutoShutDownEvents, SharedEventsCloneAsThemselvesAndTheBailingEventAsACopy)
{
    using namespace rb::autoShutDown;
    // These events hold no data that differs from one use to the next, so clone may return the
    // same object. The bailing event below carries its valve setting and must give a separate
    // object with that setting kept.
    const std::vector<boost::intrusive_ptr<zel::events::Event>> shared = {
        EvExecute::prototype(), EvDone::prototype(), EvSkip::prototype(), EvQuit::prototype(),
        EvTimerExpired::prototype(), EvTimeoutTimerExpired::prototype()};
    for (const auto& e : shared) {
        EXPECT_EQ(e.get(), e->clone().get());
    }
    const boost::intrusive_ptr<zel::events::Event> stop(new rb::EvStopBailing(true));
    const boost::intrusive_ptr<zel::events::Event> copy = stop->clone();
    EXPECT_NE(stop.get(), copy.get());
    EXPECT_TRUE(dynamic_cast<const rb::EvStopBailing&>(*copy).isLeaveBailingValveOn());

    using zel::util::TypeInfo;
    // The distance counts the steps up to a base class: 0 for the type itself, 1 for its direct
    // base, 2 for the base above that, and -1 for a type it does not derive from.
    EXPECT_EQ(0, EvQuit::prototype()->inheritanceDistance(TypeInfo(typeid(EvQuit))));
    EXPECT_EQ(1, EvQuit::prototype()->inheritanceDistance(TypeInfo(typeid(InternalAutoShutDownFsmEvents))));
    EXPECT_EQ(2, EvQuit::prototype()->inheritanceDistance(TypeInfo(typeid(zel::events::Event))));
    EXPECT_EQ(-1, EvQuit::prototype()->inheritanceDistance(TypeInfo(typeid(EvDone))));
    // The two timer events must stay unrelated, because SStopFeed and SEnd treat a time-out
    // differently from an ordinary timer.
    EXPECT_EQ(-1, EvTimeoutTimerExpired::prototype()->inheritanceDistance(TypeInfo(typeid(EvTimerExpired))));
    EXPECT_EQ(1, EvTimerExpired::prototype()->inheritanceDistance(TypeInfo(typeid(zel::time::TimeEvent))));
    // An event with data must keep it when cloned: the copy has to return key code 9.
    const boost::intrusive_ptr<zel::events::Event> key(new rb::EvOpPanelKeyPressed(9, 0));
    const boost::intrusive_ptr<zel::events::Event> keyCopy = key->clone();
    EXPECT_EQ(9, dynamic_cast<const rb::EvOpPanelKeyPressed&>(*keyCopy).getKeyCode());
}

} // namespace
} // namespace shutdowntest
