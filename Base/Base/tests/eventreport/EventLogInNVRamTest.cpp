#include <sys/wait.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/eventreport/EventLogInNVRam.h"
#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/PeerProcess.h"
#include "eventreport/EventReportTestSupport.h"

using namespace zel::eventreport;

namespace {

// The event report's NV variable over an NV-RAM in memory; restart() builds
// the NV-RAM and the registry again over the same bytes, as a new start of
// the program does.
class NvRamEventLog {
public:
    explicit NvRamEventLog(std::int32_t capacity = 269) : m_capacity(capacity)
    {
        restart();
    }
    void restart()
    {
        reopen();
        store = std::make_unique<EventLogInNVRam>(*m_registry, m_capacity);
    }
    // Puts the ids into the slots as a damaged NV-RAM may hold them (kFree:
    // a slot not in use, with the id 0), then starts again.
    void restartWith(const std::vector<std::int32_t>& ids)
    {
        reopen();
        {
            NVvar<EventLogStorage> slots(*m_registry, EventLogInNVRam::kNvVariableId, m_capacity);
            for (std::size_t i = 0; i < ids.size(); ++i) {
                EventEntry entry;
                entry.m_entryId = ids[i] != kFree ? ids[i] : 0;
                EventLogStorage element{};
                element.setUsed(ids[i] != kFree);
                element.store(entry);
                slots.write(element, static_cast<std::int32_t>(i));
            }
        }
        restart();
    }
    void add(std::int32_t count)
    {
        for (std::int32_t i = 0; i < count; ++i) {
            EventEntry entry;
            entry.m_eventId = 1000 + i;
            store->add(entry);
        }
    }

    std::unique_ptr<EventLogInNVRam> store;
    static constexpr std::int32_t kFree = INT32_MIN;

private:
    void reopen()
    {
        store.reset();
        m_registry.reset();
        m_nvRam = std::make_unique<NvRam>(&m_device);
        m_list = std::make_unique<NvVarTable>();
        m_list->append({EventLogInNVRam::kNvVariableId, EventLogStorage::kSize, m_capacity});
        m_registry = std::make_unique<NvVariables>(m_nvRam.get(), *m_list);
    }

    std::int32_t m_capacity;
    zel::memory::BufferMemoryDevice m_device{2, 65536};
    std::unique_ptr<NvRam> m_nvRam;
    std::unique_ptr<NvVarTable> m_list;
    std::unique_ptr<NvVariables> m_registry;
};

std::int32_t idAt(EventLogInNVRam& store, std::int32_t index)
{
    EventEntry entry;
    return store.getEntry(entry, index) ? entry.m_entryId : -1;
}

} // namespace

TEST(EventLogStorageTest, TheElementLayoutKeepsTheReservedBytes)
{
    EventEntry entry;
    entry.m_status.set(ZelStringUC(u"ABCDEFGHIJKL"), -7, true);
    entry.m_entryId = 0x01020304;
    entry.m_boomNo = -1;
    entry.m_timeStamp.set(15000, 3600000);
    entry.m_eventId = -99953;
    entry.m_state = true;
    EventLogStorage element{};
    element.bytes[0] = 0xEE;
    element.bytes[52] = 0xEE;
    element.setUsed(true);
    element.store(entry);

    const unsigned char* b = element.bytes;
    EXPECT_EQ(0xEE, b[0]);
    EXPECT_EQ(0xEE, b[52]);
    EXPECT_EQ((std::vector<unsigned char>{0xF9, 0xFF, 0xFF, 0xFF}), std::vector<unsigned char>(b + 8, b + 12));
    EXPECT_EQ('A', b[12]);
    EXPECT_EQ('J', b[30]);
    EXPECT_EQ(0, b[32]); // the text is cut to 10 units
    EXPECT_EQ(1, b[34]);
    EXPECT_EQ((std::vector<unsigned char>{4, 3, 2, 1}), std::vector<unsigned char>(b + 44, b + 48));
    EXPECT_EQ((std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFF}), std::vector<unsigned char>(b + 48, b + 52));
    EXPECT_EQ((std::vector<unsigned char>{0x98, 0x3A, 0, 0}), std::vector<unsigned char>(b + 56, b + 60));
    EXPECT_EQ((std::vector<unsigned char>{0x80, 0xEE, 0x36, 0}), std::vector<unsigned char>(b + 60, b + 64));
    EXPECT_EQ((std::vector<unsigned char>{0x8F, 0x79, 0xFE, 0xFF}), std::vector<unsigned char>(b + 68, b + 72));
    EXPECT_EQ(1, b[72]);
    EXPECT_TRUE(element.isUsed());

    EventEntry back;
    element.load(back);
    EXPECT_EQ(entry.m_entryId, back.m_entryId);
    EXPECT_EQ(-1, back.m_boomNo);
    EXPECT_EQ(entry.m_timeStamp, back.m_timeStamp);
    EXPECT_EQ(-99953, back.m_eventId);
    EXPECT_TRUE(back.m_state);
    EXPECT_TRUE(back.m_status.getUseStringId());
    EXPECT_EQ(-7, back.m_status.getStringId());
    EXPECT_TRUE(back.m_status.getText() == ZelStringUC(u"ABCDEFGHIJ"));
}

