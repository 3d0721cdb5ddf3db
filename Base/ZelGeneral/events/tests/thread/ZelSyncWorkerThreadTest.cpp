/*
 * Runs jobs on worker threads that belong to a sync process group and checks the calls each job
 * gets. The tests drive the group with pulseUntil, which waits for a condition on the recorded
 * calls, and then compare the first calls with the expected cycle. A job is called again and again
 * until it is cancelled or its thread is destroyed, so isBusy stays true all that time and a
 * second job is refused. One long-lived thread is shared by the tests; those on start-up,
 * destruction and group settings also make their own.
 */
#include "ZelGeneral/thread/ZelSyncWorkerThread.h"

#include <atomic>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/IPostOffice.h"
#include "ZelGeneral/mail/SyncMails.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "process/ProcessTestSupport.h"
#include "thread/SyncTestSupport.h"

namespace {

using proctest::localId;
using synctest::Calls;
using synctest::RecordingJob;
using synctest::SyncGroup;
using synctest::firstCalls;
using synctest::runningCycle;
using zel::thread::ZelSyncWorkerThread;

// A sync process never leaves its group: the tests share one thread of
// group 0, which lives to the end of the program. A first job takes it
// through its start-up hooks, so that the tests find it in the cycle.
ZelSyncWorkerThread& sharedThread()
{
    // Built once, on first use. The pointer is never deleted, so no destructor runs when the
    // program ends.
    static ZelSyncWorkerThread* const thread = [] {
        auto* t =
            new ZelSyncWorkerThread(localId(870), 0, ProcessSetup{TaskPriority{30}, StackSize{16384}, MailboxSize{20}},
                                    "SyncWtShared", SyncGroup::kGroup, true);
        t->start();
        RecordingJob warmUp;
        t->execute(&warmUp);
        EXPECT_TRUE(SyncGroup::instance().pulseUntil([&] { return warmUp.count() >= 4; }));
        // warmUp lives in this scope and the thread would go on calling it, so the job is
        // cancelled before the return.
        t->cancel();
        return t;
    }();
    return *thread;
}

class SyncWorkerThreadTest : public ::testing::Test {
protected:
    SyncWorkerThreadTest() : group(SyncGroup::instance()), thread(sharedThread()) {}
    // Leaves the shared thread free, or execute in the next test would be refused as busy.
    ~SyncWorkerThreadTest() override { thread.cancel(); }

    // Each callback of the job checks that it runs on the thread.
    void watchThread(RecordingJob& job, ZelSyncWorkerThread& on)
    {
        // The hook only raises a flag; the test checks it afterwards on its own thread.
        job.hook = [this, &on](const std::string&) {
            if (!on.isCurrentThread()) {
                offThread.store(true);
            }
        };
    }

