/*
 * Drives a running event log process through its mailbox and checks the listings, live mails,
 * pauses and export file it produces. One EventLogRig, built on the first call of rig(), serves
 * the process tests, so stored entries, live reporting and pacing carry over from one test to the
 * next; tests that need a known report begin with fill(), which clears it. Mails are handled in
 * the order they arrive, so a received listing also shows that the mails sent before its request
 * have been dealt with. The factory tests at the end work without the rig.
 */
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Mail/ReportMail.h"
#include "Base/eventreport/EventLogInNVRam.h"
#include "Base/eventreport/EventLogInSQL.h"
#include "Base/eventreport/EventLogMails.h"
#include "Base/eventreport/EventLogProcess.h"
#include "Base/eventreport/EventLogProcessFactory.h"
#include "Hw/NvRam.h"
#include "Hw/OsShell.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/LocalClock.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "eventreport/MailboxReader.h"
#include "process/ProcessTestSupport.h"
#include "ZelGeneralTest/ManualClocks.h"

using namespace zel::eventreport;
using ertest::Reader;
using ertest::SwitchableExportFiles;
using ertest::UnknownMail;

namespace {

constexpr std::int32_t kNoTextEvent = -42;

// Every event has a text but kNoTextEvent; no status items.
class ProcessTestEventMap : public IEventMapLookup {
public:
    EventReportInfo lookup(std::int32_t eventId) const override
    {
        // The status item keeps its default; only the text id decides here, and -1 stands for no
        // text, which makes the process drop the event.
        EventReportInfo info;
        info.textId = eventId == kNoTextEvent ? -1 : 7;
        return info;
    }
};

std::vector<EventEntry> eventListing(Reader& reader)
{
    // Collects entry mails up to the end mail. A live entry and an export are closed by that mail
    // too, so this helper also reads those answers.
    return reader.listing<LogEntryMail>(EndOfLogMail::kMessageId);
}

// The pauses of the pacing, with the number of mails the reader had
// received when each began; no real waiting.
class PauseRecorder : public zel::hw::OsShell {
public:
    // Called by the process in the middle of a listing, while the test may look at the pauses,
    // hence the lock. The count from drain() is a running total, 10 and then 20 in the pacing
    // test, and the drained mails still appear in the listing taken afterwards.
    void OSH_sleep(std::uint32_t milliseconds) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        pauses.emplace_back(milliseconds, reader != nullptr ? reader->drain() : 0);
    }
    std::mutex mutex;
    std::vector<std::pair<std::uint32_t, std::size_t>> pauses;
    Reader* reader = nullptr;
};

// The one event log process of the test program, over an NV-RAM store in
// memory, with its reader processes.
struct EventLogRig {
    // The event map and the clock are installed before the process exists, because its start
    // already stores an entry with a time stamp. The variable has to be in the list before the
    // registry is built from it, and the registry must exist before the store that refers to it.
    EventLogRig()
    {
        proctest::ensureShell();
        IEventMapLookup::install(&eventMap);
        zel::time::setLocalClock(&clock);
        // The 269 records reserved here match the capacity given to the store below; change both
        // together.
        list.append({EventLogInNVRam::kNvVariableId, EventLogStorage::kSize, 269});
        registry = std::make_unique<NvVariables>(&nvRam, list);
        proctest::localId(EventLogProcess::kProcessId);
        process = new EventLogProcess(std::make_unique<EventLogInNVRam>(*registry, 269), &exportFiles, &pauses);
        process->resume();
    }

    // The meaning of count and fromId depends on the type: 0 lists the whole report, 1 the oldest
    // count entries, 2 the newest count, 3 up to count entries after id fromId. Type 4 starts live
    // reporting and 5 writes the export file, both sent with zeros here. Type 7 sets the pacing,
    // with count as the interval and fromId as the pause in milliseconds.
    void request(Reader& from, std::int32_t type, std::int32_t count, std::int32_t fromId)
    {
        from.send(process->getProcessIdent(), LogRequestMail(type, count, fromId));
    }
    // With the default boom of -1 the stored entry holds -2, since that is what the mail answers
    // for a type that is no boom.
    void report(std::int32_t eventId, bool state = true, std::int32_t boom = -1)
    {
        ReportMail mail;
        mail.setEvent(eventId, state);
        mail.setReportType(boom);
        reader.send(process->getProcessIdent(), mail);
    }
    // Waits for the reply and returns its value. Command 4 is the one that clears the report.
    std::int32_t order(std::int32_t command)
    {
        LoadSaveMail mail;
        return reader.order(process->getProcessIdent(), mail, command, ZelFileInfo());
    }
    // Clears the report and stores count events (ids 1 up).
    void fill(std::int32_t count)
    {
        // Clearing also restarts the entry ids at 0, so event i is stored under entry id i - 1:
        // fill(3) gives the events 1, 2, 3 with the ids 0, 1, 2.
        order(4);
        for (std::int32_t i = 1; i <= count; ++i) {
            report(i);
        }
    }
    // Besides fetching the whole report, this serves as a barrier: once it returns, a check that a
    // mailbox is empty is meaningful for the mails sent earlier.
    std::vector<EventEntry> list0(Reader& from)
    {
        request(from, 0, 0, 0);
        return eventListing(from);
    }

