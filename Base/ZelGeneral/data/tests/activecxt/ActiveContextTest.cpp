/*
 * Follows an active context through its life: start, dispatch from its own and other threads,
 * handler errors, commands and destruction. Most tests add a handler, start the context, dispatch
 * numbered events and compare what the handler recorded on the context's thread. Events dispatched
 * before the start wait in the queue, which several tests use to set up a known state. Handlers
 * are locals, so they are removed before they go out of scope unless the context ends first.
 */
#include "ZelGeneral/activecxt/ActiveContext.h"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/OsEventPool.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/activecxt/ACEventServiceEvents.h"
#include "ZelGeneral/activecxt/ActiveContextEvents.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/RtcException.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/command/CommandEvent.h"
#include "ZelGeneral/command/ICommand.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/log/ErrorEvent.h"
#include "ZelGeneral/thread/CompletionEvent.h"
#include "ZelGeneral/thread/IThread.h"
#include "ZelGeneral/thread/IWorkerThread.h"
#include "ZelGeneral/thread/ZelWorkerThread.h"
#include "activecxt/ContextFixture.h"

namespace {

using namespace actxtest;
using zel::events::Event;

// The context is built but not started, so a test can add handlers and queue events before the
// loop runs.
class ActiveContextTest : public ::testing::Test {
protected:
    ActiveContextTest() : context(makeContext("ActxTestContext", group)) {}

    OSH_Mailbox mailbox() const
    {
        return dynamic_cast<zel::thread::ZelWorkerThread&>(*context->getThread()).getMailbox();
    }

    // Declared before the context and so destroyed after it, because the context keeps using the
    // group until it ends.
    RecordingLogGroup group;
    std::unique_ptr<zel::activecxt::ActiveContext> context;
};

TEST_F(ActiveContextTest, StartedEventIsHandledOnTheContextThread)
{
    Recorder<bool> onContextThread;
    FunctionHandler handler([&](const Event& event) {
        if (dynamic_cast<const zel::activecxt::ThisActiveContextStartedEvent*>(&event) == nullptr) {
            return false;
        }
        onContextThread.add(context->getThread()->isCurrentThread());
        return true;
    });
    // Added before the start, since the event is sent once and a later handler could miss it.
    context->getEventService()->addEventHandler(&handler);
    EXPECT_EQ(context->getStateText(), "");
    context->start();

    ASSERT_TRUE(onContextThread.waitFor(1));
    EXPECT_EQ(onContextThread.values(), std::vector<bool>{true});
    EXPECT_EQ(context->getStateText(), "Started");
    EXPECT_EQ(group.names(), (std::vector<std::string>{"ActxTestContext/ACEventServiceImpl", "ActxTestContext"}));
    // A context can be started once; a second call throws and does not go unnoticed.
    EXPECT_THROW(context->start(), zel::exception::IllegalStateException);
    context->getEventService()->removeEventHandler(&handler);
}

TEST_F(ActiveContextTest, BurstFromForeignThreadCostsOneWakeUpAndKeepsOrder)
{
    Recorder<int> numbers;
    FunctionHandler handler([&](const Event& event) {
        const auto* numbered = dynamic_cast<const NumberEvent*>(&event);
        if (numbered == nullptr) {
            return false;
        }
        // A number handled on the wrong thread is recorded as -1000, which no dispatched number
        // equals, so the comparison of the order checks the thread as well.
        numbers.add(context->getThread()->isCurrentThread() ? numbered->getNumber() : -1000);
        return true;
    });
    context->getEventService()->addEventHandler(&handler);
    std::thread producer([&] {
        for (int i = 0; i < 50; ++i) {
            context->getEventService()->dispatch(number(i));
        }
    });
    producer.join();
    // With the loop not yet running, 50 events have left a single mail: the first posts the
    // wake-up and the other 49 find it pending. One mail per event would fill the mailbox in a
    // long burst.
    EXPECT_EQ(OSH_getMailCount(mailbox()), 1);

    context->start();
    ASSERT_TRUE(numbers.waitFor(50));
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i) {
        expected.push_back(i);
    }
    EXPECT_EQ(numbers.values(), expected);
    context->getEventService()->removeEventHandler(&handler);
}

