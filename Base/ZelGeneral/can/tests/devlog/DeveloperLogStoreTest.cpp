#include "ZelGeneral/devlog/DeveloperLogStore.h"

#include <gtest/gtest.h>

#include <string>

#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ZelMemoryPool.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/devlog/DeveloperLogItem.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"
#include "ZelGeneral/process/InstalledProcessIdent.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "can/CanProcessSupport.h"
#include "process/OwnMailServer.h"
#include "process/ProcessTestSupport.h"

using zel::devlog::DeveloperLogItem;
using zel::devlog::IDeveloperLogStore;

namespace {

std::uint32_t g_logStoreTicks = 0;

std::uint32_t manualLogStoreTicks()
{
    return g_logStoreTicks;
}

// One received entry, its block given back to the pool.
struct Entry {
    std::string text;
    std::string dateTime;
    std::int32_t number = 0;
    std::uint32_t tickCount = 0;
};

bool entryOf(ZelMail& mail, Entry& entry)
{
    if (mail.getMsgId() != zel::mail::ZelMemoryPoolHandleMail::kMessageId) {
        return false;
    }
    zel::mail::ZelMemoryPoolHandleMail message;
    message.fromMail(mail);
    ZelMemoryPoolHandle handle = message.getHandle();
    if (!handle.hasBuffer() || handle.getBlockSize() < sizeof(DeveloperLogItem)) {
        return false;
    }
    const DeveloperLogItem* item = static_cast<const DeveloperLogItem*>(handle.getBuffer());
    entry.text = item->text;
    entry.dateTime = item->dateTime;
    entry.number = item->number;
    entry.tickCount = item->tickCount;
    ZelMemoryPoolAccess().free(handle);
    return true;
}

// The developer log process is the mailbox of process 10 in a mail server of
// the test's own.
class DeveloperLogStoreTest : public ::testing::Test, protected proctest::OwnMailServer {
protected:
    DeveloperLogStoreTest() : OwnMailServer(10, "DeveloperLog", 8, "DevLogTest")
    {
        m_map.add(ProcessMapEntry(11, 1, "Unregistered"));
    }

    bool next(Entry& entry)
    {
        ZelMail mail;
        return OSH_tryReceiveMail(m_box, mail.data()) && entryOf(mail, entry);
    }

    ManualLocalClock m_clock{2024, 1, 2, 3, 4, 5};
    InstalledProcessIdent m_target;
    IDeveloperLogStore m_store{m_target, m_server, &m_clock, &manualLogStoreTicks};
};

} // namespace

TEST_F(DeveloperLogStoreTest, EachEntryTravelsInAPoolBlockWithItsNumberTicksAndTime)
{
    ASSERT_TRUE(m_target.install(ProcessIdent(10, 0, 0)));
    struct Case {
        long length;
        long stored;
        bool reported;
    };
    const Case cases[] = {{0, 0, false}, {499, 499, false}, {500, 500, true}, {600, 500, true}};
    for (const Case& c : cases) {
        std::string text;
        for (long i = 0; i < c.length; ++i) {
            text.push_back(static_cast<char>('a' + i % 26));
        }
        g_logStoreTicks = 0xFFFFFF00u + static_cast<std::uint32_t>(c.length);
        FailedChecks checks;
        m_store.store(ZelString(text.c_str()), static_cast<std::int32_t>(c.length) - 3);
        Entry entry;
        ASSERT_TRUE(next(entry)) << c.length;
        EXPECT_EQ(text.substr(0, static_cast<std::size_t>(c.stored)), entry.text);
        EXPECT_EQ(static_cast<std::int32_t>(c.length) - 3, entry.number);
        EXPECT_EQ(g_logStoreTicks, entry.tickCount);
        EXPECT_EQ("2024-01-02 03:04:05", entry.dateTime);
        EXPECT_EQ(c.reported, !checks.empty()) << c.length;
    }
    // The other two entry operations are the same entry.
    m_store.storeKind1(ZelString("one"), 1);
    m_store.storeKind2(ZelString("two"), 2);
    Entry one;
    Entry two;
    ASSERT_TRUE(next(one));
    ASSERT_TRUE(next(two));
    EXPECT_EQ("one", one.text);
    EXPECT_EQ(2, two.number);
}

TEST_F(DeveloperLogStoreTest, NothingIsSentBeforeInstallationNorToProcessNone)
{
    FailedChecks checks;
    m_store.store(ZelString("early"), 0);
    ASSERT_TRUE(m_target.install(ProcessIdent(ProcessIdent::kNoProcess, 0, 0)));
    m_store.store(ZelString("nobody"), 0);
    Entry entry;
    EXPECT_FALSE(next(entry));
    EXPECT_TRUE(checks.empty());
}

// An entry that cannot be delivered is reported and its block goes back to
// the pool instead of being lost with the mail.
TEST_F(DeveloperLogStoreTest, AnUndeliverableEntryIsReportedAndFreesItsBlock)
{
    ASSERT_TRUE(m_target.install(ProcessIdent(11, 0, 0)));
    const std::int32_t sizeClass = ZelMemoryPool::sizeClassOf(sizeof(DeveloperLogItem));
    const long before = ZelMemoryPool::instance().freeBlockCount(sizeClass);
    FailedChecks checks;
    for (int i = 0; i < 3; ++i) {
        m_store.store(ZelString("lost"), i);
    }
    EXPECT_TRUE(checks.contains("DeveloperLogStore.cpp"));
    const long after = ZelMemoryPool::instance().freeBlockCount(sizeClass);
    EXPECT_GE(after, before);
    EXPECT_GE(after, 1);
}

// The program's store: installed once by the developer log process, it
// replays what was written before and then carries every entry there.
TEST(DeveloperLogInstallationTest, TheFirstProcessGetsTheBufferedAndLaterEntries)
{
    proctest::ensureShell();
    resetDeveloperLogForTesting();
    cantest::IdleProcess& developerLog = cantest::IdleProcess::withId(-7132);
    cantest::IdleProcess& other = cantest::IdleProcess::withId(-7133);
    writeDeveloperLogKind1(ZelString("before"), 1);

    zel::devlog::installDeveloperLogStore(developerLog.getProcessIdent());
    writeDeveloperLogKind0(ZelString("after"), 0);
    FailedChecks checks;
    zel::devlog::installDeveloperLogStore(other.getProcessIdent());
    EXPECT_TRUE(checks.contains("DeveloperLogStore.cpp"));
    writeDeveloperLogKind2(ZelString("still"), 2);

    for (const char* expected : {"before", "after", "still"}) {
        ZelMail mail;
        Entry entry;
        ASSERT_TRUE(developerLog.receiveTimeout(mail, 5000)) << expected;
        ASSERT_TRUE(entryOf(mail, entry));
        EXPECT_EQ(expected, entry.text);
        EXPECT_EQ(19u, entry.dateTime.size());
    }
    ZelMail mail;
    EXPECT_FALSE(other.tryReceive(mail));
    resetDeveloperLogForTesting();
}