    ProcessTestEventMap eventMap;
    // Stands still unless set, so tests can compare time stamps with clock.now() for equality.
    ManualLocalClock clock{2026, 12, 17, 10, 20, 30};
    // Declared before nvRam, which is initialised with its address; members are built in the order
    // of their declaration.
    zel::memory::BufferMemoryDevice device{2, 65536};
    NvRam nvRam{&device};
    NvVarTable list;
    std::unique_ptr<NvVariables> registry;
    SwitchableExportFiles exportFiles;
    PauseRecorder pauses;
    Reader reader{-170};
    Reader other{-171};
    EventLogProcess* process = nullptr;
};

EventLogRig& rig()
{
    // Never deleted, so the process can go on using the map, clock, store and pause recorder up to
    // the end of the program.
    static EventLogRig* const instance = new EventLogRig();
    return *instance;
}

// Keeps the order of the entries, so a comparison of ids checks the sequence of the listing as
// well.
std::vector<std::int32_t> idsOf(const std::vector<EventEntry>& entries)
{
    std::vector<std::int32_t> ids;
    for (const EventEntry& entry : entries) {
        ids.push_back(entry.m_entryId);
    }
    return ids;
}

} // namespace

// Has to run before any test that calls fill(), because the clear order removes the start entry
// looked for here.
TEST(EventLogProcessTest, ItsStartIsTheFirstEntry)
{
    EventLogRig& r = rig();
    EXPECT_STREQ("EventLogProcess", r.process->getName().c_str());
    EXPECT_EQ(-13, r.process->getProcessIdent().getProcessId());
    const std::vector<EventEntry> entries = r.list0(r.reader);
    ASSERT_EQ(1U, entries.size());
    EXPECT_EQ(-99953, entries[0].m_eventId);
    EXPECT_FALSE(entries[0].m_state);
    // The start entry holds -1, unlike an entry reported by mail without a boom, which holds -2.
    EXPECT_EQ(-1, entries[0].m_boomNo);
    EXPECT_EQ(0, entries[0].m_entryId);
    ZelDateTime expected;
    expected.setDateTime(r.clock.now());
    EXPECT_EQ(expected, entries[0].m_timeStamp);
}

TEST(EventLogProcessTest, ListingsOfTheRequestTypes)
{
    EventLogRig& r = rig();
    r.fill(0);
    r.request(r.reader, 2, 5, 0);
    EXPECT_TRUE(eventListing(r.reader).empty()); // an empty report: only the end

    r.fill(5); // ids 0 to 4
    struct Case {
        std::int32_t type, count, fromId;
        std::vector<std::int32_t> ids;
    };
    // The report holds the ids 0 to 4. Type 0 ignores its count of 1; type 3 starts behind fromId,
    // so 2 entries from 1 are the ids 2 and 3, and nothing follows id 4.
    const std::vector<Case> cases = {
        {0, 1, 0, {0, 1, 2, 3, 4}}, {1, 2, 0, {0, 1}}, {1, 50, 0, {0, 1, 2, 3, 4}},
        {2, 2, 0, {3, 4}},          {3, 2, 1, {2, 3}}, {3, 10, 4, {}},
        {3, 1000, -5, {0, 1, 2, 3, 4}}, // from before the oldest: at most the report
    };
    for (const Case& c : cases) {
        r.request(r.reader, c.type, c.count, c.fromId);
        EXPECT_EQ(c.ids, idsOf(eventListing(r.reader))) << "type " << c.type << " count " << c.count;
    }
    // Types above 7, also negative ones, are not answered: the next answer
    // is that of the next request.
    r.request(r.reader, 8, 5, 0);
    r.request(r.reader, -1, 5, 0);
    r.request(r.reader, 2, 1, 0);
    // An answer to one of the two requests before would have come first and ended this listing
    // without the id 4.
    EXPECT_EQ(std::vector<std::int32_t>{4}, idsOf(eventListing(r.reader)));
    EXPECT_TRUE(r.reader.isEmpty());
}