// The time-stamp entries of an event's metadata.
int stampCount(const Event& event)
{
    int count = 0;
    for (const auto* entry = event.getMetaData().getHead(); entry != nullptr; entry = entry->getNext()) {
        const auto* stamp = dynamic_cast<const zel::events::TimeStampEntry*>(entry);
        // Adds 1 for an entry that is a time stamp and has the time-stamp key; other entries add
        // 0.
        count += stamp != nullptr && stamp->key == zel::events::TimeStampKey ? 1 : 0;
    }
    return count;
}

// A dispatch stamps an event that carries no time stamp and keeps the one
// it carries; one event dispatched to two contexts by two threads at once
// gets a single stamp.
TEST_F(ActiveContextTest, DispatchStampsAnEventOnceAndKeepsTheStampItCarries)
{
    constexpr int kShared = 300;
    RecordingLogGroup otherGroup;
    const std::unique_ptr<zel::activecxt::ActiveContext> other = makeContext("ActxTestOther", otherGroup);
    Recorder<std::pair<int, int>> seen;
    Recorder<int> sharedSeen;
    FunctionHandler handler([&](const Event& event) {
        const auto* numbered = dynamic_cast<const NumberEvent*>(&event);
        if (numbered == nullptr) {
            return false;
        }
        // -1 stands for an event with no stamp or more than one. The entry is read only when
        // exactly one was counted.
        const int ticks = stampCount(event) == 1
                              ? static_cast<int>(
                                    event.getMetaData().get<zel::events::TimeStampEntry>(zel::events::TimeStampKey)
                                        .getTicks())
                              : -1;
        seen.add({numbered->getNumber(), ticks});
        return true;
    });
    FunctionHandler otherHandler([&](const Event& event) {
        if (dynamic_cast<const NumberEvent*>(&event) == nullptr) {
            return false;
        }
        sharedSeen.add(stampCount(event));
        return true;
    });
    context->getEventService()->addEventHandler(&handler);
    other->getEventService()->addEventHandler(&otherHandler);
    context->start();
    other->start();

    const boost::intrusive_ptr<Event> carrying = number(1);
    // Stamped with 5 ticks before the dispatch. The pair (1, 5) expected below shows that the
    // dispatch did not replace it with the current time.
    carrying->getMetaData().set<zel::events::TimeStampEntry>(zel::events::TimeStampKey,
                                                             zel::time::TimeStamp(5, 10, 0));
    context->getEventService()->dispatch(carrying);
    ASSERT_TRUE(seen.waitFor(1));
    EXPECT_EQ(seen.values()[0], std::make_pair(1, 5));

    // Holds a reference to each event, so the two contexts work on the same 300 objects while the
    // threads run.
    std::vector<boost::intrusive_ptr<Event>> shared;
    for (int i = 0; i < kShared; ++i) {
        shared.push_back(number(100 + i));
    }
    const auto dispatchAll = [&](zel::activecxt::ActiveContext& target) {
        for (const boost::intrusive_ptr<Event>& event : shared) {
            target.getEventService()->dispatch(event);
        }
    };
    // Both threads go through the same list from the front, so they often meet at one event. If
    // checking for a stamp and setting it were separate steps, both could add one and the count
    // would be 2.
    std::thread first([&] { dispatchAll(*context); });
    std::thread second([&] { dispatchAll(*other); });
    first.join();
    second.join();
    ASSERT_TRUE(seen.waitFor(1 + kShared));
    ASSERT_TRUE(sharedSeen.waitFor(kShared));
    // Index 0 is the event that carried its own stamp. The others have ticks that depend on the
    // run, so they are merely checked not to be the -1 marker.
    for (std::size_t i = 1; i < seen.values().size(); ++i) {
        EXPECT_NE(seen.values()[i].second, -1) << "event " << seen.values()[i].first;
    }
    for (const int count : sharedSeen.values()) {
        EXPECT_EQ(count, 1);
    }
    other->getEventService()->removeEventHandler(&otherHandler);
    context->getEventService()->removeEventHandler(&handler);
}

