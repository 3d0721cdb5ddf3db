/*
 * Drives sync processes through registration, start, sync pulse and post-run pulse, and reads
 * their answers from the master's mailbox. Group 1 has one master for the whole program, made on
 * first use and shared by the tests, while group 0 is left to the registration test, which needs a
 * group not yet set up. The processes publish their progress in atomics that the test thread
 * polls. A pulse is lost on a thread that is not waiting, so the tests call letItWait before a
 * pulse that must arrive.
 */
#include "ZelGeneral/sync/SyncProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <utility>

#include "Hw/os_shell_tasks.h"
#include "HwTest/ThreadState.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/SyncMails.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneralTest/HeldSleeps.h"
#include "process/ProcessTestSupport.h"

using proctest::localId;

namespace {

// The work clock of the statistics test, in microseconds.
std::atomic<std::uint32_t> g_syncTicks{0};
std::atomic<std::int64_t> g_microseconds{0};

std::uint32_t manualSyncTicks() { return g_syncTicks.load(); }
double manualCounter() { return static_cast<double>(g_microseconds.load()); }

// Processes live to the end of the program: tests make them with new.
class TestSyncProcess : public SyncProcess {
public:
    TestSyncProcess(std::int32_t processId, const char* name, std::int32_t group)
        : SyncProcess(processId, ProcessSetup{TaskPriority{30}, StackSize{16384}, MailboxSize{4}}, name, group, true)
    {
    }

    // Must be called before the process is resumed, so that its thread finds the clocks in place.
    // A counter frequency of 1.0e6 makes one count one microsecond.
    void useManualClocks()
    {
        SyncClocks clocks;
        clocks.ticks = &manualSyncTicks;
        clocks.counter = &manualCounter;
        clocks.counterFrequency = 1.0e6;
        setClocks(clocks);
    }
    // The shell lives as long as the process.
    void usePauses(HeldSleeps& pauses)
    {
        SyncClocks clocks;
        clocks.pauses = &pauses;
        setClocks(clocks);
    }

    void onWaitForStart() override { waitsForStart.fetch_add(1); }
    void onStart() override
    {
        // Stored before started is raised, because letItWait reads the id as soon as a test has
        // seen started.
        threadId.store(OSH_getCurrentThreadId());
        started.store(true);
    }
    void onSync() override
    {
        syncs.fetch_add(1);
        // Keeps the process inside its work, and so away from the pulse wait, until the test
        // clears hold.
        while (hold.load()) {
            OSH_sleep(1);
        }
        // The manual counter moves nowhere else, so a cycle is measured as exactly
        // workMicroseconds. Processes left over from other tests add 0 and do not disturb it.
        g_microseconds.fetch_add(workMicroseconds.load());
    }
    void onPostRunSync() override { postRuns.fetch_add(1); }

    std::atomic<int> waitsForStart{0};
    std::atomic<bool> started{false};
    std::atomic<std::uint32_t> threadId{0};
    std::atomic<int> syncs{0};
    std::atomic<int> postRuns{0};
    std::atomic<bool> hold{false};
    std::atomic<std::int64_t> workMicroseconds{0};
};

// The master of group 1: a process whose mailbox the tests read.
class Master : public ZelProcess {
public:
    explicit Master(std::int32_t processId)
        : ZelProcess(localId(processId), ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{200}},
                     "SyncMaster", nullptr, true)
    {
    }
    void run() override {}
};

// The static is set up once, on the first call. The order matters: the group gets its master first
// and is started after that, so processes of group 1 find it ready. The mailbox has 200 slots
// because processes of earlier tests stay in the group and go on answering pulses.
Master& groupOneMaster()
{
    static Master* const master = [] {
        Master* m = new Master(740);
        SyncProcess::setupSyncGroup(m->getProcessIdent(), 1);
        SyncProcess::startSync(1);
        return m;
    }();
    return *master;
}

// Counts the mails of each sender taken out of the master's mailbox so far.
class MasterMails {
public:
    // Moves all waiting mails into the map and then looks up one pair, so mails of other senders
    // or ids are kept for later questions. The counts are totals since this object was made: a
    // second cycle is seen as 2, not as another 1. A pair never seen gives 0.
    int count(const ProcessIdent& sender, std::int32_t messageId)
    {
        ZelMail mail;
        while (groupOneMaster().tryReceive(mail)) {
            ++m_counts[std::make_pair(mail.getSender(), mail.getMsgId())];
        }
        return m_counts[std::make_pair(sender, messageId)];
    }

private:
    std::map<std::pair<ProcessIdent, std::int32_t>, int> m_counts;
};

class SyncProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        proctest::ensureShell();
        groupOneMaster();
    }
};

// A pulse reaches only waiting threads: a started process that has answered
// everything it was pulsed for has its next pulse's wait alone ahead.
void letItWait(const TestSyncProcess& process)
{
    EXPECT_TRUE(hwtest::waitUntilBlocked(process.threadId.load())) << process.getName().c_str();
}

} // namespace

TEST_F(SyncProcessTest, RegistersOnlyOnceItsGroupIsSetUp)
{
    ASSERT_FALSE(SyncProcess::isSyncGroupSetUp(0)) << "group 0 is this test's own";
    TestSyncProcess* process = new TestSyncProcess(localId(741), "EarlySync", 0);
    // Made with new because the process goes on using the pauses after the test returns.
    HeldSleeps* pauses = new HeldSleeps();
    process->usePauses(*pauses);
    Master* master = new Master(746);
    process->resume();
    // The process is now held in its pause, so the empty mailbox checked below is no matter of
    // timing.
    EXPECT_NE(0u, pauses->nextSleep()) << "it found no group and waits to look again";
    ZelMail mail;
    EXPECT_FALSE(master->tryReceive(mail));

    FailedChecks checks;
    // The group is set up while the process is still held; the release after it lets the process
    // look again and register.
    SyncProcess::setupSyncGroup(master->getProcessIdent(), 0);
    EXPECT_TRUE(checks.empty());
    pauses->release();
    ASSERT_TRUE(master->receiveTimeout(mail, 5000));
    EXPECT_EQ(SyncRegisterMail::kMessageId, mail.getMsgId());
    EXPECT_EQ(process->getProcessIdent(), mail.getSender());

    // Setting up a group a second time is reported. The first set-up gave no report, so the count
    // is 1.
    SyncProcess::setupSyncGroup(process->getProcessIdent(), 0);
    EXPECT_EQ(1u, checks.count());
    // Lets the process through two rounds of waiting for the start; it must not start during them.
    for (int poll = 0; poll < 2; ++poll) {
        EXPECT_NE(0u, pauses->nextSleep()) << "waits for the start";
        pauses->release();
    }
    EXPECT_TRUE(proctest::waitFor([&] { return process->waitsForStart.load() >= 2; }));
    EXPECT_FALSE(process->started.load());
    // The start is given before the pauses are released for good, so the process finds it when it
    // next looks.
    SyncProcess::startSync(0);
    pauses->releaseAll();
    EXPECT_TRUE(proctest::waitFor([&] { return process->started.load(); }));
}

TEST_F(SyncProcessTest, CyclesAnswerEachPulseWithAReadyMail)
{
    TestSyncProcess* first = new TestSyncProcess(localId(742), "SyncA", 1);
    TestSyncProcess* second = new TestSyncProcess(localId(743), "SyncB", 1);
    MasterMails mails;
    const ProcessIdent a = first->getProcessIdent();
    const ProcessIdent b = second->getProcessIdent();
    first->resume();
    second->resume();
    ASSERT_TRUE(proctest::waitFor([&] { return first->started.load() && second->started.load(); }));
    // Needs no waiting: registration comes before the start, so the mail is already there once
    // started is up.
    EXPECT_EQ(1, mails.count(a, SyncRegisterMail::kMessageId));

    // Both processes must be blocked before the pulse, or the one still on its way would miss it
    // and never answer.
    letItWait(*first);
    letItWait(*second);
    SyncProcess::triggerSync(1);
    EXPECT_TRUE(proctest::waitFor([&] { return mails.count(a, SyncReadyMail::kMessageId) == 1; }));
    EXPECT_TRUE(proctest::waitFor([&] { return mails.count(b, SyncReadyMail::kMessageId) == 1; }));
    EXPECT_EQ(0, first->postRuns.load());

    letItWait(*first);
    letItWait(*second);
    SyncProcess::triggerPostRunSync(1);
    EXPECT_TRUE(proctest::waitFor([&] { return mails.count(a, PostRunReadyMail::kMessageId) == 1; }));
    EXPECT_TRUE(proctest::waitFor([&] { return mails.count(b, PostRunReadyMail::kMessageId) == 1; }));
    EXPECT_EQ(1, first->syncs.load());
    EXPECT_EQ(1, second->syncs.load());
}