TEST(EventLogProcessTest, ALiveReaderGetsEachNewEntryUntilAListingEndsIt)
{
    EventLogRig& r = rig();
    r.fill(2);
    r.request(r.other, 4, 0, 0);
    // Sent by the other reader, so the entry that arrives is due to the live request and not an
    // answer to the reporter. After fill(2) its entry id is 2.
    r.report(77, false, 2);
    const std::vector<EventEntry> live = eventListing(r.other);
    ASSERT_EQ(1U, live.size());
    EXPECT_EQ(77, live[0].m_eventId);
    EXPECT_FALSE(live[0].m_state);
    EXPECT_EQ(2, live[0].m_boomNo);
    EXPECT_EQ(2, live[0].m_entryId);

    // An event without text is not stored and not sent.
    r.report(kNoTextEvent);
    // The listing comes before the mailbox check, so that the event without text has been handled
    // by then.
    EXPECT_EQ(3U, r.list0(r.reader).size());
    EXPECT_TRUE(r.other.isEmpty());

    // A type 3 request of any reader ends the live reporting.
    r.request(r.reader, 3, 1, 1);
    EXPECT_EQ(std::vector<std::int32_t>{2}, idsOf(eventListing(r.reader)));
    r.report(78);
    EXPECT_EQ(4U, r.list0(r.reader).size());
    EXPECT_TRUE(r.other.isEmpty());
}

TEST(EventLogProcessTest, PacingPausesAfterEveryIntervalOfEntryMails)
{
    EventLogRig& r = rig();
    r.fill(25);
    // Set before the pacing request, so that both pauses of the listing find a reader to count
    // for.
    r.pauses.reader = &r.reader;
    r.request(r.reader, 7, 10, 100);
    EXPECT_EQ(25U, r.list0(r.reader).size());
    {
        std::lock_guard<std::mutex> lock(r.pauses.mutex);
        // With 25 entries and an interval of 10, pauses follow the 10th and the 20th mail; the
        // last 5 entries do not fill an interval.
        const std::vector<std::pair<std::uint32_t, std::size_t>> expected = {{100U, 10U}, {100U, 20U}};
        EXPECT_EQ(expected, r.pauses.pauses);
        r.pauses.pauses.clear();
    }
    // A pause of 0 or an interval below 1 sets no pauses.
    for (const std::pair<std::int32_t, std::int32_t>& pacing : {std::make_pair(0, 10), std::make_pair(100, 0)}) {
        r.request(r.reader, 7, pacing.second, pacing.first);
        EXPECT_EQ(25U, r.list0(r.reader).size());
        std::lock_guard<std::mutex> lock(r.pauses.mutex);
        EXPECT_TRUE(r.pauses.pauses.empty());
    }
    r.pauses.reader = nullptr;
}

TEST(EventLogProcessTest, OnlyTheClearOrderEmptiesTheReportAndEveryOrderIsAnsweredWith4)
{
    EventLogRig& r = rig();
    r.fill(3);
    for (std::int32_t command : {1, 3, 0}) {
        EXPECT_EQ(4, r.order(command)) << command;
        EXPECT_EQ(3U, r.list0(r.reader).size()) << command;
    }
    EXPECT_EQ(4, r.order(4));
    EXPECT_TRUE(r.list0(r.reader).empty());
    r.report(5);
    // The first entry after the clear gets the id 0 again.
    EXPECT_EQ(std::vector<std::int32_t>{0}, idsOf(r.list0(r.reader)));
}

