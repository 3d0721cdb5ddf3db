#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Hw/OsShell.h"
#include "ShellTestSupport.h"

namespace {

using zel::hw::IOsShell;
using zel::hw::OsShell;

constexpr std::uint32_t kLongWait = 10000;

class OsShellFacade : public ::testing::Test {
protected:
    void SetUp() override { hwtest::ensureShell("HwTests"); }

    IOsShell* shell = OsShell::instance();
};

TEST_F(OsShellFacade, OneInstanceMapsSlotsAndDisksBothWays)
{
    EXPECT_EQ(OsShell::instance(), OsShell::instance());

    struct Case {
        const char* what;
        std::function<int(IOsShell&)> map;
        int expected;
        const char* report;  // the failed check's text, or null
    };
    const Case cases[] = {
        {"slot 0", [](IOsShell& s) { return s.OSH_slotToDisk(0); }, 2, nullptr},
        {"slot 1", [](IOsShell& s) { return s.OSH_slotToDisk(1); }, 3, nullptr},
        {"slot 2", [](IOsShell& s) { return s.OSH_slotToDisk(2); }, 0, "OsShell.cpp(2)"},
        {"disk 2", [](IOsShell& s) { return s.OSH_diskToSlot(2); }, 0, nullptr},
        {"disk 3", [](IOsShell& s) { return s.OSH_diskToSlot(3); }, 1, nullptr},
        {"disk 4", [](IOsShell& s) { return s.OSH_diskToSlot(4); }, -1, "OsShell.cpp(4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FailedChecks recorder;
        EXPECT_EQ(c.map(*shell), c.expected);
        const auto reports = recorder.reports();
        if (c.report == nullptr) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].file, c.report);
        }
    }
}

void signalDone(void* data)
{
    OsShell::instance()->OSH_signalSemaphore(static_cast<OSH_Semaphore>(data));
}

TEST_F(OsShellFacade, TasksTakeTheirPriorityAndAreHeldUntilStartedOrResumed)
{
    struct Case {
        const char* name;
        bool startLater;
        TaskPriority priority;
        std::int32_t listed;
    };
    for (const Case c : {Case{"FacadeStarted", false, TaskPriority::kNvRamUpdater, 5},
                         Case{"FacadeResumed", true, TaskPriority::kZelConsoleTask, 10}}) {
        SCOPED_TRACE(c.name);
        OSH_Semaphore done = nullptr;
        shell->OSH_createNamedSemaphore(&done, 0, c.name);
        ASSERT_NE(done, nullptr);
        const std::int32_t task = c.startLater
            ? shell->OSH_createTask(c.name, signalDone, c.priority, StackSize{0}, done, true)
            : shell->OSH_createTask(c.name, signalDone, c.priority, StackSize{0}, done);
        ASSERT_GT(task, 0);
        EXPECT_STREQ(shell->OSH_getTaskName(task), c.name);
        EXPECT_EQ(OSH_getTaskPriority(task), c.listed);
        EXPECT_FALSE(shell->OSH_waitSemaphoreTimeout(done, 0));

        shell->OSH_start();
        if (c.startLater) {
            EXPECT_FALSE(shell->OSH_waitSemaphoreTimeout(done, 50));
            shell->OSH_resumeTask(task);
        }
        EXPECT_TRUE(shell->OSH_waitSemaphoreTimeout(done, kLongWait));
        shell->OSH_deleteSemaphore(done);
    }
}

TEST_F(OsShellFacade, MailsMakeTheRoundTripInTheirOrder)
{
    using Send = std::function<bool(IOsShell&, OSH_Mailbox, const std::int32_t*)>;
    using Receive = std::function<bool(IOsShell&, OSH_Mailbox, std::int32_t*)>;
    const Receive receive = [](IOsShell& s, OSH_Mailbox box, std::int32_t* mail) {
        s.OSH_receiveMail(box, mail);
        return true;
    };
    const Receive receiveTimeout = [](IOsShell& s, OSH_Mailbox box, std::int32_t* mail) {
        return s.OSH_receiveMailTimeout(box, mail, kLongWait);
    };
    const Receive tryReceive = [](IOsShell& s, OSH_Mailbox box, std::int32_t* mail) {
        return s.OSH_tryReceiveMail(box, mail);
    };
    struct Case {
        const char* what;
        Send send;
        bool urgent;
        Receive receive;
    };
    const Case cases[] = {
        {"send",
         [](IOsShell& s, OSH_Mailbox box, const std::int32_t* mail) {
             s.OSH_sendMail(box, mail);
             return true;
         },
         false, receive},
        {"send with time-out",
         [](IOsShell& s, OSH_Mailbox box, const std::int32_t* mail) {
             return s.OSH_sendMailTimeout(box, mail, kLongWait);
         },
         false, receiveTimeout},
        {"try send",
         [](IOsShell& s, OSH_Mailbox box, const std::int32_t* mail) { return s.OSH_trySendMail(box, mail); },
         false, tryReceive},
        {"urgent send",
         [](IOsShell& s, OSH_Mailbox box, const std::int32_t* mail) {
             s.OSH_sendUrgentMail(box, mail);
             return true;
         },
         true, receiveTimeout},
        {"urgent send with time-out",
         [](IOsShell& s, OSH_Mailbox box, const std::int32_t* mail) {
             return s.OSH_sendUrgentMailTimeout(box, mail, kLongWait);
         },
         true, tryReceive},
        {"urgent try send",
         [](IOsShell& s, OSH_Mailbox box, const std::int32_t* mail) {
             return s.OSH_trySendUrgentMail(box, mail);
         },
         true, receive},
    };
    bool named = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        named = !named;
        OSH_Mailbox box = nullptr;
        const OSH_Mailbox created = named
            ? shell->OSH_createNamedMailbox(&box, MessageSize{sizeof(std::int32_t)}, MailboxSize{3},
                                            MailboxName{"FacadeOwner"}, MailboxName{"FacadeBox"})
            : shell->OSH_createMailbox(&box, MessageSize{sizeof(std::int32_t)}, MailboxSize{3},
                                       MailboxName{"FacadeBox"});
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(created, box);
        EXPECT_EQ(shell->OSH_getMailboxSize(box), 3);

        const std::int32_t first = 1;
        const std::int32_t second = 2;
        shell->OSH_sendMail(box, &first);
        EXPECT_TRUE(c.send(*shell, box, &second));
        EXPECT_EQ(shell->OSH_getMailCount(box), 2);

        std::vector<std::int32_t> received;
        std::int32_t mail = 0;
        while (shell->OSH_getMailCount(box) > 0 && c.receive(*shell, box, &mail)) {
            received.push_back(mail);
        }
        EXPECT_EQ(received, c.urgent ? (std::vector<std::int32_t>{2, 1}) : (std::vector<std::int32_t>{1, 2}));
        EXPECT_FALSE(shell->OSH_tryReceiveMail(box, &mail));
    }
}