TEST_F(ActiveContextTest, DispatchAndWaitReturnsAfterDeliveryAndIsRefusedInsideAHandler)
{
    // A plain bool is enough: the handler writes it before dispatchAndWait() returns, and the test
    // reads it after that.
    bool handled = false;
    Recorder<std::string> refusals;
    FunctionHandler handler([&](const Event& event) {
        const auto* numbered = dynamic_cast<const NumberEvent*>(&event);
        if (numbered == nullptr) {
            return false;
        }
        if (numbered->getNumber() == 1) {
            handled = true;
        } else if (numbered->getNumber() == 2) {
            try {
                // The handler runs on the thread that would have to deliver event 3, so waiting
                // here could never end; the call throws instead.
                context->getEventService()->dispatchAndWait(number(3));
            } catch (const zel::events::RtcException& e) {
                refusals.add(e.what());
            }
        }
        return true;
    });
    context->getEventService()->addEventHandler(&handler);
    context->start();

    context->getEventService()->dispatchAndWait(number(1));
    EXPECT_TRUE(handled);
    // Sent without waiting, so the refusal is awaited through the recorder.
    context->getEventService()->dispatch(number(2));
    ASSERT_TRUE(refusals.waitFor(1));
    EXPECT_NE(refusals.values()[0].find("NumberEvent."), std::string::npos);
    context->getEventService()->removeEventHandler(&handler);
}

TEST_F(ActiveContextTest, ForeignRemovalReturnsOnlyOnceTheHandlerIsGone)
{
    std::atomic<int> calls{0};
    auto handler = std::make_unique<FunctionHandler>([&](const Event& event) {
        if (dynamic_cast<const NumberEvent*>(&event) == nullptr) {
            return false;
        }
        ++calls;
        return true;
    });
    context->getEventService()->addEventHandler(handler.get());
    context->start();
    settle(*context);
    const int before = calls.load();
    // Keeps events coming while the handler is removed, so the removal may meet a call in
    // progress.
    std::thread flood([&] {
        for (int i = 0; i < 200; ++i) {
            context->getEventService()->dispatch(number(i));
        }
    });
    context->getEventService()->removeEventHandler(handler.get());
    // Once the removal has returned, no call is running or will start, so this count is final.
    // With 200 events on the way it may be anything from the earlier count upwards.
    const int atRemoval = calls.load();
    // Destroyed while the flood may still be dispatching; a late call would reach a dead object.
    handler.reset();
    flood.join();
    // All flood events have been handled after this, so a handler still registered would have
    // raised the count.
    settle(*context);
    EXPECT_GE(atRemoval, before);
    EXPECT_EQ(calls.load(), atRemoval);
}

TEST_F(ActiveContextTest, HandlerExceptionIsReportedAndTheContextGoesOn)
{
    Recorder<std::string> reports;
    Recorder<int> numbers;
    FunctionHandler thrower([&](const Event& event) {
        const auto* numbered = dynamic_cast<const NumberEvent*>(&event);
        if (numbered != nullptr && numbered->getNumber() == 1) {
            // Event 1 throws before anything is recorded. Event 2, queued behind it, shows that
            // the loop outlived the exception.
            throw std::runtime_error("boom");
        }
        if (numbered != nullptr) {
            numbers.add(numbered->getNumber());
        }
        return numbered != nullptr;
    });
    // A handler of error events in general gets the report.
    FunctionHandler reporter([&](const Event& event) {
        const auto* error = dynamic_cast<const zel::events::ErrorEvent*>(&event);
        if (error != nullptr) {
            reports.add(error->getText().c_str());
        }
        return error != nullptr;
    });
    context->getEventService()->addEventHandler(&thrower);
    context->getEventService()->addEventHandler(&reporter);
    context->start();

    context->getEventService()->dispatch(number(1));
    context->getEventService()->dispatch(number(2));
    ASSERT_TRUE(reports.waitFor(1));
    ASSERT_TRUE(numbers.waitFor(1));
    // The report names the type of the exception and its what() text.
    EXPECT_EQ(reports.values()[0], "Uncaught exception 'std::runtime_error': boom");
    EXPECT_EQ(numbers.values(), std::vector<int>{2});
    context->getEventService()->removeEventHandler(&thrower);
    context->getEventService()->removeEventHandler(&reporter);
}

