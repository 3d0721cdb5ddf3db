/*
 * Runs real processes on the shell and checks their registration, their mails and what becomes of
 * an exception that leaves their work. TestProcess does one chosen piece of work on its own thread
 * and publishes its progress in atomics, which the test thread polls through proctest::waitFor.
 * IdleProcess stands in as sender, receiver or subscriber. Since processes are never deleted,
 * their list entries and subscriptions outlast the test that made them; the tests therefore use
 * different process ids, and the two broadcast tests different message ids.
 */
#include "ZelGeneral/process/ZelProcessBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_tasks.h"
#include "RecordingHandler.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/exception/IExceptionHandler.h"
#include "ZelGeneral/exception/SafetyActuationConfiguration.h"
#include "ZelGeneral/mail/SyncMails.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneralTest/HeldSleeps.h"
#include "process/ProcessTestSupport.h"

using proctest::localId;
using zel::exception::SafetyActuationConfiguration;

namespace {

// With this configuration an exception from run goes to the handler and afterRun follows. With the
// next one the thread ends when run returns, and an escaped exception ends the program.
const SafetyActuationConfiguration kProcessCatching(true, true);
const SafetyActuationConfiguration kProcessNotCatching(false, false);

// ThrowOther throws an int, which is no std::exception, so it has to arrive at the handler
// overload that takes the thread alone.
enum class Work { Return, ThrowStd, ThrowOther };

// Processes live to the end of the program, as in the system: tests make
// them with new and never delete them.
class TestProcess : public ZelProcessBase {
public:
    TestProcess(std::int32_t processId, std::int32_t mailboxSize, const char* name, Work work,
                const SafetyActuationConfiguration& configuration, zel::exception::IExceptionHandler* handler)
        : ZelProcessBase(processId, 0, ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{mailboxSize}}, name,
                         handler, true, configuration),
          m_work(work)
    {
    }

    void run() override
    {
        // Has to come before the switch, because every case leaves run by a return or a throw.
        proctest::flagThreadEnd(threadEnded);
        // Set before the work, so it tells that run was entered, not that it finished.
        ran.store(true);
        switch (m_work) {
        case Work::Return:
            return;
        case Work::ThrowStd:
            throw std::runtime_error("work failed");
        case Work::ThrowOther:
            throw 42;
        }
    }

    // Raises the flag before the base call, because the base goes on emptying the mailbox: a flag
    // set after it would come too late for the waiting tests.
    void afterRun() override
    {
        afterRunCalled.store(true);
        ZelProcessBase::afterRun();
    }

    std::atomic<bool> ran{false};
    std::atomic<bool> afterRunCalled{false};
    std::atomic<bool> threadEnded{false};

private:
    Work m_work;
};

// Never started; only its mailbox and subscriptions are used.
class IdleProcess : public ZelProcessBase {
public:
    IdleProcess(std::int32_t processId, std::int32_t instance, std::int32_t mailboxSize)
        : ZelProcessBase(processId, instance,
                         ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{mailboxSize}}, "Idle", nullptr,
                         true, kProcessNotCatching)
    {
    }
    void run() override {}
};

// Empties the mailbox while counting: mails with other ids are taken out and dropped, so a second
// count on the same box finds nothing of the first round. With several matches sender holds the
// last one's ident; with none it is left untouched.
int countMails(OSH_Mailbox box, std::int32_t messageId, ProcessIdent* sender = nullptr)
{
    int count = 0;
    ZelMail mail;
    while (OSH_tryReceiveMail(box, mail.data())) {
        if (mail.getMsgId() == messageId) {
            ++count;
            if (sender != nullptr) {
                *sender = mail.getSender();
            }
        }
    }
    return count;
}

class ZelProcessBaseTest : public ::testing::Test {
protected:
    void SetUp() override { proctest::ensureShell(); }

