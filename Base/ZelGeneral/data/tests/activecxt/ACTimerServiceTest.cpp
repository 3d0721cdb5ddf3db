/*
 * Drives a context's timers with a clock that moves when a test advances it, so the moment before
 * and the moment of an expiry can be told apart. A schedule or cancel request goes from the test
 * to the context's thread and on to the scheduler, and an expiry comes back as a mail that the
 * context turns into a call of its handlers. The fixture's run() walks through that path in order.
 * Factories wrapped round the fixture's own record the timer numbers or make a stop throw, and the
 * last test uses the process's own timers in real time.
 */
#include "ZelGeneral/activecxt/ACTimerService.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/os_shell_tasks.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/thread/IThread.h"
#include "ZelGeneral/thread/ZelWorkerThread.h"
#include "ZelGeneral/timer/IZelTimer.h"
#include "ZelGeneral/timer/IZelTimerFactory.h"
#include "ZelGeneral/timer/LostTimerExpiries.h"
#include "ZelGeneral/timer/MailServerTimerMailSender.h"
#include "ZelGeneral/timer/TimerScheduler.h"
#include "ZelGeneral/timer/ZelTimerFactory.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "activecxt/ContextFixture.h"
#include "timer/TimerTestSupport.h"

namespace {

using namespace actxtest;
using zel::events::Event;

// The tag tells a handler which timer expired. Tests use tags above zero, because TimeRecorder
// keeps -1 for a wrong event or a wrong thread.
class TickEvent : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(TickEvent, zel::time::TimeEvent)
public:
    explicit TickEvent(int tag) : TimeEvent(2, 0), m_tag(tag) {}
    TickEvent(const TickEvent& other) = default;
    int getTag() const { return m_tag; }

private:
    int m_tag;
};

class TimeRecorder : public zel::time::ITimeEventHandler {
public:
    explicit TimeRecorder(zel::thread::IThread& thread) : m_thread(thread) {}
    bool handle(const Event& event) override
    {
        const auto* tick = dynamic_cast<const TickEvent*>(&event);
        // One value covers two checks: the tag is recorded if the event is a TickEvent and the
        // call comes on the given thread, otherwise -1. A test that expects {1} therefore fails on
        // a call from another thread too.
        tags.add(tick != nullptr && m_thread.isCurrentThread() ? tick->getTag() : -1);
        // Returning true does not keep the event from further time handlers: the removal test
        // below has two recorders that both get tick 5.
        return true;
    }
    Recorder<int> tags;

private:
    zel::thread::IThread& m_thread;
};

// A context whose timers run on a scheduler with a manual clock, stepped by
// the test.
class ACTimerServiceTest : public ::testing::Test {
protected:
    // The initialisers depend on each other from top to bottom: the scheduler needs the clock, the
    // factory the scheduler, the context the factory, and the last two members refer to parts of
    // the finished context.
    explicit ACTimerServiceTest(std::uint32_t startTick = 1000)
        : clock(startTick),
          scheduler(clock, mailSender),
          factory(scheduler),
          context(makeContext("ActxTimerContext", group, &factory)),
          timers(*context->getTimerService()),
          recorder(*context->getThread())
    {
        context->start();
        timers.addTimeHandler(&recorder);
    }

    // The recorder is declared last and so is destroyed first, while the context's thread still
    // runs. Taking it out here, before any member goes, keeps the context from calling a dead
    // handler.
    ~ACTimerServiceTest() override { timers.removeTimeHandler(&recorder); }

    boost::intrusive_ptr<Event> tick(int tag) { return boost::intrusive_ptr<Event>(new TickEvent(tag)); }

    // Lets the context carry out its requests, the scheduler take them and
    // expire what is due at the clock's time, and the context handle the
    // timer mails.
    void run(std::uint32_t advanceMs)
    {
        // A request made by the test is first carried out on the context's thread. Without this
        // wait the clock could move before the timer was even requested.
        settle(*context);
        // The scheduler takes the start requests at the old time. A timer of 100 requested at tick
        // 1000 is then due at 1100; taken after the advance, it would be due later.
        for (int i = 0; i < 8; ++i) {
            scheduler.step(0);
        }
        clock.advance(advanceMs);
        // These steps find what has become due at the new time and send the timer mails.
        for (int i = 0; i < 8; ++i) {
            scheduler.step(0);
        }
        // Waits for the context to work through those mails, so that a check for no event straight
        // after run() means something.
        settle(*context);
    }