    SyncGroup& group;
    ZelSyncWorkerThread& thread;
    std::atomic<bool> offThread{false};
};

TEST_F(SyncWorkerThreadTest, AJobHandedOverWhileTheGroupRunsGetsTheEntriesFirst)
{
    RecordingJob job;
    watchThread(job, thread);
    thread.execute(&job);
    EXPECT_TRUE(thread.isBusy());
    // The first runExecute is the fourth call, so seven calls reach well into the part that
    // repeats.
    ASSERT_TRUE(group.pulseUntil([&] { return job.count() >= 7; }));
    EXPECT_EQ(runningCycle(7), firstCalls(job, 7));
    EXPECT_FALSE(offThread.load());
    EXPECT_FALSE(thread.isCurrentThread());
    EXPECT_TRUE(thread.isBusy()) << "busy until cancelled";
}

// A thread that joins the group after it started, with its job handed over
// before the thread first runs (the order of a context that starts with
// the system): no init-execute hook comes before the start, and still the
// job leaves its init phase for the run phases.
TEST_F(SyncWorkerThreadTest, AThreadJoiningTheRunningGroupTakesItsJobIntoTheRunPhases)
{
    auto late = std::make_unique<ZelSyncWorkerThread>(localId(873), 0,
                                                      ProcessSetup{TaskPriority{30}, StackSize{16384}, MailboxSize{20}},
                                                      "SyncWtLate", SyncGroup::kGroup, true);
    RecordingJob job;
    watchThread(job, *late);
    // Handing over before start() is allowed: the job waits for the thread's first hooks.
    late->execute(&job);
    late->start();
    ASSERT_TRUE(group.pulseUntil([&] { return job.count() >= 7; }));
    EXPECT_EQ(runningCycle(7), firstCalls(job, 7));
    EXPECT_FALSE(offThread.load());
}

TEST_F(SyncWorkerThreadTest, CancelStopsTheJobAndTheNextOneStartsOver)
{
    RecordingJob first;
    thread.execute(&first);
    ASSERT_TRUE(group.pulseUntil([&] { return first.count() >= 4; }));
    thread.cancel();
    EXPECT_FALSE(thread.isBusy());
    // Cancel has returned, so this number must stand. The second job's five calls prove that the
    // group went on while the first job got none.
    const std::size_t called = first.count();

    RecordingJob second;
    thread.execute(&second);
    ASSERT_TRUE(group.pulseUntil([&] { return second.count() >= 5; }));
    EXPECT_EQ(runningCycle(5), firstCalls(second, 5));
    EXPECT_EQ(called, first.count());
}

TEST_F(SyncWorkerThreadTest, ASecondJobIsRefusedUntilTheFirstIsCancelled)
{
    RecordingJob first;
    RecordingJob second;
    thread.execute(&first);
    try {
        thread.execute(&second);
        FAIL() << "a busy thread took a second job";
    } catch (const zel::exception::IllegalStateException& e) {
        EXPECT_EQ("I'm busy", e.getMessage());
    }
    EXPECT_EQ(0u, first.count()) << "refused before the first job was called";
    // The null check comes before the busy check: the thread still holds the first job here.
    EXPECT_THROW(thread.execute(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_TRUE(thread.isBusy());

    thread.cancel();
    EXPECT_FALSE(thread.isBusy());
    thread.execute(&second);
    ASSERT_TRUE(group.pulseUntil([&] { return second.count() >= 1; }));
    EXPECT_EQ(0u, first.count());
}

TEST_F(SyncWorkerThreadTest, ACallbackMayCancelAndHandOverOnTheSyncThread)
{
    RecordingJob first;
    RecordingJob second;
    // Cancel and execute are called from inside the job's own callback. The first job ends with
    // that call, its fourth, and the second starts over with its own initEntry.
    first.hook = [&](const std::string& call) {
        if (call == "runExecute") {
            thread.cancel();
            thread.execute(&second);
        }
    };
    thread.execute(&first);
    ASSERT_TRUE(group.pulseUntil([&] { return second.count() >= 4; }));
    EXPECT_EQ(runningCycle(4), first.calls());
    EXPECT_EQ(runningCycle(4), firstCalls(second, 4));
    EXPECT_TRUE(thread.isBusy());
}

TEST_F(SyncWorkerThreadTest, AJobCancelledBeforeTheFirstHookIsNeverCalled)
{
    auto early = std::make_unique<ZelSyncWorkerThread>(
        localId(871), 0, ProcessSetup{TaskPriority{30}, StackSize{16384}, MailboxSize{20}}, "SyncWtEarly",
        SyncGroup::kGroup, true);
    EXPECT_FALSE(early->isCurrentThread());
    RecordingJob never;
    // Handed over and withdrawn before the thread starts, so the first hooks must find no job.
    early->execute(&never);
    early->cancel();
    EXPECT_FALSE(early->isBusy());

    early->start();
    RecordingJob job;
    watchThread(job, *early);
    early->execute(&job);
    ASSERT_TRUE(group.pulseUntil([&] { return job.count() >= 4; }));
    EXPECT_EQ(runningCycle(4), firstCalls(job, 4));
    EXPECT_FALSE(offThread.load());
    EXPECT_EQ(0u, never.count());

    // Destroyed, the thread cancels its job and its process cycles on.
    early.reset();
    const std::size_t called = job.count();
    // Four calls on the shared thread prove that the group still cycles; only then does an
    // unchanged count show that the destroyed thread's job gets no more calls.
    RecordingJob witness;
    thread.execute(&witness);
    ASSERT_TRUE(group.pulseUntil([&] { return witness.count() >= 4; }));
    EXPECT_EQ(called, job.count());
}

TEST_F(SyncWorkerThreadTest, CycleTimeIsThatOfTheThreadsOwnGroup)
{
    // Cycle times belong to the group, not to the thread. Both are saved here and put back below
    // because other tests run in group 0.
    const std::int32_t before[] = {SyncProcess::getCycleTime(0), SyncProcess::getCycleTime(1)};
    SyncProcess::setCycleTime(20, 0);
    SyncProcess::setCycleTime(35, 1);
    ZelSyncWorkerThread groupOne(localId(872), 0, ProcessSetup{TaskPriority{12}, StackSize{16384}, MailboxSize{4}},
                                 "SyncWtGroupOne", 1, true);
    // This thread is in group 1 and gives 35; the shared one is in group 0 and gives 20.
    EXPECT_EQ(35, groupOne.getCycleTime());
    EXPECT_EQ(20, thread.getCycleTime());
    SyncProcess::setCycleTime(before[0], 0);
    SyncProcess::setCycleTime(before[1], 1);

    EXPECT_STREQ("SyncWtGroupOne", groupOne.getName().c_str());
    EXPECT_EQ(12, groupOne.getPriority());
    groupOne.setPriority(TaskPriority{14});
    EXPECT_EQ(14, groupOne.getPriority());

    zel::mail::IPostOffice* office = groupOne.getPostOffice();
    ASSERT_NE(nullptr, office);
    // The thread was never started, so the mail waits in its office until the test fetches it. It
    // comes back with the thread's process number 872 as sender, though none was given.
    ASSERT_TRUE(office->trySend(SyncReadyMail()));
    ZelMail mail;
    ASSERT_TRUE(office->receiveTimeout(mail, 5000));
    EXPECT_EQ(SyncReadyMail::kMessageId, mail.getMsgId());
    EXPECT_EQ(872, mail.getSender().getProcessId());
}

} // namespace