TEST(EventLogInNVRamTest, AnEmptyAreaGivesAnEmptyRing)
{
    NvRamEventLog log;
    EXPECT_EQ(0, log.store->getCount());
    EXPECT_EQ(0, log.store->getHead());
    EXPECT_EQ(0, log.store->getNextEntryId());
    EXPECT_EQ(269, log.store->getCapacity());
    EventEntry entry;
    EXPECT_FALSE(log.store->getEntry(entry, 0));
    EXPECT_FALSE(log.store->getEntry(entry, 269));
    EXPECT_FALSE(log.store->getEntry(entry, -1));
}

TEST(EventLogInNVRamTest, TheRingOverwritesTheOldestAndIsFoundAgainAtTheNextStart)
{
    NvRamEventLog log;
    log.add(5);
    log.store->clear();
    EXPECT_EQ(0, log.store->getNextEntryId());
    log.add(300);
    EXPECT_EQ(31, log.store->getHead());
    EXPECT_EQ(31, log.store->getTail());
    EXPECT_EQ(269, log.store->getCount());
    EXPECT_EQ(31, idAt(*log.store, 31));
    EXPECT_EQ(299, idAt(*log.store, 30));

    log.restart();
    EXPECT_EQ(31, log.store->getHead());
    EXPECT_EQ(31, log.store->getTail());
    EXPECT_EQ(269, log.store->getCount());
    EXPECT_EQ(300, log.store->getNextEntryId());
    EventEntry entry;
    ASSERT_TRUE(log.store->getEntry(entry, 30));
    EXPECT_EQ(1000 + 299, entry.m_eventId);

    // A clear is kept too.
    log.store->clear();
    log.restart();
    EXPECT_EQ(0, log.store->getCount());
    EXPECT_EQ(0, log.store->getNextEntryId());
}

TEST(EventLogInNVRamTest, RangesOfTheRequestTypes)
{
    NvRamEventLog log;
    log.add(269 + 3); // full, head 3, ids 3 to 271
    ASSERT_EQ(3, log.store->getHead());
    struct Case {
        std::int32_t type, count, fromId;
        bool result;
        std::int32_t start, countOut;
        bool reverse;
    };
    const Case cases[] = {
        {0, 7, 0, true, 3, 269, false},                // every entry
        {1, 5, 0, true, 3, 5, false},                  // the oldest five
        {1, 500, 0, true, 3, 269, false},              // no more than there are
        {2, 5, 0, true, 267, 5, false},                // the newest five
        {2, -5, 0, true, 267, 5, true},                // the same, backwards
        {2, INT32_MIN, 0, true, 3, 269, true},         // the largest count, backwards
        {3, 5, 100, true, 101, 5, false},              // id 101 sits at index 101
        {3, -5, 100, true, 99, 5, true},               // backwards from id 99
        {3, 10, 5, true, 6, 10, false},                // ids 6 to 15
        {3, -10, 5, true, 4, 2, true},                 // ids 4 and 3
        {3, 500, 269, true, 1, 2, false},              // ids 270 and 271
        {3, 5, 271, true, -1, 0, false},               // nothing after the newest
        {3, 5, 2, true, 3, 5, false},                  // before the oldest: from id 3
        {3, 5, -7, true, 3, 5, false},                 // far before it: the same
        {3, -5, 3, true, -1, 0, true},                 // nothing before the oldest
        {3, -5, 271, true, 1, 5, true},                // backwards from id 270
        {3, -5, 900, true, 2, 5, true},                // after the newest: from it
        {3, 100000, 0, true, 3, 269, false},           // never more than the ring holds
        {9, 5, 0, false, -1, 5, false},                // no such type
        {9, INT32_MIN, 0, false, -1, INT32_MAX, true}, // nor with the largest count
        {-1, 5, 0, false, -1, 5, false},               // nor below 0
    };
    for (const Case& c : cases) {
        std::int32_t count = c.count;
        std::int32_t start = -1;
        bool reverse = false;
        EXPECT_EQ(c.result, log.store->getRange(c.type, count, c.fromId, start, reverse))
            << "type " << c.type << " from " << c.fromId;
        EXPECT_EQ(c.countOut, count) << "type " << c.type << " from " << c.fromId;
        if (c.start >= 0) {
            EXPECT_EQ(c.start, start) << "type " << c.type << " from " << c.fromId;
        }
        EXPECT_EQ(c.reverse, reverse) << "type " << c.type;
    }
}