TEST_F(ActiveContextTest, CommandRunsOnTheContextThreadAndReportsItsCompletion)
{
    class Command : public zel::events::ICommand {
    public:
        explicit Command(zel::thread::IThread& thread) : m_thread(thread) {}
        bool isEnabled() const override { return true; }
        void execute() override { ranOnContext.add(m_thread.isCurrentThread()); }
        // The result returns to the sender as the token of the completion event, an integer
        // carried in a pointer, which is why the dispatcher below casts it back to 17.
        std::intptr_t getResult() const override { return 17; }
        Recorder<bool> ranOnContext;

    private:
        zel::thread::IThread& m_thread;
    };
    class Completions : public zel::events::IEventDispatcher {
    public:
        void dispatch(const boost::intrusive_ptr<Event>& event) override
        {
            const auto* completion = dynamic_cast<const zel::events::CompletionEvent*>(event.get());
            // An event of another kind is recorded as -1 and so fails the comparison.
            tokens.add(completion != nullptr ? reinterpret_cast<std::intptr_t>(completion->getToken()) : -1);
        }
        Recorder<std::intptr_t> tokens;
    } completions;
    const auto command = std::make_shared<Command>(*context->getThread());
    context->start();
    // The event holds the command by shared pointer but the completion dispatcher by plain
    // pointer, so the dispatcher must live until the completion has arrived.
    context->getEventService()->dispatch(
        boost::intrusive_ptr<Event>(new zel::events::CommandEvent(command, &completions)));
    ASSERT_TRUE(completions.tokens.waitFor(1));
    EXPECT_EQ(command->ranOnContext.values(), std::vector<bool>{true});
    EXPECT_EQ(completions.tokens.values(), std::vector<std::intptr_t>{17});
}

TEST(ActiveContextLifeTest, ContextNeverStartedOrStartedIsDestroyedWithoutHanging)
{
    RecordingLogGroup group;
    makeContext("ActxIdle", group).reset();
    auto started = makeContext("ActxBusy", group);
    started->start();
    // The context is destroyed right after these, with some of the 20 events possibly still
    // queued; its end must not depend on an empty queue.
    for (int i = 0; i < 20; ++i) {
        started->getEventService()->dispatch(number(i));
    }
    started.reset();
    // The names that a living context has in the group are gone again once both contexts have
    // ended.
    EXPECT_TRUE(group.names().empty());
}

// Its own suite, so its own process: the shell's start resumes every held
// process of the program.
TEST(ActiveContextSystemStartTest, AContextThatStartsWithTheSystemRunsOnlyOnceTheShellStarts)
{
    RecordingLogGroup group;
    // The last argument, true, ties the thread to the start of the shell; the other contexts here
    // run without it.
    zel::activecxt::ActiveContext context("ActxWithSystem", ProcessIdent(freshProcessId()), TaskPriority{20}, &group,
                                          true);
    std::atomic<bool> shellStarted{false};
    Recorder<bool> startedEvents;
    FunctionHandler handler([&](const Event& event) {
        if (dynamic_cast<const zel::activecxt::ThisActiveContextStartedEvent*>(&event) == nullptr) {
            return false;
        }
        // Records whether the shell had been started when the event was handled, so a thread that
        // ran too early shows up as false.
        startedEvents.add(shellStarted.load());
        return true;
    });
    context.getEventService()->addEventHandler(&handler);
    context.start();
    // The state changes in start() itself, although the thread is still held and has handled
    // nothing.
    EXPECT_EQ(context.getStateText(), "Started");

    // Round trips through another context give a thread that was not held
    // every chance to run first.
    auto beside = makeContext("ActxBesideSystem", group);
    beside->start();
    for (int i = 0; i < 20; ++i) {
        beside->getEventService()->dispatchAndWait(number(i));
    }
    EXPECT_TRUE(startedEvents.values().empty());

    // Set before OSH_start(), because the released thread may run the handler before that call
    // returns.
    shellStarted.store(true);
    OSH_start();
    ASSERT_TRUE(startedEvents.waitFor(1));
    EXPECT_EQ(startedEvents.values(), std::vector<bool>{true});
    context.getEventService()->removeEventHandler(&handler);
}