    // A process whose work throws, started in a death test: the exception
    // ends the program.
    static void expectEscapedExceptionEndsTheProgram(std::int32_t processId, const char* name,
                                                     const SafetyActuationConfiguration& configuration)
    {
        // The threadsafe style runs the test program anew for the death test instead of only
        // forking, which matters because the shell already has threads running.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The exception is thrown on the process's thread, so the statement must stay alive long
        // enough for it, hence the sleep. Should nothing end the program, the statement returns
        // after the sleep and the death test fails. The text is matched against what the dying
        // program wrote to stderr.
        EXPECT_DEATH(
            {
                proctest::ensureShell();
                TestProcess* process =
                    new TestProcess(localId(processId), 1, name, Work::ThrowStd, configuration, nullptr);
                process->resume();
                OSH_sleep(10000);
            },
            "work failed");
    }
};

} // namespace

TEST_F(ZelProcessBaseTest, NullNameIsNoNameAlsoInTheTaskTable)
{
    TestProcess* process = new TestProcess(localId(700), 2, nullptr, Work::Return, kProcessNotCatching, nullptr);
    EXPECT_STREQ("NoName", process->getName().c_str());
    EXPECT_STREQ("NoName", OSH_getTaskName(process->getTaskIndex()));
    // Index 0 stands for no task, so this shows that a task was really made.
    EXPECT_NE(0, process->getTaskIndex());
    EXPECT_EQ(ProcessIdent(700, 0, -1), process->getProcessIdent());
}

TEST_F(ZelProcessBaseTest, ProcessWithoutMailboxIsStillRegistered)
{
    // A mailbox size of 0 makes no mailbox at all: getMailbox is null, yet the mail server must
    // still know the ident.
    TestProcess* process = new TestProcess(localId(701), 0, "NoBox", Work::Return, kProcessNotCatching, nullptr);
    EXPECT_EQ(nullptr, process->getMailbox());
    EXPECT_TRUE(MailServer::instance()->isRegistered(process->getProcessIdent()));
}

TEST_F(ZelProcessBaseTest, TheSetupGivesTheTaskItsPriorityAndTheMailboxItsSlots)
{
    // The 5 is passed here as the mailbox size; the expected priority 27 is the fixed one in
    // TestProcess's constructor.
    TestProcess* process = new TestProcess(localId(718), 5, "SetUp", Work::Return, kProcessNotCatching, nullptr);
    EXPECT_EQ(27, OSH_getTaskPriority(process->getTaskIndex()));
    EXPECT_EQ(5, OSH_getMailboxSize(process->getMailbox()));
}

TEST_F(ZelProcessBaseTest, SecondProcessWithTheSameIdentTakesTheListEntry)
{
    // Must live before the second process is made, as the report comes during that construction.
    FailedChecks checks;
    IdleProcess* first = new IdleProcess(localId(702), 0, 1);
    IdleProcess* second = new IdleProcess(702, 0, 1);
    EXPECT_EQ(second, ZelProcessBase::findProcess(ProcessIdent(702, 0, -1)));
    EXPECT_NE(first, ZelProcessBase::findProcess(ProcessIdent(702, 0, -1)));
    EXPECT_EQ(1u, checks.count()) << "the mail server reports the second registration";
}

TEST_F(ZelProcessBaseTest, SendsCarryTheOwnIdentAndUrgentMailsComeFirst)
{
    IdleProcess* receiver = new IdleProcess(localId(703), 0, 4);
    IdleProcess* sender = new IdleProcess(localId(704), 3, 1);
    // Both mails are sent before anything is received, so they lie in the mailbox together and the
    // urgent one can overtake the one sent first.
    sender->send(receiver->getProcessIdent(), SyncReadyMail());
    EXPECT_TRUE(sender->trySendUrgent(receiver->getProcessIdent(), SyncRegisterMail()));

    ZelMail mail;
    ASSERT_TRUE(receiver->tryReceive(mail));
    EXPECT_EQ(SyncRegisterMail::kMessageId, mail.getMsgId());
    EXPECT_EQ(ProcessIdent(704, 3, -1), mail.getSender());
    EXPECT_EQ(0, mail.getCursor()) << "the cursor never travels";
    EXPECT_EQ(0, mail.getPayloadSize());
    // The ordinary mail is already waiting, so the timeout is not used up; the tryReceive below
    // then shows that the two mails were all there was.
    ASSERT_TRUE(receiver->receiveTimeout(mail, 1000));
    EXPECT_EQ(SyncReadyMail::kMessageId, mail.getMsgId());
    EXPECT_FALSE(receiver->tryReceive(mail));
}