TEST_F(OsShellFacade, PulseWakesTheWaiterAndLeavesTheEventReset)
{
    OSH_Event event = nullptr;
    shell->OSH_createEvent(&event, "FacadePulse");
    ASSERT_NE(event, nullptr);

    std::atomic<bool> woken{false};
    std::atomic<bool> signalled{false};
    std::thread waiter([&] {
        signalled = OsShell::instance()->OSH_waitEventTimeout(event, kLongWait);
        woken = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLongWait);
    while (!woken && std::chrono::steady_clock::now() < deadline) {
        shell->OSH_pulseEvent(event);
        shell->OSH_sleep(1);
    }
    waiter.join();
    EXPECT_TRUE(signalled);
    EXPECT_FALSE(shell->OSH_isEventSet(event));

    shell->OSH_setEvent(event);
    EXPECT_TRUE(shell->OSH_isEventSet(event));
    EXPECT_TRUE(shell->OSH_waitEventTimeout(event, 0));
    shell->OSH_resetEvent(event);
    EXPECT_FALSE(shell->OSH_waitEventTimeout(event, 0));
    shell->OSH_deleteEvent(event);
}

TEST_F(OsShellFacade, MutexExcludesOtherThreadsUntilUnlocked)
{
    struct Case {
        const char* what;
        std::function<void(IOsShell&, OSH_Mutex*)> create;
    };
    const Case cases[] = {
        {"unnamed", [](IOsShell& s, OSH_Mutex* m) { s.OSH_createMutex(m); }},
        {"named", [](IOsShell& s, OSH_Mutex* m) { s.OSH_createMutex(m, "FacadeMutex"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OSH_Mutex mutex = nullptr;
        c.create(*shell, &mutex);
        ASSERT_NE(mutex, nullptr);
        auto lockElsewhere = [&] {
            bool obtained = false;
            std::thread other([&] {
                obtained = OsShell::instance()->OSH_lockMutexTimeout(mutex, 0);
                if (obtained) {
                    OsShell::instance()->OSH_unlockMutex(mutex);
                }
            });
            other.join();
            return obtained;
        };
        shell->OSH_lockMutex(mutex);
        EXPECT_TRUE(shell->OSH_lockMutexTimeout(mutex, 0));
        shell->OSH_unlockMutex(mutex);
        EXPECT_FALSE(lockElsewhere());
        shell->OSH_unlockMutex(mutex);
        EXPECT_TRUE(lockElsewhere());
        shell->OSH_deleteMutex(mutex);
    }
}

TEST_F(OsShellFacade, ClocksReadTheShellsClocks)
{
    const std::uint32_t before = ::OSH_getTickCount();
    const double counterBefore = ::OSH_getPerformanceCounter();
    shell->OSH_sleep(1);
    const std::uint32_t tick = shell->OSH_getTickCount();
    const double counter = shell->OSH_getPerformanceCounter();
    const std::int32_t elapsed = shell->OSH_getElapsedMicroseconds(counterBefore);
    const std::uint32_t after = ::OSH_getTickCount();
    const std::int32_t elapsedAfter = ::OSH_getElapsedMicroseconds(counterBefore);

    EXPECT_FALSE(OSH_tickBefore(tick, before));
    EXPECT_FALSE(OSH_tickBefore(after, tick));
    EXPECT_GT(counter, counterBefore);
    EXPECT_GT(elapsed, 0);
    EXPECT_LE(elapsed, elapsedAfter);
}

} // namespace