// Serves merely as an address to remove; it is never added to a context.
class IgnoringTimeHandler : public zel::time::ITimeEventHandler {
public:
    bool handle(const Event&) override { return false; }
};

// A context that never ran its loop leaves its queue unhandled; the callers
// of other threads waiting for it must come back once it ends.
TEST(ActiveContextLifeTest, CallersWaitingOnOtherThreadsAreReleasedWhenTheContextEnds)
{
    RecordingLogGroup group;
    auto context = makeContext("ActxEnding", group);
    FunctionHandler handler([](const Event&) { return false; });
    IgnoringTimeHandler timeHandler;
    zel::thread::IOsEventPool* const pool = Singleton<zel::thread::SingletonOsEventPool>::getInstance();
    // The pool is shared by the whole process, so the waiting callers are counted against this
    // number.
    const unsigned before = pool->getCheckedOutCount();

    Recorder<std::string> outcomes;
    std::vector<std::thread> callers;
    callers.emplace_back([&] {
        try {
            context->getEventService()->dispatchAndWait(number(1));
            outcomes.add("delivered");
        } catch (const zel::events::RtcException& e) {
            // The caller of an event that will never be delivered gets an exception, and the event
            // must come with it.
            outcomes.add(e.getEvent() != nullptr ? "refused" : "refused without event");
        }
    });
    callers.emplace_back([&] {
        context->getEventService()->removeEventHandler(&handler);
        outcomes.add("handler removed");
    });
    callers.emplace_back([&] {
        context->getTimerService()->removeTimeHandler(&timeHandler);
        outcomes.add("time handler removed");
    });
    // Each caller holds an OS event of the pool while it waits.
    const bool waiting = proctest::waitFor([&] { return pool->getCheckedOutCount() >= before + 3; });
    EXPECT_TRUE(waiting);
    context.reset();

    const bool released = outcomes.waitFor(3);
    EXPECT_TRUE(released);
    for (std::thread& caller : callers) {
        // A caller that never came back cannot be joined without hanging the test, and destroying
        // a joinable std::thread ends the program, so the threads are detached in that case.
        if (released) {
            caller.join();
        } else {
            caller.detach();
        }
    }
    std::vector<std::string> values = outcomes.values();
    // The callers return in no fixed order, so the outcomes are sorted before the comparison.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::string>{"handler removed", "refused", "time handler removed"}));
}

// Destroying the context from one of its own handlers must neither hang nor
// pull the services from under the loop that runs the handler.
TEST(ActiveContextLifeTest, DestroyingTheContextOnItsOwnThreadIsAFailedCheckAndDoesNotHang)
{
    RecordingLogGroup group;
    FailedChecks checks;
    // Ownership is given up because the handler deletes the context itself.
    zel::activecxt::ActiveContext* context = makeContext("ActxSelfEnd", group).release();
    Recorder<bool> destroyed;
    FunctionHandler handler([&](const Event& event) {
        const auto* numbered = dynamic_cast<const NumberEvent*>(&event);
        if (numbered == nullptr) {
            return false;
        }
        if (numbered->getNumber() == 1) {
            delete context;
            // Reached only if the destructor returns. A destructor that waited for its own thread
            // to finish would never get here.
            destroyed.add(true);
        }
        return true;
    });
    // The context's parts stay for its loop, so the thread may be watched
    // after the context is gone: the program must not end under the pass.
    const auto* worker = dynamic_cast<const zel::thread::IWorkerThread*>(context->getThread());
    ASSERT_NE(worker, nullptr);
    context->getEventService()->addEventHandler(&handler);
    context->start();
    context->getEventService()->dispatch(number(1));
    ASSERT_TRUE(destroyed.waitFor(1));
    // The handler is still running when the recorder reports. Waiting until the worker is idle
    // keeps the locals it captures alive until it is done.
    EXPECT_TRUE(proctest::waitFor([&] { return !worker->isBusy(); }));
    EXPECT_TRUE(checks.contains("Active context destroyed on its own thread"));
}

} // namespace