TEST_F(ZelProcessBaseTest, WithCatchingAProcessWhoseWorkEndsKeepsDrainingItsMailbox)
{
    TestProcess* process = new TestProcess(localId(705), 3, "Drainer", Work::Return, kProcessCatching, nullptr);
    IdleProcess* sender = new IdleProcess(localId(706), 0, 1);
    process->resume();
    // Waits until the work is over, so that the mails below meet a process that is already past
    // run.
    ASSERT_TRUE(proctest::waitFor([&] { return process->afterRunCalled.load(); }));
    // Six mails are twice the three slots: the fourth and later ones can only be accepted if the
    // process keeps taking mails out.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(sender->sendTimeout(process->getProcessIdent(), SyncReadyMail(), 5000));
    }
    EXPECT_TRUE(proctest::waitFor([&] { return OSH_getMailCount(process->getMailbox()) == 0; }));
}

TEST_F(ZelProcessBaseTest, WithoutCatchingTheThreadEndsWhenWorkReturns)
{
    TestProcess* process = new TestProcess(localId(707), 1, "Ender", Work::Return, kProcessNotCatching, nullptr);
    process->resume();
    // Waiting for the end of the thread makes the check on afterRunCalled final: no thread is left
    // that could still raise it.
    ASSERT_TRUE(proctest::waitFor([&] { return process->threadEnded.load(); }));
    EXPECT_TRUE(process->ran.load());
    EXPECT_FALSE(process->afterRunCalled.load());
}

TEST_F(ZelProcessBaseTest, WithCatchingEscapedExceptionsGoToTheHandler)
{
    // Two handlers keep the counts of the two processes apart. They are made with new because the
    // processes keep running after the test returns.
    RecordingHandler* stdHandler = new RecordingHandler();
    RecordingHandler* otherHandler = new RecordingHandler();
    TestProcess* failing = new TestProcess(localId(708), 1, "Failing", Work::ThrowStd, kProcessCatching, stdHandler);
    TestProcess* odd = new TestProcess(localId(709), 1, "Odd", Work::ThrowOther, kProcessCatching, otherHandler);
    failing->resume();
    odd->resume();
    // The handler is called before afterRun, so once both flags are up the records below are
    // complete.
    ASSERT_TRUE(proctest::waitFor([&] { return failing->afterRunCalled.load() && odd->afterRunCalled.load(); }));
    EXPECT_EQ(1, stdHandler->calls.load());
    EXPECT_EQ(0, stdHandler->unknownCalls.load());
    EXPECT_EQ("work failed", stdHandler->what());
    EXPECT_EQ("Failing", stdHandler->name());
    EXPECT_EQ(ProcessIdent(708, 0, -1), stdHandler->ident());
    EXPECT_EQ(0, otherHandler->calls.load());
    EXPECT_EQ(1, otherHandler->unknownCalls.load());
    EXPECT_EQ(ProcessIdent(709, 0, -1), otherHandler->ident());
}

TEST_F(ZelProcessBaseTest, WithoutCatchingAnEscapedExceptionEndsTheProgram)
{
    expectEscapedExceptionEndsTheProgram(710, "Doomed", kProcessNotCatching);
}

// The core alone installs no default exception handler: with catching on,
// a process made without a handler has none to give the exception to.
TEST_F(ZelProcessBaseTest, CatchingWithoutAnyHandlerAnEscapedExceptionEndsTheProgram)
{
    expectEscapedExceptionEndsTheProgram(719, "Unhandled", kProcessCatching);
}

