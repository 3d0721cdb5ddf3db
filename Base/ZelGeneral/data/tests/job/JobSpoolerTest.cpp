/*
 * Submits jobs to a spooler that starts them on pool threads by priority, and checks the calls its
 * listeners get for completion, time-out and cancelling. Spooler steps and listener calls run on
 * the thread of an event service, so the tests poll for results with waitFor. A gate holds a job
 * on its pool thread for as long as a test needs it running, and timers fire only by hand. Later
 * tests cover a context that drops events, destruction during a completion, and events handed over
 * together with a completion.
 */
#include "ZelGeneral/job/JobSpooler.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/thread/CompletionEvent.h"
#include "ZelGeneral/thread/IThread.h"
#include "ZelGeneral/thread/WorkerThreadPool.h"
#include "ZelGeneralTest/HeldSleeps.h"
#include "activecxt/ContextTestSupport.h"
#include "event/RemoteTestSupport.h"
#include "support/ManualTimerService.h"
#include "thread/ThreadTestSupport.h"

using remotetest::PumpService;
using threadtest::Gate;
using threadtest::Job;
using threadtest::waitFor;
using zel::job::JobSpooler;

namespace {

// Turns each call into a text, so that order and arguments can be compared in one list. The calls
// come from the context's thread while the test reads from its own, hence the lock and the copy
// that calls() returns.
class JobRecordingListener : public zel::job::IJobListener {
public:
    void jobCompleted(std::int32_t jobId) override { add("completed " + std::to_string(jobId)); }
    void jobTimedOut(std::int32_t jobId, bool running) override
    {
        add("timed out " + std::to_string(jobId) + (running ? " running" : " waiting"));
    }
    void jobCancelled(std::int32_t jobId) override { add("cancelled " + std::to_string(jobId)); }

    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // Public, so that NumberRecorder can put events into the same sequence as the listener calls.
    void add(const std::string& call)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

// The spooler may run one job at a time, though the pool has a second thread; one held job
// therefore keeps all later ones waiting. It is declared last and so destroyed first, while the
// service, timers, pool and id generator it points to still exist.
class JobSpoolerTest : public ::testing::Test {
protected:
    JobSpoolerTest() : timers(events), pool(2, 1, "SpoolTest"), spooler(&events, &timers, &pool, &ids, 1, 0) {}
    // A test that ends early may leave a job standing at the gate. It is opened before the members
    // go, as that job would otherwise keep its pool thread busy.
    ~JobSpoolerTest() override { gate.open(); }
    // A handler's exception on the context's thread is a fault of the spooler.
    void TearDown() override { EXPECT_EQ(std::vector<std::string>{}, events.failures()); }

    std::string id(std::int32_t jobId) { return std::to_string(jobId); }

    // A job that records its name when it runs.
    std::shared_ptr<Job> named(const std::string& name)
    {
        return std::make_shared<Job>([this, name] {
            std::lock_guard<std::mutex> lock(ranMutex);
            ran.push_back(name);
        });
    }
    std::vector<std::string> ranJobs()
    {
        std::lock_guard<std::mutex> lock(ranMutex);
        return ran;
    }