TEST_F(SyncProcessTest, AProcessStillAtWorkMissesThePulses)
{
    TestSyncProcess* slow = new TestSyncProcess(localId(744), "SlowSync", 1);
    MasterMails mails;
    const ProcessIdent a = slow->getProcessIdent();
    // Set before the process runs, so that its first sync is certain to stay in the loop.
    slow->hold.store(true);
    slow->resume();
    ASSERT_TRUE(proctest::waitFor([&] { return slow->started.load(); }));
    letItWait(*slow);
    SyncProcess::triggerSync(1);
    // From here the process is known to be inside onSync, so the two pulses below find it at work.
    ASSERT_TRUE(proctest::waitFor([&] { return slow->syncs.load() == 1; }));

    SyncProcess::triggerPostRunSync(1);
    SyncProcess::triggerSync(1);
    slow->hold.store(false);
    EXPECT_TRUE(proctest::waitFor([&] { return mails.count(a, SyncReadyMail::kMessageId) == 1; }));
    letItWait(*slow);
    EXPECT_EQ(0, slow->postRuns.load()) << "the post-run pulse came while it worked";

    SyncProcess::triggerPostRunSync(1);
    EXPECT_TRUE(proctest::waitFor([&] { return slow->postRuns.load() == 1; }));
    // The sync pulse sent during the work was lost as well and is not made up for later: it would
    // have made this 2.
    EXPECT_EQ(1, slow->syncs.load());
}

TEST_F(SyncProcessTest, StatisticsAverageAndMaximumAfterWarmUp)
{
    TestSyncProcess* process = new TestSyncProcess(localId(745), nullptr, 1);
    // Without a name the statistics mutex and the process fall back to different default names.
    EXPECT_STREQ("SyncProcess", process->getStatisticsMutexName());
    EXPECT_STREQ("NoName", process->getName().c_str());
    process->useManualClocks();
    process->workMicroseconds.store(100);
    MasterMails mails;
    const ProcessIdent a = process->getProcessIdent();
    process->resume();
    ASSERT_TRUE(proctest::waitFor([&] { return process->started.load(); }));

    // The average starts at 0 and moves a tenth of the way to each new time. With 100 microseconds
    // of work it goes to 0 + 100 / 10 = 10, then to 10 + 90 / 10 = 19.
    const double expected[] = {10.0, 19.0};
    for (int cycle = 0; cycle < 2; ++cycle) {
        letItWait(*process);
        SyncProcess::triggerSync(1);
        ASSERT_TRUE(proctest::waitFor([&] { return mails.count(a, SyncReadyMail::kMessageId) == cycle + 1; }));
        EXPECT_DOUBLE_EQ(expected[cycle], process->getAverageSyncTime());
        EXPECT_EQ(100u, process->getLastSyncTime());
        letItWait(*process);
        SyncProcess::triggerPostRunSync(1);
        ASSERT_TRUE(proctest::waitFor([&] { return mails.count(a, PostRunReadyMail::kMessageId) == cycle + 1; }));
    }
    // Two cycles of 100 microseconds were measured, but g_syncTicks still stands at 0, so the
    // maximum has not taken them in.
    EXPECT_EQ(0u, process->getMaxSyncTime()) << "still warming up";

    process->workMicroseconds.store(3000);
    // One tick past the warm-up time, so that the cycles below count for the maximum.
    g_syncTicks.store(SyncProcess::kWarmUpMs + 1);
    // Goes on from cycle 2 because the mail counts are totals: the third ready mail makes 3, the
    // fourth 4.
    for (int cycle = 2; cycle < 4; ++cycle) {
        letItWait(*process);
        SyncProcess::triggerSync(1);
        ASSERT_TRUE(proctest::waitFor([&] { return mails.count(a, SyncReadyMail::kMessageId) == cycle + 1; }));
        letItWait(*process);
        SyncProcess::triggerPostRunSync(1);
        ASSERT_TRUE(proctest::waitFor([&] { return mails.count(a, PostRunReadyMail::kMessageId) == cycle + 1; }));
    }
    EXPECT_EQ(3000u, process->getMaxSyncTime());
    // The manual counter stands still during post-run work, so its time is 0.
    EXPECT_EQ(0u, process->getMaxPostRunTime());
}