TEST_F(ZelProcessBaseTest, SendToSubscribersRetriesOnlyRefusedDeliveriesOutsideTheListLock)
{
    IdleProcess* full = new IdleProcess(localId(711), 0, 1);
    IdleProcess* other = new IdleProcess(localId(712), 0, 8);
    IdleProcess* excluded = new IdleProcess(localId(713), 0, 8);
    IdleProcess* notSubscribed = new IdleProcess(localId(714), 0, 8);
    full->subscribe(-6);
    other->subscribe(-6);
    excluded->subscribe(-6);
    // Fills the only slot of full, so that the broadcast is refused there and has to be retried.
    ASSERT_TRUE(other->trySend(full->getProcessIdent(), SyncReadyMail()));

    HeldSleeps pauses;
    std::atomic<bool> done{false};
    // Runs on its own thread because the pauses hold the broadcaster until the test releases them.
    std::thread broadcaster([&] {
        ZelProcessBase::sendToSubscribers(excluded->getProcessIdent(), SyncRegisterMail(),
                                          ZelProcessBase::kSubscriberWaitMs, &pauses);
        done.store(true);
    });
    // Returns once the broadcaster has entered its pause. From here it stands still, so the checks
    // up to the release see a settled state.
    EXPECT_EQ(100u, pauses.nextSleep()) << "the refused delivery waits for its retry";
    // A subscriber with room gets its mail although another one refuses.
    EXPECT_TRUE(proctest::waitFor([&] { return OSH_getMailCount(other->getMailbox()) >= 1; }));
    EXPECT_FALSE(done.load());
    // A process can be made while the broadcaster waits: it holds no lock.
    IdleProcess* later = new IdleProcess(localId(715), 0, 8);
    EXPECT_NE(nullptr, ZelProcessBase::findProcess(later->getProcessIdent()));
    // Still refused on the retry: it waits again.
    pauses.release();
    EXPECT_EQ(100u, pauses.nextSleep());
    EXPECT_FALSE(done.load());

    ZelMail mail;
    // Takes the blocking mail out before the pauses are released, so that a coming retry finds the
    // slot free. It also leaves nothing but the broadcast for countMails to find.
    EXPECT_TRUE(full->tryReceive(mail));
    pauses.releaseAll();
    EXPECT_TRUE(proctest::waitFor([&] { return done.load(); }));
    broadcaster.join();

    ProcessIdent sender;
    EXPECT_EQ(1, countMails(full->getMailbox(), -6, &sender));
    EXPECT_EQ(full->getProcessIdent(), sender) << "sent in the subscriber's own name";
    // One mail despite the retries: a subscriber that has accepted is not sent the mail again.
    EXPECT_EQ(1, countMails(other->getMailbox(), -6));
    EXPECT_EQ(0, countMails(excluded->getMailbox(), -6));
    EXPECT_EQ(0, countMails(notSubscribed->getMailbox(), -6));
}

TEST_F(ZelProcessBaseTest, SendToSubscribersGivesUpOnAMailboxThatStaysFull)
{
    IdleProcess* full = new IdleProcess(localId(716), 0, 1);
    IdleProcess* other = new IdleProcess(localId(717), 0, 8);
    // Uses another message id than the test before, whose processes are still subscribed to -6 and
    // would otherwise get this broadcast too.
    full->subscribe(-7);
    other->subscribe(-7);
    ASSERT_TRUE(other->trySend(full->getProcessIdent(), SyncReadyMail()));

    FailedChecks checks;
    HeldSleeps pauses;
    // The broadcast runs on the test thread here, so nobody could release a held pause later.
    // Releasing all of them beforehand lets the retries run through.
    pauses.releaseAll();
    ZelProcessBase::sendToSubscribers(ProcessIdent(), PostRunReadyMail(), 300, &pauses);
    EXPECT_TRUE(checks.contains("ZelProcessBase.cpp(716)"));
    EXPECT_EQ(1, countMails(other->getMailbox(), -7));
    // The mail that filled the slot is still the only one in there, and it has another id.
    EXPECT_EQ(0, countMails(full->getMailbox(), -7));
}
