/*
 * Checks a worker thread that runs one job at a time and reports a finished one to a dispatcher as
 * a completion event with the job as its token. execute does not wait for the job, so the tests
 * watch the dispatcher's count, isBusy or the job's run count before they read results. The worker
 * is free again by the time it reports, which lets a completion handler give it the next job. The
 * remaining tests cover a null job, a throwing job, destruction, and workers with and without a
 * process number.
 */
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/thread/ZelWorkerThread.h"

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "thread/ThreadTestSupport.h"

using threadtest::Gate;
using threadtest::Job;
using threadtest::waitFor;
using zel::thread::ZelWorkerThread;

namespace {

class ZelWorkerThreadTest : public ::testing::Test {
protected:
    ZelWorkerThreadTest() : worker(ProcessSetup{TaskPriority{5}, StackSize{0x10000}}, "TestWorker", true)
    {
        worker.start();
    }

    threadtest::Shell shell;
    // Declared before the worker, so it is destroyed after it and can take reports to the end.
    threadtest::RecordingDispatcher dispatcher;
    ZelWorkerThread worker;
};

TEST_F(ZelWorkerThreadTest, RunsTheJobOnItsThreadAndReportsCompletion)
{
    std::atomic<bool> onWorker{false};
    Job job([&] { onWorker = worker.isCurrentThread(); });
    worker.execute(&job, &dispatcher);
    ASSERT_TRUE(waitFor([&] { return dispatcher.count() == 1; }));
    EXPECT_TRUE(onWorker);
    EXPECT_FALSE(worker.isCurrentThread());
    EXPECT_EQ(std::vector<const void*>{&job}, dispatcher.tokens());
    // No wait here: the worker must already be free when the completion is reported.
    EXPECT_FALSE(worker.isBusy());
    EXPECT_STREQ("TestWorker", worker.getName().c_str());
}

TEST_F(ZelWorkerThreadTest, BusyWorkerRefusesASecondJobUntilTheFirstHasRun)
{
    Gate gate;
    Job blocked([&] { gate.pass(); });
    Job next;
    worker.execute(&blocked, &dispatcher);
    EXPECT_TRUE(worker.isBusy());
    EXPECT_EQ("I'm busy",
              failuretest::thrownMessage<zel::exception::IllegalStateException>(
                  [&] { worker.execute(&next, &dispatcher); })) << "a busy worker took a second job";
    gate.open();
    ASSERT_TRUE(waitFor([&] { return !worker.isBusy(); }));
    // Without a dispatcher the job runs but nothing is reported, so the count stays at 1.
    worker.execute(&next, nullptr);
    ASSERT_TRUE(waitFor([&] { return next.runs == 1; }));
    EXPECT_EQ(1, blocked.runs);
    ASSERT_TRUE(waitFor([&] { return !worker.isBusy(); }));
    EXPECT_EQ(1u, dispatcher.count());
}

TEST_F(ZelWorkerThreadTest, NullJobIsRefusedAndTheWorkerStaysFree)
{
    EXPECT_THROW(worker.execute(nullptr, &dispatcher), zel::assert::AssertNotNullFailure);
    EXPECT_FALSE(worker.isBusy());
}

TEST_F(ZelWorkerThreadTest, CompletionHandlerMayHandTheNextJobToTheSameWorker)
{
    Job first;
    Job second;
    dispatcher.hook = [&](const zel::events::CompletionEvent* completion) {
        // Reacts to the first job only; without the token check the second job's completion would
        // hand it over again and again.
        if (completion != nullptr && completion->getToken() == &first) {
            worker.execute(&second, &dispatcher);
        }
    };
    worker.execute(&first, &dispatcher);
    ASSERT_TRUE(waitFor([&] { return dispatcher.count() == 2; }));
    EXPECT_EQ((std::vector<const void*>{&first, &second}), dispatcher.tokens());
}

TEST_F(ZelWorkerThreadTest, ThrowingJobIsReportedAndTheWorkerGoesOn)
{
    FailedChecks checks;
    Job throwing([] { throw zel::exception::IllegalStateException(__FILE__, __LINE__, "broken"); });
    worker.execute(&throwing, &dispatcher);
    ASSERT_TRUE(waitFor([&] { return dispatcher.count() == 1; }));
    // A throwing job counts as one failed check and still gets its completion event; the worker
    // then takes the next job.
    EXPECT_EQ(1u, checks.count());
    ASSERT_TRUE(waitFor([&] { return !worker.isBusy(); }));
    Job after;
    worker.execute(&after, &dispatcher);
    ASSERT_TRUE(waitFor([&] { return dispatcher.count() == 2; }));
    EXPECT_EQ(1, after.runs);
}

TEST(ZelWorkerThreadLifeTest, HeldWorkerIsNeverCurrentAndIsJoinedWhenDestroyed)
{
    threadtest::ensureShell();
    Job job;
    {
        // No process number and no name are given: the worker answers with kNoProcess, has no
        // mailbox and is called NoName.
        ZelWorkerThread held(ProcessSetup{TaskPriority{5}, StackSize{0x10000}}, nullptr, true);
        EXPECT_FALSE(held.isCurrentThread());
        EXPECT_STREQ("NoName", held.getName().c_str());
        EXPECT_EQ(ProcessIdent::kNoProcess, held.getProcessIdent().getProcessId());
        EXPECT_EQ(nullptr, held.getMailbox());
        held.setPriority(TaskPriority{7});
        EXPECT_EQ(7, held.getPriority());
        // The worker was never started; its destructor must let the job run before it returns.
        held.execute(&job, nullptr);
    }
    // The job handed over before the end still ran.
    EXPECT_EQ(1, job.runs);
}

TEST(ZelWorkerThreadLifeTest, DestroyedByItsOwnJobItIsAFailedCheckAndTheLoopGoesOn)
{
    threadtest::ensureShell();
    FailedChecks checks;
    auto* worker = new ZelWorkerThread(ProcessSetup{TaskPriority{5}, StackSize{0x10000}}, "Own", true);
    worker->start();
    // The job deletes the worker it runs on. This yields one failed check from
    // ZelWorkerThread.cpp, and the job is still counted as run.
    Job ownEnd([&] { delete worker; });
    worker->execute(&ownEnd, nullptr);
    ASSERT_TRUE(waitFor([&] { return ownEnd.runs == 1; }));
    EXPECT_EQ(1u, checks.count("ZelWorkerThread.cpp@"));
}

TEST(ZelWorkerThreadLifeTest, WorkerWithProcessIdHasItsIdentityAndMailbox)
{
    threadtest::ensureShell();
    ZelWorkerThread worker(7301, 2, ProcessSetup{TaskPriority{5}, StackSize{0x10000}, MailboxSize{10}}, "IdentWorker",
                           true);
    EXPECT_EQ(7301, worker.getProcessIdent().getProcessId());
    EXPECT_EQ(2, worker.getProcessIdent().getInstance());
    // No module was given, so the index equals that of a default ProcessIdent.
    EXPECT_EQ(ProcessIdent().getModuleIndex(), worker.getProcessIdent().getModuleIndex());
    EXPECT_NE(nullptr, worker.getMailbox());
}

} // namespace