TEST(EventLogProcessTest, TheExportFileHoldsThe46ByteEntriesOldestFirst)
{
    EventLogRig& r = rig();
    r.fill(3);
    r.request(r.reader, 5, 0, 0);
    // The export is answered by an end mail without entries; waiting for it keeps the test from
    // opening the file too early.
    ASSERT_TRUE(eventListing(r.reader).empty());

    const ZelFileInfo info(FILE_TYPE_RAM, DISK_NONE, ZelString("EventReportLog.log"), FORMAT_STANDARD, false);
    std::shared_ptr<ZelFile> file = ZelFileFactory().create(info);
    ASSERT_TRUE(file->open(ZelText::BinaryRead));
    // Larger than the 138 bytes expected, so surplus data would show in the length.
    unsigned char bytes[200] = {};
    const std::int32_t length = file->read(bytes, 1, sizeof bytes);
    file->close();
    ASSERT_EQ(3 * 46, length);
    ZelDateTime stamp;
    stamp.setDateTime(r.clock.now());
    for (std::int32_t i = 0; i < 3; ++i) {
        // Numbers are stored low byte first, so checking the first byte is enough for these small
        // values; 0xFE is the low byte of -2. The time takes the last 6 bytes, 40 to 45.
        const unsigned char* record = bytes + 46 * i;
        EXPECT_EQ(i + 1, record[0]);            // event id
        EXPECT_EQ(1, record[4]);                // state
        EXPECT_EQ(0xFE, record[5]);             // no boom: the mail answers -2
        EXPECT_EQ(i, record[9]);                // entry id
        unsigned char time[6] = {};
        stamp.serialize(time, 6, true);
        EXPECT_EQ(0, std::memcmp(time, record + 40, 6));
    }

    // A requester's node that does not answer: nothing is sent and the
    // process goes on.
    FailedChecks checks;
    r.exportFiles.timeOut = true;
    r.request(r.reader, 5, 0, 0);
    r.request(r.reader, 2, 1, 0);
    // An end mail for the failed export would have made this listing empty. Its arrival also shows
    // that the export attempt is over, so the switch can be set back.
    EXPECT_EQ(std::vector<std::int32_t>{2}, idsOf(eventListing(r.reader)));
    EXPECT_TRUE(r.reader.isEmpty());
    r.exportFiles.timeOut = false;
    EXPECT_FALSE(checks.files().empty());
}

TEST(EventLogProcessTest, UnknownAndEmptyMailsLoseNothing)
{
    EventLogRig& r = rig();
    r.fill(1);
    FailedChecks checks;
    r.reader.send(r.process->getProcessIdent(), UnknownMail());
    EXPECT_EQ(1U, r.list0(r.reader).size());
    EXPECT_EQ(1U, checks.files().size());

    // Without payload a request reads as type 0 and an order as command 0,
    // which keeps the report.
    r.reader.send(r.process->getProcessIdent(), ertest::BareMail(LogRequestMail::kMessageId));
    EXPECT_EQ(1U, eventListing(r.reader).size());
    r.reader.send(r.process->getProcessIdent(), ertest::BareMail(LoadSaveMail::kMessageId));
    // A single mail up to the reply means that nothing else was sent in between.
    ASSERT_EQ(1U, r.reader.takeThrough(LoadSaveReplyMail::kMessageId).size());
    EXPECT_EQ(1U, r.list0(r.reader).size());
    EXPECT_TRUE(r.reader.isEmpty());
}

TEST(EventLogProcessFactoryTest, TheNvVariableIsRegisteredOnlyForTheNvRamStore)
{
    NvVarTable list;
    EventLogProcessFactory(0).registerNvVariables(list);
    ASSERT_EQ(1, list.count());
    // Factory type 0 registers the same variable as the rig does by hand: 269 records of 80 bytes
    // under the id -3.
    EXPECT_EQ(-3, list.items().getHead()->value.id);
    EXPECT_EQ(80, list.items().getHead()->value.size);
    EXPECT_EQ(269, list.items().getHead()->value.count);
    NvVarTable none;
    EventLogProcessFactory(1).registerNvVariables(none);
    EXPECT_EQ(0, none.count());
}

TEST(EventLogProcessFactoryTest, StoresOfTheStorageTypes)
{
    std::unique_ptr<IEventLog> sql = EventLogProcessFactory(1).createStore();
    ASSERT_NE(nullptr, sql);
    EXPECT_EQ(269, sql->getCapacity());
    EXPECT_NE(nullptr, dynamic_cast<EventLogInSQL*>(sql.get()));
    EXPECT_EQ(nullptr, EventLogProcessFactory(3).createStore());
    // Type 3 has no store: createStore() hands back null, while creating the process fails its
    // not-null check and throws.
    EXPECT_THROW(EventLogProcessFactory(3).createEventLogProcess(), zel::assert::AssertNotNullFailure);
}