    // Members are built in this order and destroyed in reverse, so the context ends while the
    // factory, scheduler and clock its timers rely on still exist. Keep the order when adding
    // members.
    timertest::Shell shell;
    ManualTicks clock;
    zel::thread::MailServerTimerMailSender mailSender;
    zel::thread::TimerScheduler scheduler;
    zel::thread::ZelTimerFactory factory;
    RecordingLogGroup group;
    std::unique_ptr<zel::activecxt::ActiveContext> context;
    // Refers into the context and is valid only as long as the context is. Tests that end a
    // context early make one of their own for it.
    zel::time::ITimerService& timers;
    TimeRecorder recorder;
};

// The context's timers with the clock started at tick 1000 and just before
// the tick wrap, which a timer then runs across.
class ACTimerServiceStartTest : public ACTimerServiceTest, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    // GetParam() is static and its value is set before the fixture is constructed, so it can be
    // passed to a base class here.
    ACTimerServiceStartTest() : ACTimerServiceTest(GetParam()) {}
};

// The second start lies 16 ticks before the 32-bit wrap. A timer of 100 started there is due at
// tick 84, a smaller number than its start, so a plain comparison of ticks would get it wrong.
INSTANTIATE_TEST_SUITE_P(StartTicks, ACTimerServiceStartTest, ::testing::Values(1000u, 0xFFFFFFF0u));

TEST_P(ACTimerServiceStartTest, SingleShotDispatchesItsEventOnceOnTheContextThread)
{
    timers.scheduleTimer(tick(1), 100);
    // From 1000 the clock reaches 1099, one short of the due time 1100; the next run(1) reaches
    // it.
    run(99);
    EXPECT_TRUE(recorder.tags.values().empty());
    run(1);
    ASSERT_TRUE(recorder.tags.waitFor(1));
    // Ten more periods pass, which would add further tags if the timer repeated.
    run(1000);
    EXPECT_EQ(recorder.tags.values(), std::vector<int>{1});
}

