/*
 * Tests how a resource is granted to one holder at a time across modules, by mails between a
 * manager and an allocation process. Some tests hand mails straight to handle() on their own
 * thread and read the answers from two mailboxes. Others start both processes and lock through
 * GlobalResource, as a program would. The processes live on from test to test, so what a test
 * leaves behind stays in the manager, and each test needs resource ids that no other uses.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/IllegalStateException.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/globalres/GlobalCanSynchEvent.h"
#include "ZelGeneral/globalres/GlobalResource.h"
#include "ZelGeneral/globalres/GlobalResourceAllocate.h"
#include "ZelGeneral/globalres/GlobalResourceMail.h"
#include "ZelGeneral/globalres/GlobalResourceManager.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "process/ProcessTestSupport.h"
#include "process/TestModuleInfo.h"

// The manager and the allocation process exist once per program: they are
// made once for all tests, which use resource ids of their own. Processes
// 601 and 602 stand for the allocation processes of two other modules.
namespace {

constexpr std::int32_t kFirst = 601;
constexpr std::int32_t kSecond = 602;
constexpr std::uint32_t kAnswerTimeout = 200;

// What the tests share. The boxes first and second receive the answers meant for processes 601 and
// 602, and both processes stay suspended until a test calls start().
struct Shared {
    Shared()
    {
        proctest::ensureShell();
        for (std::int32_t id : {kFirst, kSecond}) {
            OSH_Mailbox box = nullptr;
            OSH_createMailbox(&box, MessageSize{ZelMail::getMailSize()}, MailboxSize{8}, MailboxName{"GlobalResTest"});
            // Registering the box under the process's ident is what lets the manager's answers to
            // 601 and 602 arrive where a test can read them.
            MailServer::instance()->registerProcess(ProcessIdent(proctest::localId(id)), box);
            (id == kFirst ? first : second) = box;
        }
        // Called for its effect alone, before the manager is made.
        proctest::localId(GlobalResourceManager::kProcessId);
        manager = new GlobalResourceManager;
        allocate = new GlobalResourceAllocate(proctest::localId(610), GlobalResourceAllocate::managerIdent(),
                                              kAnswerTimeout);
    }

    // Both processes running, from the first call on.
    void start()
    {
        // The flag makes repeated calls harmless to the order of tests: whichever test calls first
        // resumes the processes, and later calls do nothing.
        if (!started) {
            manager->resume();
            allocate->resume();
            started = true;
        }
    }

    OSH_Mailbox first = nullptr;
    OSH_Mailbox second = nullptr;
    GlobalResourceManager* manager = nullptr;
    GlobalResourceAllocate* allocate = nullptr;
    bool started = false;
};

class GlobalResourceTest : public ::testing::Test {
protected:
    GlobalResourceTest()
    {
        // Made by the first test of the fixture and not deleted, because the processes go on
        // running after a test ends.
        static Shared* shared = new Shared;
        s = shared;
    }

    // A mail of kind for the resource from process id, handled by the
    // manager on this thread.
    void toManager(std::int32_t senderId, std::int32_t kind, std::int32_t resourceId)
    {
        // The sender id matters: the manager grants to the sender and puts its answer into the
        // sender's box.
        ZelMail mail(senderId, 0);
        GlobalResourceMail(kind, resourceId).toMail(mail);
        mail.setReceiver(GlobalResourceManager::kProcessId, 0, 0);
        // A direct call, so the answer is already in the box when this returns and no waiting is
        // needed.
        s->manager->handle(mail);
    }

    // The same through the running manager's mailbox.
    static void mailManager(std::int32_t senderId, std::int32_t kind, std::int32_t resourceId)
    {
        // Unlike toManager, this returns before the mail is handled, so callers have to wait for
        // the effect. It needs start() to have been called.
        ZelMail mail(senderId, 0);
        GlobalResourceMail(kind, resourceId).toMail(mail);
        MailServer::instance()->send(GlobalResourceAllocate::managerIdent(), mail);
    }

    // The kind of the next answer in the box; 0 when none waits.
    static std::int32_t answer(OSH_Mailbox box, std::int32_t resourceId)
    {
        // Takes one mail out of the box without waiting. The message id and the resource id are
        // checked on the way, so an answer left over from another resource shows up as a failure.
        ZelMail mail;
        if (!OSH_tryReceiveMail(box, mail.data())) {
            return 0;
        }
        GlobalResourceMail message;
        message.fromMail(mail);
        EXPECT_EQ(GlobalResourceMail::kMessageId, mail.getMsgId());
        EXPECT_EQ(resourceId, message.getData().getResourceId());
        return message.getData().getCommand();
    }

    TestModuleInfo module{1, 0};
    Shared* s = nullptr;
};

} // namespace

TEST_F(GlobalResourceTest, MailCarriesResourceIdThenKind)
{
    ZelMail mail(1, 0);
    GlobalResourceMail(GlobalResourceData::kRelease, 0x01020304).toMail(mail);
    mail.setReceiver(2, 0, 0);
    ASSERT_EQ(8, mail.getPayloadSize());
    // The resource id 0x01020304 goes first, low byte first, as 4, 3, 2, 1. The kind kRelease
    // follows as 3, although the constructor takes the kind before the id.
    const unsigned char expected[8] = {4, 3, 2, 1, 3, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(expected[i], mail.payload()[i]) << i;
    }
    GlobalResourceMail read;
    read.fromMail(mail);
    EXPECT_EQ(3, read.getData().getCommand());
    EXPECT_EQ(0x01020304, read.getData().getResourceId());
}

TEST_F(GlobalResourceTest, DefaultMailAndSetResourceTravelAsResourceIdThenCommand)
{
    ZelMail mail(1, 0);
    GlobalResourceMail().toMail(mail);
    EXPECT_EQ(GlobalResourceMail::kMessageId, mail.getMsgId());
    ASSERT_EQ(8, mail.getCursor());
    // A default mail carries resource id -1, which is four bytes of 0xFF, and command 0.
    const unsigned char none[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(none[i], mail.payload()[i]) << i;
    }

    GlobalResourceMail granted;
    // setResource takes the id first and the command second, the reverse of the constructor's
    // order.
    granted.setResource(7, GlobalResourceData::kGranted);
    ZelMail second(1, 0);
    granted.toMail(second);
    GlobalResourceMail read;
    read.fromMail(second);
    EXPECT_EQ(7, read.getResourceId());
    EXPECT_EQ(GlobalResourceData::kGranted, read.getCommand());
    const GlobalResourceData data = read.getData();
    EXPECT_EQ(GlobalResourceData::kGranted, data.getCommand());
    EXPECT_EQ(7, data.getResourceId());

    GlobalResourceMail copied;
    copied.setData(data);
    EXPECT_EQ(7, copied.getResourceId());
    EXPECT_EQ(GlobalResourceData::kGranted, copied.getCommand());
}

TEST_F(GlobalResourceTest, RecordWithRoomForItsResourceIdOnlyCountsTheFourBytesWritten)
{
    ZelMail mail(1, 0);
    const unsigned char filler[196] = {};
    // With 196 bytes filled, just four of the 200 are left, while the record needs eight. The id
    // fits and moves the cursor to 200. The command does not fit and is reported.
    mail.putBytes(196, filler, 0);
    FailedChecks checks;
    mail.putObject(GlobalResourceData(GlobalResourceData::kRelease, 0x01020304));
    EXPECT_EQ(200, mail.getCursor()) << "the resource id is written and counted";
    EXPECT_TRUE(checks.contains("ZelObject")) << "the command had no room";
    const unsigned char resourceId[4] = {4, 3, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(resourceId[i], mail.payload()[196 + i]) << i;
    }
}

TEST_F(GlobalResourceTest, ManagerGrantsInOrderOfArrival)
{
    const std::int32_t id = 101;
    toManager(kFirst, GlobalResourceData::kRequest, id);
    EXPECT_EQ(GlobalResourceData::kGranted, answer(s->first, id));
    toManager(kSecond, GlobalResourceData::kRequest, id);
    // The second request is queued without an answer. Its sender hears nothing until the resource
    // becomes free.
    EXPECT_EQ(0, answer(s->second, id));

    toManager(kFirst, GlobalResourceData::kRelease, id);
    // One release leads to two mails: the confirmation to the old holder and the grant to the next
    // in line, who is the holder from then on.
    EXPECT_EQ(GlobalResourceData::kReleaseDone, answer(s->first, id));
    EXPECT_EQ(GlobalResourceData::kGranted, answer(s->second, id));
    ProcessIdent holder;
    ASSERT_TRUE(s->manager->getHolder(id, holder));
    EXPECT_EQ(kSecond, holder.getProcessId());

    toManager(kSecond, GlobalResourceData::kRelease, id);
    EXPECT_EQ(GlobalResourceData::kReleaseDone, answer(s->second, id));
    // With nobody waiting, the release leaves the resource without a holder, and getHolder says so
    // by returning false.
    EXPECT_FALSE(s->manager->getHolder(id, holder));
}

// Wrong mails are reported as failed checks and get no answer. The number in the report is the
// sender for a refused request or release, the command for one the manager does not take, and the
// message id for a foreign mail.
TEST_F(GlobalResourceTest, ManagerRefusesWhatNoHolderMaySend)
{
    const std::int32_t id = 102;
    FailedChecks checks;
    toManager(kFirst, GlobalResourceData::kRelease, id);
    EXPECT_EQ(0, answer(s->first, id));

    toManager(kFirst, GlobalResourceData::kRequest, id);
    EXPECT_EQ(GlobalResourceData::kGranted, answer(s->first, id));
    // In turn: a release by 602, which is not the holder, a second request by 601, which already
    // is, and a command that a manager sends but does not receive.
    toManager(kSecond, GlobalResourceData::kRelease, id);
    toManager(kFirst, GlobalResourceData::kRequest, id);
    toManager(kFirst, GlobalResourceData::kGranted, id);
    EXPECT_EQ(0, answer(s->first, id));
    EXPECT_EQ(0, answer(s->second, id));
    EXPECT_TRUE(checks.contains("GlobalResourceManager(602)"));
    EXPECT_TRUE(checks.contains("GlobalResourceManager(601)"));
    EXPECT_TRUE(checks.contains("GlobalResourceManager(2)"));

    ZelMail other(kFirst, 0);
    other.setMessageId(-24);
    other.setReceiver(GlobalResourceManager::kProcessId, 0, 0);
    s->manager->handle(other);
    EXPECT_TRUE(checks.contains("GlobalResourceManager(-24)"));

    // That this is still confirmed shows that 601 kept the resource through all the refused mails.
    // It also leaves the resource free.
    toManager(kFirst, GlobalResourceData::kRelease, id);
    EXPECT_EQ(GlobalResourceData::kReleaseDone, answer(s->first, id));
}

TEST_F(GlobalResourceTest, AllocationRefusesWhatOnlyTheManagerIsSent)
{
    FailedChecks checks;
    // A request is meant for the manager, so the allocation process reports its command, 1. A
    // foreign mail is reported by its message id instead.
    ZelMail request(kFirst, 0);
    GlobalResourceMail(GlobalResourceData::kRequest, 106).toMail(request);
    s->allocate->handle(request);
    EXPECT_TRUE(checks.contains("GlobalResourceAllocate(1)"));

    ZelMail other(kFirst, 0);
    other.setMessageId(-24);
    s->allocate->handle(other);
    EXPECT_TRUE(checks.contains("GlobalResourceAllocate(-24)"));
}

TEST_F(GlobalResourceTest, ThreadsOfTheProgramHoldTheResourceOneAtATime)
{
    s->start();
    ASSERT_EQ(s->allocate, GlobalResourceAllocate::getInstance());

    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> finished{0};
    // Each thread takes 7 before 8 and gives them back in reverse. The common order is needed:
    // with opposite orders, each thread could hold one resource and wait for the other without
    // end.
    for (int t = 0; t < 2; ++t) {
        std::thread([&inside, &overlaps, &finished] {
            GlobalResource resource(7);
            GlobalResource other(8);
            for (int round = 0; round < 5; ++round) {
                resource.lock();
                other.lock();
                // fetch_add returns the count before the addition, so anything but 0 means that
                // the other thread is inside as well. The sleep keeps the section open long enough
                // for an overlap to show.
                if (inside.fetch_add(1) != 0) {
                    ++overlaps;
                }
                OSH_sleep(1);
                inside.fetch_sub(1);
                other.unlock();
                resource.unlock();
            }
            // Must stay the last step, because the threads are detached and use counters that
            // belong to the test. Once it reads 2, neither thread touches them again.
            ++finished;
        }).detach();
    }
    EXPECT_TRUE(proctest::waitFor([&finished] { return finished.load() == 2; }, 10000));
    EXPECT_EQ(0, overlaps.load());
}

TEST_F(GlobalResourceTest, LockWaitsOutAHolderOnAnotherModuleAndReportsTheWait)
{
    s->start();
    constexpr std::int32_t id = 103;
    mailManager(kFirst, GlobalResourceData::kRequest, id);
    // The locker may start only after 601 is known to hold the resource, or it could get the lock
    // first.
    ASSERT_TRUE(proctest::waitFor([this] { return answer(s->first, id) == GlobalResourceData::kGranted; }));

    FailedChecks checks;
    std::atomic<bool> locked{false};
    // lock() goes on waiting through answer time-outs, and each one is reported under the resource
    // id. Two reports therefore prove that it did not give up after the first, and locked must
    // still be false.
    std::thread locker([&locked] {
        GlobalResource resource(id);
        resource.lock();
        locked.store(true);
        resource.unlock();
    });
    // A second report of the wait comes only from waiting on after the
    // first answer time-out.
    EXPECT_TRUE(proctest::waitFor([&checks] { return checks.count("GlobalResourceAllocate(103)") >= 2; }));
    EXPECT_FALSE(locked.load());

    // The grant now goes to the waiting allocation process, and lock() returns in the locker
    // thread.
    mailManager(kFirst, GlobalResourceData::kRelease, id);
    EXPECT_TRUE(proctest::waitFor([&locked] { return locked.load(); }));
    locker.join();
}

TEST_F(GlobalResourceTest, UnlockWithoutLockGivesUpAfterTheAnswerTimeOut)
{
    s->start();
    FailedChecks checks;
    GlobalResource resource(104);
    // The release reaches the manager under the allocation process's id, 610, and is refused there
    // without an answer. unlock() waits for that answer until the time-out, reports resource 104
    // and returns.
    resource.unlock();
    EXPECT_TRUE(checks.contains("GlobalResourceManager(610)"));
    EXPECT_TRUE(checks.contains("GlobalResourceAllocate(104)"));
}

TEST(GlobalResourceWithoutAllocationTest, LockThrowsAndUnlockIsAFailedCheck)
{
    // The fixture creates the allocation process for the rest of the program, so this test can run
    // only when no fixture test came before it.
    if (GlobalResourceAllocate::getInstance() != nullptr) {
        GTEST_SKIP() << "an allocation process exists in this program already";
    }
    FailedChecks checks;
    GlobalResource resource(105);
    // The two calls differ: lock() throws, since going on without the resource would break the
    // exclusion, while unlock() just reports a failed check and returns.
    EXPECT_THROW(resource.lock(), zel::exception::IllegalStateException);
    resource.unlock();
    EXPECT_TRUE(checks.contains("GlobalResource.cpp@"));
}

TEST_F(GlobalResourceTest, TimedLockIsRefused)
{
    FailedChecks checks;
    GlobalResource resource(9);
    // A lock with a time limit is turned down with false and a report, and nothing is held
    // afterwards that would need an unlock.
    EXPECT_FALSE(resource.lock(100));
    EXPECT_FALSE(checks.empty());
}

TEST_F(GlobalResourceTest, CanSynchEventIsOneForTheProgram)
{
    OSH_Event event = getGlobalCanSynchEvent();
    ASSERT_NE(nullptr, event);
    // The second call must return the same event and not create another, or users of the event
    // would wait on different objects.
    EXPECT_EQ(event, getGlobalCanSynchEvent());
}
