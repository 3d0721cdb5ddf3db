/*
 * Runs jobs on a thread that takes one at a time and checks what callers may do meanwhile. The
 * fixture starts the thread; a test hands over a job with execute, which refuses while another is
 * unfinished, and waitUntilIdle brings the test back in step before it reads what the job wrote.
 * Further tests cover the mailbox, which only the thread itself may read, and the ways a thread
 * can end: by destruction, by a throwing job, or by a job that deletes it.
 */
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/thread/LightWeightThread.h"

#include <gtest/gtest.h>

#include "thread/ThreadTestSupport.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/ZelMail.h"

using threadtest::Gate;
using threadtest::Job;
using threadtest::waitFor;
using zel::thread::LightWeightThread;

namespace {

class LightWeightThreadTest : public ::testing::Test {
protected:
    LightWeightThreadTest() : thread("LwTest", ProcessSetup{TaskPriority{10}, StackSize{0x8000}, MailboxSize{5}}, true)
    {
        thread.start();
    }

    // Declared before the thread, so it is set up first and outlives it.
    threadtest::Shell shell;
    LightWeightThread thread;
};

TEST_F(LightWeightThreadTest, RunsJobsOneAtATime)
{
    Gate gate;
    std::atomic<bool> onThread{false};
    // The job stays at the gate, which keeps the thread busy for the checks that follow until
    // gate.open().
    Job blocked([&] {
        onThread = thread.isCurrentThread();
        gate.pass();
    });
    thread.execute(&blocked);
    EXPECT_TRUE(thread.isBusy());
    Job next;
    EXPECT_EQ("I'm busy",
              failuretest::thrownMessage<zel::exception::IllegalStateException>([&] { thread.execute(&next); }))
        << "a busy thread took a second job";
    gate.open();
    EXPECT_TRUE(thread.waitUntilIdle());
    EXPECT_FALSE(thread.isBusy());
    EXPECT_EQ(1, blocked.runs);
    EXPECT_TRUE(onThread);
    EXPECT_FALSE(thread.isCurrentThread());

    thread.execute(&next);
    EXPECT_TRUE(thread.waitUntilIdle());
    EXPECT_EQ(1, next.runs);
    // Waiting on a thread that is already idle returns true as well.
    EXPECT_TRUE(thread.waitUntilIdle());
    EXPECT_THROW(thread.execute(nullptr), zel::assert::AssertNotNullFailure);
}

TEST_F(LightWeightThreadTest, WaitUntilIdleOnTheThreadItselfAnswersFalse)
{
    std::atomic<int> answer{-1};
    // Waiting for itself could never end, so the call answers false. An answer of -1 would mean
    // that the job never stored one.
    Job job([&] { answer = thread.waitUntilIdle() ? 1 : 0; });
    thread.execute(&job);
    EXPECT_TRUE(thread.waitUntilIdle());
    EXPECT_EQ(0, answer);
}

// The program's thread exception policy catches nothing: an exception that
// leaves a job ends the program, as it does on any other task.
TEST(LightWeightThreadDeathTest, ThrowingJobEndsTheProgram)
{
    // This style runs the statement in a freshly started copy of the test program, since forking a
    // process that has threads is unreliable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            threadtest::ensureShell();
            LightWeightThread thread("LwThrows", ProcessSetup{TaskPriority{10}, StackSize{0x8000}, MailboxSize{2}},
                                     true);
            thread.start();
            Job throwing([] { throw zel::exception::IllegalStateException(__FILE__, __LINE__, "broken job"); });
            thread.execute(&throwing);
            // A thread that lived on would let the statement end: no death.
            waitFor([] { return false; });
        },
        "broken job");
}

TEST_F(LightWeightThreadTest, OnlyTheThreadReadsItsMailbox)
{
    ZelMail mail;
    EXPECT_EQ("Only this thread may read messages.",
              failuretest::thrownMessage<zel::exception::IllegalStateException>([&] { thread.readMessage(mail, 0); }))
        << "another thread read the mailbox";

    std::vector<std::int32_t> read;
    std::atomic<bool> emptyAtOnce{false};
    Job reader([&] {
        ZelMail taken;
        emptyAtOnce = !thread.readMessage(taken, 0);
        // The mails are posted after this job has begun, so the read with -1 must wait for one
        // instead of polling as 0 does.
        for (std::int32_t timeout : {-1, 5000}) {
            if (thread.readMessage(taken, timeout)) {
                read.push_back(taken.getLong());
            }
        }
    });
    thread.execute(&reader);
    // Posting earlier could let the polling read take 11.
    ASSERT_TRUE(waitFor([&] { return emptyAtOnce.load(); }));
    for (std::int32_t value : {11, 12}) {
        ZelMail posted;
        posted.putLong(value);
        thread.postMessage(posted);
    }
    EXPECT_TRUE(thread.waitUntilIdle());
    EXPECT_EQ((std::vector<std::int32_t>{11, 12}), read);
}

TEST(LightWeightThreadLifeTest, LockNameAndHeldThreadIsJoinedWhenDestroyed)
{
    threadtest::ensureShell();
    Job job;
    {
        // Never started here, yet its destructor must let the job run before it returns: runs is
        // read as 1 right after the scope. The empty name yields the default lock name.
        LightWeightThread held("", ProcessSetup{TaskPriority{10}, StackSize{0x8000}, MailboxSize{2}}, true);
        EXPECT_STREQ("LightWeightThreadImpl", held.getLockName());
        EXPECT_FALSE(held.isCurrentThread());
        held.setPriority(TaskPriority{12});
        EXPECT_EQ(12, held.getPriority());
        held.execute(&job);
    }
    EXPECT_EQ(1, job.runs);
    LightWeightThread named("Named", ProcessSetup{TaskPriority{10}, StackSize{0x8000}, MailboxSize{2}}, true);
    EXPECT_STREQ("Named", named.getLockName());
    EXPECT_STREQ("Named", named.getName().c_str());
}

TEST(LightWeightThreadLifeTest, DestroyedByItsOwnJobItIsAFailedCheckAndTheLoopGoesOn)
{
    threadtest::ensureShell();
    FailedChecks checks;
    auto* thread =
        new LightWeightThread("Own", ProcessSetup{TaskPriority{10}, StackSize{0x8000}, MailboxSize{2}}, true);
    thread->start();
    // Deletes the thread object from the very thread it stands for. That counts as one failed
    // check, and the job still comes to its end.
    Job ownEnd([&] { delete thread; });
    thread->execute(&ownEnd);
    ASSERT_TRUE(waitFor([&] { return ownEnd.runs == 1; }));
    EXPECT_EQ(1u, checks.count("LightWeightThread.cpp@"));
}

} // namespace