TEST_F(ACTimerServiceTest, CyclicTimerRepeatsTheSameEventUntilCancelled)
{
    Recorder<const Event*> objects;
    FunctionHandler identity([&](const Event& event) {
        if (dynamic_cast<const TickEvent*>(&event) == nullptr) {
            return false;
        }
        // Records the address, not the tag, to show that each expiry delivers the scheduled object
        // itself and not a copy.
        objects.add(&event);
        return true;
    });
    context->getEventService()->addEventHandler(&identity);
    // The reference is kept for two reasons: cancelTimer() finds the timer by its event, and while
    // the object lives no other event can have its address.
    const boost::intrusive_ptr<Event> event = tick(2);
    timers.scheduleCyclicTimer(event, 50);
    run(50);
    run(50);
    run(50);
    ASSERT_TRUE(recorder.tags.waitFor(3));
    timers.cancelTimer(event);
    // Two further periods after the cancel would make five tags instead of three.
    run(50);
    run(50);
    EXPECT_EQ(recorder.tags.values(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(objects.values(), (std::vector<const Event*>{event.get(), event.get(), event.get()}));
    // The handler and what it captures are locals that end before the fixture's context, so it has
    // to be taken out first.
    context->getEventService()->removeEventHandler(&identity);
}

TEST_F(ACTimerServiceTest, CancelledTimerDispatchesNothingAndTwiceScheduledKeepsOne)
{
    const boost::intrusive_ptr<Event> cancelled = tick(3);
    const boost::intrusive_ptr<Event> twice = tick(4);
    timers.scheduleTimer(cancelled, 100);
    timers.scheduleTimer(twice, 100);
    // The same event now has two timers, due at 1100 and 1200. The single cancel below takes away
    // the one scheduled first: nothing comes at 1100 and one tag 4 at 1200.
    timers.scheduleTimer(twice, 200);
    timers.cancelTimer(cancelled);
    timers.cancelTimer(twice);
    run(100);
    EXPECT_TRUE(recorder.tags.values().empty());
    run(100);
    ASSERT_TRUE(recorder.tags.waitFor(1));
    EXPECT_EQ(recorder.tags.values(), std::vector<int>{4});
    // By now the event has no timer left. Cancelling it again must do no harm, and run(0) lets the
    // context carry the request out before the test ends.
    timers.cancelTimer(twice);
    run(0);
}

TEST_F(ACTimerServiceTest, PlainScheduledEventReachesTheContextButNoTimeHandler)
{
    Recorder<int> plain;
    FunctionHandler handler([&](const Event& event) {
        const auto* numbered = dynamic_cast<const NumberEvent*>(&event);
        if (numbered != nullptr && numbered->getNumber() == 42) {
            plain.add(42);
        }
        return numbered != nullptr;
    });
    context->getEventService()->addEventHandler(&handler);
    timers.scheduleTimer(number(42), 10);
    run(10);
    ASSERT_TRUE(plain.waitFor(1));
    // Had the event reached the time handler, the recorder would hold a -1 for it, so an empty
    // list rules that out.
    EXPECT_TRUE(recorder.tags.values().empty());
    context->getEventService()->removeEventHandler(&handler);
}

TEST_F(ACTimerServiceTest, ForeignRemovalOfATimeHandlerReturnsOnceItIsGone)
{
    TimeRecorder other(*context->getThread());
    timers.addTimeHandler(&other);
    timers.scheduleTimer(tick(5), 10);
    run(10);
    ASSERT_TRUE(other.tags.waitFor(1));
    timers.removeTimeHandler(&other);
    timers.scheduleTimer(tick(6), 10);
    run(10);
    // The fixture's recorder has seen ticks 5 and 6 by then, which proves that tick 6 was
    // delivered. Only after that does its absence from the removed handler say anything.
    ASSERT_TRUE(recorder.tags.waitFor(2));
    EXPECT_EQ(other.tags.values(), std::vector<int>{5});
}

// Hands the scheduler's timers out as the fixture's factory does and keeps
// the number each was made with.
class NumberingFactory : public zel::thread::IZelTimerFactory {
public:
    explicit NumberingFactory(zel::thread::IZelTimerFactory& inner) : m_inner(inner) {}
    std::shared_ptr<zel::thread::IZelTimer> create(const ProcessIdent& receiver, bool continuous,
                                                   std::int32_t timerId) override
    {
        // Recorded before the inner factory is called, so a test that sees the number cannot
        // assume that the timer already exists.
        numbers.add(timerId);
        return m_inner.create(receiver, continuous, timerId);
    }
    std::shared_ptr<zel::thread::IZelTimer> create() override { return m_inner.create(); }
    Recorder<std::int32_t> numbers;

private:
    // Not owned: the wrapped factory must outlive this one.
    zel::thread::IZelTimerFactory& m_inner;
};

TEST_F(ACTimerServiceTest, EachServiceNumbersItsTimersFromTheLowestUpAndMakesThemAtOnceOnItsThread)
{
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating it would
    // not give an int constant.
    constexpr std::int32_t kLowest = -2147483647 - 1;
    // Both factories are declared before the contexts that use them and so outlive them.
    NumberingFactory firstNumbers(factory);
    NumberingFactory secondNumbers(factory);
    const auto first = makeContext("ActxTimerNumbersA", group, &firstNumbers);
    const auto second = makeContext("ActxTimerNumbersB", group, &secondNumbers);
    first->start();
    second->start();

    // On the context's own thread the request is carried out before
    // scheduleTimer returns.
    Recorder<std::size_t> madeOnReturn;
    FunctionHandler scheduler([&](const Event& event) {
        const auto* numbered = dynamic_cast<const NumberEvent*>(&event);
        if (numbered == nullptr || numbered->getNumber() != 44) {
            return false;
        }
        first->getTimerService()->scheduleTimer(tick(7), 100);
        // Read on the context's thread right after the call: 1 means the timer was made inside
        // scheduleTimer(), 0 that the request was merely queued.
        madeOnReturn.add(firstNumbers.numbers.values().size());
        return true;
    });
    first->getEventService()->addEventHandler(&scheduler);
    first->getEventService()->dispatch(number(44));
    ASSERT_TRUE(madeOnReturn.waitFor(1));
    EXPECT_EQ(madeOnReturn.values(), std::vector<std::size_t>{1});

    first->getTimerService()->scheduleCyclicTimer(tick(8), 100);
    first->getTimerService()->scheduleTimer(tick(9), 100);
    second->getTimerService()->scheduleTimer(tick(10), 100);
    ASSERT_TRUE(firstNumbers.numbers.waitFor(3));
    ASSERT_TRUE(secondNumbers.numbers.waitFor(1));
    // Ticks 7, 8 and 9 get the lowest number and the two after it, single-shot and cyclic timers
    // alike. The other context starts at the lowest again, so the numbers are counted per service.
    EXPECT_EQ(firstNumbers.numbers.values(), (std::vector<std::int32_t>{kLowest, kLowest + 1, kLowest + 2}));
    EXPECT_EQ(secondNumbers.numbers.values(), std::vector<std::int32_t>{kLowest});
    first->getEventService()->removeEventHandler(&scheduler);
}

TEST_F(ACTimerServiceTest, TimersStillScheduledEndWithTheirContext)
{
    settle(*context);
    scheduler.step(0);
    const long before = scheduler.getTimerCount();
    auto other = makeContext("ActxTimerEndsWithContext", group, &factory);
    other->start();
    other->getTimerService()->scheduleCyclicTimer(tick(11), 50);
    other->getTimerService()->scheduleTimer(tick(12), 5000);
    // Waiting for an event dispatched after the two requests ensures that the context has carried
    // them out; the steps below then let the scheduler take the timers.
    other->getEventService()->dispatchAndWait(number(-1));
    for (int i = 0; i < 8; ++i) {
        scheduler.step(0);
    }
    // The clock is not advanced in this test, so neither timer can expire and both must still be
    // counted.
    ASSERT_EQ(before + 2, scheduler.getTimerCount());

    other.reset();
    // The scheduler takes the stops in its own steps, so the count is compared after these and not
    // right after the reset.
    for (int i = 0; i < 8; ++i) {
        scheduler.step(0);
    }
    EXPECT_EQ(before, scheduler.getTimerCount());
}

// A scheduler's timer whose stop fails once it has cancelled.
class FailingStopTimer : public zel::thread::IZelTimer {
public:
    FailingStopTimer(std::shared_ptr<zel::thread::IZelTimer> inner, std::atomic<int>& stops)
        : m_inner(std::move(inner)), m_stops(stops)
    {
    }
    void start() override { m_inner->start(); }
    void stop() override
    {
        // The inner timer is stopped first, so the scheduler really drops it; the count and the
        // exception come after that.
        m_inner->stop();
        ++m_stops;
        throw std::runtime_error("stop refused");
    }
    std::int32_t getId() const override { return m_inner->getId(); }
    bool isContinuous() const override { return m_inner->isContinuous(); }
    void setPeriod(std::uint32_t milliseconds) override { m_inner->setPeriod(milliseconds); }
    void setContinuous(bool continuous) override { m_inner->setContinuous(continuous); }
    void setId(std::int32_t timerId) override { m_inner->setId(timerId); }
    void setReceiver(const ProcessIdent& receiver) override { m_inner->setReceiver(receiver); }

private:
    std::shared_ptr<zel::thread::IZelTimer> m_inner;
    // The counter belongs to the factory, which must therefore outlive the timers it made.
    std::atomic<int>& m_stops;
};

class FailingStopFactory : public zel::thread::IZelTimerFactory {
public:
    explicit FailingStopFactory(zel::thread::IZelTimerFactory& inner) : m_inner(inner) {}
    std::shared_ptr<zel::thread::IZelTimer> create(const ProcessIdent& receiver, bool continuous,
                                                   std::int32_t timerId) override
    {
        return std::make_shared<FailingStopTimer>(m_inner.create(receiver, continuous, timerId), stops);
    }
    std::shared_ptr<zel::thread::IZelTimer> create() override
    {
        return std::make_shared<FailingStopTimer>(m_inner.create(), stops);
    }
    std::atomic<int> stops{0};

private:
    zel::thread::IZelTimerFactory& m_inner;
};

TEST_F(ACTimerServiceTest, AStopThatFailsHoldsUpNeitherTheOtherTimersNorTheEndOfTheLostExpiries)
{
    FailingStopFactory failing(factory);
    auto other = makeContext("ActxTimerFailingStop", group, &failing);
    other->start();
    other->getTimerService()->scheduleCyclicTimer(tick(13), 50);
    // A second timer is needed to show that the exception from the first stop does not keep the
    // other from being stopped.
    other->getTimerService()->scheduleTimer(tick(14), 5000);
    other->getEventService()->dispatchAndWait(number(-1));
    // Fetched while the context lives, because its thread cannot be asked after the reset. The
    // cast to a reference throws if the thread is of another class.
    const ProcessIdent receiver =
        dynamic_cast<zel::thread::ZelWorkerThread&>(*other->getThread()).getProcessIdent();
    ASSERT_EQ(failing.stops.load(), 0);

    other.reset();
    EXPECT_EQ(failing.stops.load(), 2);
    zel::thread::LostTimerExpiries& lost = zel::thread::LostTimerExpiries::instance();
    // An expiry recorded for a receiver that is no longer watched is dropped. If the failed stops
    // had cut the clean-up short, take() would return the 5.
    lost.record(receiver, 5);
    EXPECT_TRUE(lost.take(receiver).empty()) << "the receiver is watched no more";
}

// A tick whose end the test sees: a timer keeps its event while it waits.
class WatchedTick : public TickEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(WatchedTick, TickEvent)
public:
    WatchedTick(int tag, std::atomic<bool>& gone) : TickEvent(tag), m_gone(gone) {}
    // A copy shares the flag, so the end of a copy would set it as well.
    WatchedTick(const WatchedTick& other) = default;
    ~WatchedTick() override { m_gone.store(true); }

private:
    std::atomic<bool>& m_gone;
};

TEST_F(ACTimerServiceTest, SingleShotWhoseExpiryAFullMailboxLostIsForgotten)
{
    std::atomic<bool> gone{false};
    // The test keeps no reference to the event, so the flag is set as soon as the timer service
    // lets go of it.
    timers.scheduleTimer(boost::intrusive_ptr<Event>(new WatchedTick(9, gone)), 100);
    // Starts the timer without moving the clock: it is due at 1100.
    run(0);

    // Holds the context's thread in a handler while its mailbox fills up
    // with mails of no timer of the context.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    Recorder<int> holding;
    FunctionHandler holder([&](const Event& event) {
        const auto* numbered = dynamic_cast<const NumberEvent*>(&event);
        if (numbered == nullptr || numbered->getNumber() != 43) {
            return false;
        }
        holding.add(1);
        // The limit frees the thread even if the release never comes.
        released.wait_for(std::chrono::seconds(30));
        return true;
    });
    context->getEventService()->addEventHandler(&holder);
    context->getEventService()->dispatch(number(43));
    // The mailbox may be filled only once the thread is inside the handler; before that it would
    // still be taking mails out.
    const bool held = holding.waitFor(1);
    const ProcessIdent receiver =
        dynamic_cast<zel::thread::ZelWorkerThread&>(*context->getThread()).getProcessIdent();
    ZelTimerMail message;
    // The timers of a service are numbered from -2147483648 up, so 5 belongs to none of this
    // context's.
    message.setTimerId(5);
    ZelMail mail;
    message.toMail(mail);
    int filled = 0;
    // trySend() returns false when there is no room. The limit of 1000 ends the loop if the
    // mailbox never fills, which the check on the count below then reports.
    while (filled < 1000 && MailServer::instance()->trySend(receiver, mail)) {
        ++filled;
    }
    bool reported = false;
    {
        FailedChecks checks;
        // The clock and scheduler are driven directly because run() would settle the context,
        // whose thread is held.
        clock.advance(100);
        for (int i = 0; i < 8; ++i) {
            scheduler.step(0);
        }
        reported = checks.contains("expiry lost");
    }
    // Has to precede the removal, which waits for the held thread, and the ASSERT below, which may
    // leave the test while the handler still refers to its locals.
    release.set_value();
    context->getEventService()->removeEventHandler(&holder);

    ASSERT_TRUE(held);
    EXPECT_LT(filled, 1000);
    EXPECT_TRUE(reported);
    // The mails that waited tell the service of the lost expiry.
    EXPECT_TRUE(proctest::waitFor([&] { return gone.load(); }));
    settle(*context);
    EXPECT_TRUE(recorder.tags.values().empty());
}

// The process's own timers, first used by a context made once the OS shell
// runs: the scheduler's task must not wait for a start that has passed.
TEST(ACTimerServiceProcessTimersTest, TimersFireForTheFirstContextMadeAfterTheShellStarted)
{
    timertest::ensureShell();
    OSH_start();
    RecordingLogGroup group;
    // No factory is passed here, so this context uses the process's timers and the 1 ms below is
    // real time.
    const auto context = makeContext("ActxLateContext", group);
    TimeRecorder recorder(*context->getThread());
    zel::time::ITimerService& timers = *context->getTimerService();
    context->start();
    timers.addTimeHandler(&recorder);
    timers.scheduleTimer(boost::intrusive_ptr<Event>(new TickEvent(8)), 1);
    ASSERT_TRUE(recorder.tags.waitFor(1));
    EXPECT_EQ(recorder.tags.values(), std::vector<int>{8});
    timers.removeTimeHandler(&recorder);
}

} // namespace