    threadtest::Shell shell;
    Gate gate;
    PumpService events;
    ManualTimerService timers;
    zel::thread::WorkerThreadPool pool;
    zel::job::SystemJobIdGenerator ids;
    std::shared_ptr<JobRecordingListener> listener = std::make_shared<JobRecordingListener>();
    std::mutex ranMutex;
    std::vector<std::string> ran;
    JobSpooler spooler;
};

TEST_F(JobSpoolerTest, JobsStartByPriorityThenInSubmissionOrder)
{
    // Takes the only running place, so that the jobs after it pile up and have to be ordered.
    const auto blocker = std::make_shared<Job>([this] { gate.pass(); });
    const std::int32_t first = spooler.submit(blocker, 0, 9, listener);
    ASSERT_TRUE(waitFor([&] { return pool.getCheckedOutCount() == 1; }));
    const std::int32_t low = spooler.submit(named("low"), 0, 1, listener);
    const std::int32_t highA = spooler.submit(named("highA"), 0, 5, listener);
    const std::int32_t highB = spooler.submit(named("highB"), 0, 5, listener);
    // Once the context is idle it has dealt with all submissions; only then does an empty list
    // prove that the jobs wait.
    ASSERT_TRUE(waitFor([&] { return events.isIdle(); }));
    EXPECT_TRUE(ranJobs().empty());
    gate.open();
    ASSERT_TRUE(waitFor([&] { return listener->calls().size() == 4; }));
    // Priority 5 goes before 1 although "low" was submitted first; the two jobs with 5 keep their
    // order.
    EXPECT_EQ((std::vector<std::string>{"highA", "highB", "low"}), ranJobs());
    EXPECT_EQ((std::vector<std::string>{"completed " + id(first), "completed " + id(highA), "completed " + id(highB),
                                        "completed " + id(low)}),
              listener->calls());
    // A time-out of 0 means none, so no timer was started.
    EXPECT_EQ(0u, timers.count());
    ASSERT_TRUE(waitFor([&] { return pool.getCheckedOutCount() == 0; }));
}

// Enough waiting jobs that the order comes from the heap, not from luck.
TEST_F(JobSpoolerTest, ManyWaitingJobsStartByPriorityThenInSubmissionOrder)
{
    const auto blocker = std::make_shared<Job>([this] { gate.pass(); });
    spooler.submit(blocker, 0, 9, listener);
    ASSERT_TRUE(waitFor([&] { return pool.getCheckedOutCount() == 1; }));
    std::vector<std::pair<std::int32_t, std::string>> expected;
    for (int i = 0; i < 40; ++i) {
        // Gives 0, 2, 4, 1, 3 over and over, so each of the five priorities has eight jobs, spread
        // over the whole sequence.
        const std::int32_t priority = (i * 7) % 5;
        const std::string name = "job" + std::to_string(i);
        spooler.submit(named(name), 0, priority, listener);
        // Negated, so that the ascending sort puts the highest priority first.
        expected.emplace_back(-priority, name);
    }
    // Must be a stable sort: it keeps jobs of equal priority in submission order. The expected
    // order starts with job2, job7 and job12, all of priority 4.
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> order;
    for (const auto& job : expected) {
        order.push_back(job.second);
    }
    ASSERT_TRUE(waitFor([&] { return events.isIdle(); }));
    gate.open();
    // The 40 named jobs and the blocker.
    ASSERT_TRUE(waitFor([&] { return listener->calls().size() == 41; }));
    EXPECT_EQ(order, ranJobs());
}

TEST_F(JobSpoolerTest, OnlyWaitingJobsCanBeCancelled)
{
    // Both jobs get the same priority, so the first one submitted takes the running place.
    const std::int32_t running = spooler.submit(std::make_shared<Job>([this] { gate.pass(); }), 0, listener);
    const std::int32_t waiting = spooler.submit(named("waiting"), 0, listener);
    EXPECT_TRUE(spooler.cancel(waiting));
    // The first cancel removed the job, so its id is as unknown now as 123456 below.
    EXPECT_FALSE(spooler.cancel(waiting));
    EXPECT_FALSE(spooler.cancel(running));
    EXPECT_FALSE(spooler.cancel(123456));
    // Needs no polling: called from outside the context's thread, cancel() returns after the step
    // has run there, listener call included.
    EXPECT_EQ(std::vector<std::string>{"cancelled " + id(waiting)}, listener->calls());
    gate.open();
    ASSERT_TRUE(waitFor([&] { return listener->calls().size() == 2; }));
    EXPECT_EQ("completed " + id(running), listener->calls()[1]);
    EXPECT_TRUE(ranJobs().empty());
}

TEST_F(JobSpoolerTest, CancelOnTheContextThreadDoesNotWait)
{
    const std::int32_t running = spooler.submit(std::make_shared<Job>([this] { gate.pass(); }), 0, listener);
    const std::int32_t waiting = spooler.submit(named("waiting"), 0, listener);
    // -1 stands for no answer yet; the cancel sets 0 or 1.
    std::atomic<int> answer{-1};
    // Here the cancel runs on the very thread that handles the spooler's steps. Waiting for a step
    // of its own would block that thread for good, so it has to do the work directly.
    events.runOnPump([&] { answer = spooler.cancel(waiting) ? 1 : 0; });
    ASSERT_TRUE(waitFor([&] { return answer.load() != -1; }));
    EXPECT_EQ(1, answer);
    gate.open();
    ASSERT_TRUE(waitFor([&] { return listener->calls().size() == 2; }));
    EXPECT_EQ("completed " + id(running), listener->calls()[1]);
}

TEST_F(JobSpoolerTest, TimeOutsRemoveWaitingJobsAndOnlyReportRunningOnes)
{
    const std::int32_t running = spooler.submit(std::make_shared<Job>([this] { gate.pass(); }), 500, listener);
    const std::int32_t waiting = spooler.submit(named("waiting"), 300, listener);
    ASSERT_TRUE(waitFor([&] { return timers.count() == 2; }));
    // The timers stand in submission order: index 0 belongs to the running job, index 1 to the
    // waiting one.
    EXPECT_EQ((std::vector<std::int32_t>{500, 300}), timers.periods());
    // The waiting job's timer goes first, which fixes the order of the two reports below.
    timers.fire(1);
    timers.fire(0);
    ASSERT_TRUE(waitFor([&] { return listener->calls().size() == 2; }));
    EXPECT_EQ(
        (std::vector<std::string>{"timed out " + id(waiting) + " waiting", "timed out " + id(running) + " running"}),
        listener->calls());
    gate.open();
    ASSERT_TRUE(waitFor([&] { return listener->calls().size() == 3; }));
    // A time-out does not stop a running job, so its listener hears of the job twice: first the
    // time-out, then the completion.
    EXPECT_EQ("completed " + id(running), listener->calls()[2]);
    // The timed-out job had left the queue, so the freed place does not start it.
    EXPECT_TRUE(ranJobs().empty());
}

TEST_F(JobSpoolerTest, SecondSpoolerOnTheSameServiceIgnoresForeignTimeOuts)
{
    const auto otherListener = std::make_shared<JobRecordingListener>();
    // Shares the service, timers, pool and ids with the fixture's spooler, but has its own running
    // place and queue.
    JobSpooler other(&events, &timers, &pool, &ids, 1, 0);
    spooler.submit(std::make_shared<Job>([this] { gate.pass(); }), 0, listener);
    const std::int32_t waiting = spooler.submit(named("mine"), 200, listener);
    ASSERT_TRUE(waitFor([&] { return timers.count() == 1; }));
    other.submit(named("theirs"), 0, otherListener);
    // The time-out travels through the shared service, so the spooler that does not own the job
    // can see it too and must leave it alone.
    timers.fire(0);
    ASSERT_TRUE(waitFor([&] { return otherListener->calls().size() == 1; }));
    ASSERT_TRUE(waitFor([&] { return !listener->calls().empty(); }));
    EXPECT_EQ("timed out " + id(waiting) + " waiting", listener->calls()[0]);
    // "theirs" ran on the pool's second thread while the first was held at the gate.
    EXPECT_EQ(std::vector<std::string>{"theirs"}, ranJobs());
    gate.open();
    ASSERT_TRUE(waitFor([&] { return listener->calls().size() == 2; }));
}

TEST_F(JobSpoolerTest, WaitingJobStartsWhenAnotherUserGivesAThreadBack)
{
    zel::thread::WorkerThreadPool small(1, 1, "SpoolSmall");
    // Takes the pool's only thread. The spooler below may run two jobs, so what holds its job back
    // is the pool and not its own limit.
    zel::thread::IWorkerThread* borrowed = small.checkOut();
    JobSpooler starved(&events, &timers, &small, &ids, 2, 0);
    starved.submit(named("late"), 0, listener);
    ASSERT_TRUE(waitFor([&] { return events.isIdle(); }));
    EXPECT_TRUE(ranJobs().empty());
    // Nothing else is submitted, so the returned thread alone must make the spooler try again.
    small.checkIn(borrowed);
    ASSERT_TRUE(waitFor([&] { return listener->calls().size() == 1; }));
    EXPECT_EQ(std::vector<std::string>{"late"}, ranJobs());
}

TEST_F(JobSpoolerTest, MissingArgumentsAreRefused)
{
    // The service and the id generator are checked on construction, the job and its listener on
    // each submit.
    EXPECT_THROW(JobSpooler(nullptr, &timers, &pool, &ids, 1, 0), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(JobSpooler(&events, &timers, &pool, nullptr, 1, 0), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(spooler.submit(nullptr, 0, listener), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(spooler.submit(named("x"), 0, nullptr), zel::assert::AssertNotNullFailure);
}

// A context that has stopped: what is dispatched to it is let go unhandled.
class StoppedEventService : public zel::events::IEventService {
public:
    // Drops its reference to the event without handling it. A caller that waits for the step has
    // to notice this, or it would wait forever.
    void dispatch(const boost::intrusive_ptr<zel::events::Event>&) override {}
    zel::thread::IThread* getThread() const override { return const_cast<remotetest::PumpThread*>(&m_thread); }
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>&) override {}
    void addEventHandler(zel::events::IEventHandler*) override {}
    void removeEventHandler(zel::events::IEventHandler*) noexcept override {}

private:
    remotetest::PumpThread m_thread;
};

TEST_F(JobSpoolerTest, CancelReturnsWithIllegalStateWhenTheContextDropsTheStep)
{
    StoppedEventService stopped;
    JobSpooler orphan(&stopped, &timers, &pool, &ids, 1, 0);
    const auto answer = std::make_shared<std::promise<std::string>>();
    std::future<std::string> outcome = answer->get_future();
    // cancel() runs on a thread of its own, so that the test can put a bound on the wait for its
    // answer.
    std::thread caller([&orphan, answer] {
        try {
            answer->set_value(orphan.cancel(1) ? "true" : "false");
        } catch (const zel::exception::IllegalStateException&) {
            answer->set_value("illegal state");
        }
    });
    const bool answered = outcome.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    ASSERT_TRUE(answered) << "cancel still waits";
    // Joined only after the answer is there; joining earlier would hang along with a cancel that
    // does not return.
    caller.join();
    EXPECT_EQ("illegal state", outcome.get());
}

// Holds the completions of the jobs on their way into the context until the
// test lets them go.
class HeldCompletionService : public PumpService {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        // Only completions are held; all other events go straight on, so submitting still works.
        if (dynamic_cast<const zel::events::CompletionEvent*>(event.get()) != nullptr) {
            // Told before the gate, so the test can know that the job's thread stands in dispatch.
            entered.add(1);
            held.pass();
            // Noted before the event goes on to the context, on the thread that the spooler's
            // destructor has to wait for.
            order.add("completion dispatched");
        }
        PumpService::dispatch(event);
    }

    Gate held;
    actxtest::Recorder<int> entered;
    actxtest::Recorder<std::string> order;
};

TEST_F(JobSpoolerTest, DestroyingTheSpoolerWaitsUntilTheCompletionIsInTheContext)
{
    HeldCompletionService service;
    HeldSleeps sleeps;
    // The held sleeps take the place of real pauses, which lets the test see that the destructor
    // pauses and decide when it goes on.
    auto own = std::make_unique<JobSpooler>(&service, &timers, &pool, &ids, 1, 0, &sleeps);
    own->submit(named("job"), 0, listener);
    // The destruction must not begin before the completion is held, or there would be nothing to
    // wait for.
    ASSERT_TRUE(service.entered.waitFor(1));
    std::thread destroyer([&] {
        own.reset();
        service.order.add("spooler destroyed");
    });
    // The job's thread is no longer busy: the destroyer's pause is its wait
    // for the held completion.
    const std::uint32_t pause = sleeps.nextSleep();
    // The completion is let go before the pauses, so that the destroyer can find it done when it
    // looks again.
    service.held.open();
    sleeps.releaseAll();
    destroyer.join();
    // Checked after the join, so that a failure leaves no thread behind; 0 means that no pause was
    // seen.
    EXPECT_NE(0u, pause) << "the destroyer did not wait";
    EXPECT_EQ((std::vector<std::string>{"completion dispatched", "spooler destroyed"}), service.order.values());
}

// Records the numbers of the events on the context's thread, among the
// listener's calls.
class NumberRecorder : public zel::events::IEventHandler {
public:
    explicit NumberRecorder(JobRecordingListener& calls) : m_calls(calls) {}
    bool handle(const zel::events::Event& event) override
    {
        const auto* number = dynamic_cast<const actxtest::NumberEvent*>(&event);
        if (number == nullptr) {
            // False tells the service that this handler did not take the event.
            return false;
        }
        m_calls.add("event " + std::to_string(number->getNumber()));
        return true;
    }

private:
    JobRecordingListener& m_calls;
};

TEST_F(JobSpoolerTest, AnEventHandedOverWithTheCompletionReachesTheContextJustBeforeIt)
{
    NumberRecorder recorder(*listener);
    // The recorder lives on this test's stack, so it is removed again at the end.
    events.addEventHandler(&recorder);
    // Outside a job: at once.
    zel::job::dispatchWithCompletion(&events, actxtest::number(0));
    ASSERT_TRUE(waitFor([&] { return listener->calls().size() == 1; }));
    // Handing over the second event pushes out the first, so "event 1" arrives while the job still
    // stands at the gate, and "event 2" stays back until the job ends.
    const auto job = std::make_shared<Job>([this] {
        zel::job::dispatchWithCompletion(&events, actxtest::number(1));
        zel::job::dispatchWithCompletion(&events, actxtest::number(2));
        gate.pass();
    });
    const std::int32_t jobId = spooler.submit(job, 0, listener);
    // The second sends the first; the second waits for the job's end.
    ASSERT_TRUE(waitFor([&] { return listener->calls().size() == 2; }));
    gate.open();
    ASSERT_TRUE(waitFor([&] { return listener->calls().size() == 4; }));
    EXPECT_EQ((std::vector<std::string>{"event 0", "event 1", "event 2", "completed " + id(jobId)}), listener->calls());
    ASSERT_TRUE(waitFor([&] { return events.isIdle(); }));
    // Compared again once the context is idle: an event delivered twice would now show up as an
    // extra entry.
    EXPECT_EQ((std::vector<std::string>{"event 0", "event 1", "event 2", "completed " + id(jobId)}), listener->calls());
    events.removeEventHandler(&recorder);
}

TEST(SystemJobIdGeneratorTest, HandsOutConsecutiveIdsFromZero)
{
    zel::job::SystemJobIdGenerator own;
    EXPECT_EQ(0, own.nextId());
    EXPECT_EQ(1, own.nextId());
    zel::job::SystemJobIdGenerator* process = zel::job::SystemJobIdGenerator::instance();
    EXPECT_EQ(process, zel::job::SystemJobIdGenerator::instance());
    // Other code in the process may have drawn ids already, so only the step of one is checked and
    // not the start.
    const std::int32_t next = process->nextId();
    EXPECT_EQ(next + 1, process->nextId());
    // This listener is for callers without interest in the outcome; the call only has to return.
    zel::job::dontCareJobListener()->jobCompleted(1);
}

} // namespace