// Slots as a damaged NV-RAM may leave them: one ring is recovered, the run
// of consecutive ids that ends at the largest, and the next start finds the
// ring that memory holds after a further add.
TEST(EventLogInNVRamTest, ADamagedRingIsRecoveredAsOneRingThatTheNextStartFindsAgain)
{
    const std::int32_t kFree = NvRamEventLog::kFree;
    const std::int32_t kLargest = INT32_MAX;
    struct Case {
        const char* what;
        std::vector<std::int32_t> ids;
        std::int32_t head, tail, count, next;
    };
    const Case cases[] = {
        {"a full ring", {5, 6, 7, 3, 4}, 3, 3, 5, 8},
        {"a ring being filled", {0, 1, 2, kFree, kFree}, 3, 0, 3, 3},
        {"an id out of order", {0, 5, 1, 2, 3}, 2, 1, 1, 6},
        {"a repeated id", {0, 1, 2, 2, 3}, 0, 3, 2, 4},
        {"a free slot inside", {0, 1, kFree, 3, 4}, 0, 3, 2, 5},
        {"a free slot with the id before", {kFree, 1, kFree, kFree, kFree}, 2, 1, 1, 2},
        {"ids past the largest", {kLargest - 1, kLargest, 0, 1, kFree}, 4, 0, 4, 2},
        {"the largest id", {kLargest, kFree, kFree, kFree, kFree}, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NvRamEventLog log(5);
        log.restartWith(c.ids);
        EXPECT_EQ(c.head, log.store->getHead());
        EXPECT_EQ(c.tail, log.store->getTail());
        EXPECT_EQ(c.count, log.store->getCount());
        EXPECT_EQ(c.next, log.store->getNextEntryId());
        log.add(1);
        EXPECT_EQ(c.next, idAt(*log.store, c.head));
        const std::int32_t head = log.store->getHead();
        const std::int32_t tail = log.store->getTail();
        const std::int32_t count = log.store->getCount();
        const std::int32_t next = log.store->getNextEntryId();
        log.restart();
        EXPECT_EQ(head, log.store->getHead());
        EXPECT_EQ(tail, log.store->getTail());
        EXPECT_EQ(count, log.store->getCount());
        EXPECT_EQ(next, log.store->getNextEntryId());
    }
}

TEST(EventLogInNVRamTest, AnUnregisteredVariableKeepsTheEntriesInMemory)
{
    zel::memory::BufferMemoryDevice device(2, 65536);
    NvRam nvRam(&device);
    NvVarTable list;
    list.append({EventLogInNVRam::kNvVariableId, EventLogStorage::kSize, 100}); // another count
    NvVariables registry(&nvRam, list);
    FailedChecks checks;
    EventLogInNVRam store(registry, 269);
    const std::size_t reported = checks.files().size();
    EXPECT_GE(reported, 1U);
    EventEntry entry;
    entry.m_eventId = 5;
    store.add(entry);
    store.add(entry);
    EXPECT_EQ(2, store.getCount());
    EXPECT_EQ(1, idAt(store, 1));
    EXPECT_EQ(reported, checks.files().size()); // no report for each write
}

// The NV-RAM file of a program killed with SIGKILL gives the same ring to
// the next start.
TEST(EventLogInNVRamTest, TheRingSurvivesAKilledProgram)
{
    TempFolder folder;
    auto run = [&](std::vector<std::string> arguments, int& status) {
        arguments.insert(arguments.begin(), KALDER_EVENTLOG_PEER);
        const ProgramRun peer = runProgram(arguments, folder.file(""));
        status = peer.status;
        // The last line: a first start also reports the new NV layout.
        std::string last;
        std::istringstream lines(peer.output);
        for (std::string line; std::getline(lines, line);) {
            last = line + "\n";
        }
        return last;
    };
    int status = 0;
    EXPECT_EQ("0 0 0 0\n", run({"clear", "300", "kill"}, status));
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(SIGKILL, WTERMSIG(status));
    EXPECT_EQ("31 31 269 300\n", run({"1"}, status));
    EXPECT_EQ(0, status);
    EXPECT_EQ("32 32 269 301\n", run({"0"}, status));
}
