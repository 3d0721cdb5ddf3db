/*
 * Drives the DFTT event log process through its mails, as its readers do. Reports and requests are
 * sent to the process, which stores events through the handler and answers with entry mails closed
 * by an end mail. The process works on its own thread, so the tests synchronise by mail order:
 * once a later request has been answered, the mails sent before it have been handled. The rig
 * joins the process, its handler, databases, clock and readers, and must be created inside the
 * checks that run in a separate process.
 */
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Mail/GuiPopupMail.h"
#include "Base/Mail/ReportMail.h"
#include "Base/dftteventreport/DFTTEventHandler.h"
#include "Base/dftteventreport/DFTTEventLogProcess.h"
#include "Base/dftteventreport/DFTTLogMails.h"
#include "Base/dftteventreport/modulemonitor/MonitorProcess.h"
#include "Base/iomonitor/IoMonitorEvents.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "canopen/SdoTestDataBase.h"
#include "dftteventreport/DFTTTestSupport.h"
#include "eventreport/MailboxReader.h"
#include "process/OwnProcess.h"

using namespace zel::dftteventreport;
using ertest::Reader;

namespace {

// The events published by the process.
class DfttTestDispatcher : public zel::events::IEventDispatcher {
public:
    // Called from the process's thread while the test thread counts, so both sides take the mutex.
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
    }
    std::size_t resets()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::size_t count = 0;
        for (const auto& event : events) {
            // The cast gives null for other event types, which are kept in the list but not
            // counted.
            count += dynamic_cast<zel::iomonitor::IoMonitorResetEvent*>(event.get()) != nullptr ? 1 : 0;
        }
        return count;
    }
    std::mutex mutex;
    std::vector<boost::intrusive_ptr<zel::events::Event>> events;
};

// The three logs on in-memory databases, the handler on a manual clock,
// and the one DFTT event log process of the test's process with its
// readers, the monitor process (-288) and the display (-4): each test runs
// its checks in a process of its own, so that the process, its readers'
// mailboxes and the databases end with the test. The process keeps its
// clearing mark in the rig's own database: the program's has no such item.
struct DfttLogRig {
    DfttLogRig()
        : handler(logs.systemLog, logs.moduleLog, logs.signalLog, [this] { return now(); })
    {
        // The item has to exist with the value 0 before the process is created, because the
        // process reads and sets it at its first start.
        database.addNumber(DFTTEventLogProcess::kLogClearedItem, DB_KIND_BOOL, 0);
        // Reports with an id outside 1 to 20 are ignored by the handler, so the tests stay within
        // this range.
        for (std::int32_t id = 1; id <= 20; ++id) {
            handler.addReportEventId(id);
        }
        handler.enableLogging();
        proctest::localId(DFTTEventLogProcess::kProcessId);
        process = new DFTTEventLogProcess(handler, &exportFiles, &dispatcher, &database);
        // The process takes the handler in its constructor and the handler needs the process for
        // live reports, so this link can be made only afterwards. The process is resumed last,
        // when everything it uses is in place.
        handler.setLiveReporting(process);
        process->resume();
    }

    // The handler asks for the time on whichever thread logs an event, while the test moves the
    // clock on its own; hence the lock.
    ZelDateTime now()
    {
        std::lock_guard<std::mutex> lock(clockMutex);
        return ZelDateTime(15000, seconds * 1000);
    }
    void tick()
    {
        std::lock_guard<std::mutex> lock(clockMutex);
        ++seconds;
    }
    void request(Reader& from, std::int32_t type, std::int32_t count, std::int32_t entryId)
    {
        from.send(process->getProcessIdent(), DFTTLogRequestMail(type, count, entryId));
    }
    // Returns once the mail is sent. Whether the event is stored has to be found out by waiting
    // for the entry count or by a listing asked for afterwards.
    void report(std::int32_t eventId, bool state = true)
    {
        ReportMail mail;
        mail.setEvent(eventId, state);
        reader.send(process->getProcessIdent(), mail);
    }
    std::vector<DFTTEventEntry> listing(Reader& from)
    {
        return from.listing<DFTTLogEntryMail>(DFTTEndOfLogMail::kMessageId);
    }
    // Asks for the whole report. The request queues behind the reader's earlier mails, so the
    // answer also shows that those have been handled.
    std::vector<DFTTEventEntry> all()
    {
        request(reader, 0, 0, 0);
        return listing(reader);
    }
    // Empties the report and stores count events (ids 1 up).
    void fill(std::int32_t count)
    {
        // The clearing acts on the handler directly and leaves the clearing mark in the database
        // alone. The ids differ, so each report makes an entry of its own; count must not exceed
        // 20, or the wait below would not be met.
        handler.clearLog();
        for (std::int32_t i = 1; i <= count; ++i) {
            report(i);
        }
        proctest::waitFor([&] { return handler.getEntryCount() == count; });
    }

    // The clock's mutex and seconds stand before the handler, whose time function uses them, and
    // are ready when the handler is constructed.
    std::mutex clockMutex;
    std::int32_t seconds = 0;
    // An initialiser is used to get the shell running before the members below are constructed,
    // the readers among them.
    bool shellReady = [] {
        proctest::ensureShell();
        return true;
    }();
    sdotest::TestDataBase database;
    dftttest::InMemoryLogs logs;
    DFTTEventHandler handler;
    ertest::SwitchableExportFiles exportFiles;
    DfttTestDispatcher dispatcher;
    Reader reader{-172};
    Reader other{-173};
    Reader monitor{modulemonitor::MonitorProcess::kProcessId};
    Reader display{GuiPopupMail::kDisplayProcess};
    DFTTEventLogProcess* process = nullptr;
};

DfttLogRig& dfttRig()
{
    // Kept by a pointer that is not deleted, since the process's thread may still be using the rig
    // when the program ends.
    static DfttLogRig* const instance = new DfttLogRig();
    return *instance;
}

std::vector<std::int32_t> eventIdsOf(const std::vector<DFTTEventEntry>& entries)
{
    std::vector<std::int32_t> ids;
    for (const DFTTEventEntry& entry : entries) {
        ids.push_back(entry.m_eventId);
    }
    return ids;
}

} // namespace

// With a database of the program's registered first, the process marks the
// clearing in the one it was given.
TEST(DFTTEventLogProcessTest, TheClearingIsMarkedInTheGivenDatabase)
{
    basetest::expectChecksPassInOwnProcess([&] {
        GlobalDataBaseFactory* const factory = GlobalDataBaseFactory::instance();
        if (!factory->hasDataBase()) {
            // Never destroyed, as the program's database.
            static sdotest::TestDataBase* const programs = new sdotest::TestDataBase();
            factory->setDataBase(programs);
        }
        DfttLogRig& r = dfttRig();
        EXPECT_EQ(1.0, r.database.number(DFTTEventLogProcess::kLogClearedItem));
        // The program's database does not know the item, which shows that the process did not fall
        // back to it.
        EXPECT_FALSE(factory->getDataBase()->isValid(DataBaseIdent::own(DFTTEventLogProcess::kLogClearedItem)));
    });
}

TEST(DFTTEventLogProcessTest, ListingsOfTheRequestTypes)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DfttLogRig& r = dfttRig();
        EXPECT_STREQ("DFTTEventLogProcess", r.process->getName().c_str());
        r.fill(0);
        EXPECT_TRUE(r.all().empty());

        r.fill(10); // event ids 1 to 10 at the indexes 0 to 9, entry ids 0 to 9
        struct Case {
            std::int32_t type, count, entryId;
            std::vector<std::int32_t> eventIds;
        };
        // Entry id 4 belongs to event id 5. Type 3 with 2 gives the entries after it, 6 and 7, and
        // with -2 those before it, nearest first: 4 and 3. Type 1 with -2 starts at the first
        // entry and goes on backwards from the end, which gives 1 and 10. After entry id 9, the
        // last one, the listing is empty.
        const std::vector<Case> cases = {
            {2, 3, 0, {8, 9, 10}}, {1, -2, 0, {1, 10}}, {1, 2, 0, {1, 2}}, {3, 2, 4, {6, 7}},
            {3, -2, 4, {4, 3}},    {3, 5, 9, {}},
        };
        for (const Case& c : cases) {
            r.request(r.reader, c.type, c.count, c.entryId);
            EXPECT_EQ(c.eventIds, eventIdsOf(r.listing(r.reader))) << "type " << c.type << " count " << c.count;
        }
        // No answer at all: an entry id not in the report, types 7 and -1.
        r.request(r.reader, 3, 2, 77);
        r.request(r.reader, 7, 2, 0);
        r.request(r.reader, -1, 2, 0);
        // The valid request is sent last. Had one of the three before it been answered, that
        // listing would be read first and would not be the single event 10.
        r.request(r.reader, 2, 1, 0);
        EXPECT_EQ(std::vector<std::int32_t>{10}, eventIdsOf(r.listing(r.reader)));
        EXPECT_TRUE(r.reader.isEmpty());
    });
}

TEST(DFTTEventLogProcessTest, ALiveReaderGetsEveryStoredEntryNewOrCountedAgain)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DfttLogRig& r = dfttRig();
        r.fill(0);
        // Type 4 signs the sender up as the live reader; type 6 further down ends this.
        r.request(r.other, 4, 0, 0);
        r.request(r.reader, 2, 1, 0); // the order of the process's mails
        EXPECT_TRUE(r.listing(r.reader).empty());

        r.report(3);
        r.tick();
        r.report(3);
        // Takes the mails up to and including the next entry mail. A size of 1 means that nothing
        // else was sent ahead of it.
        const std::vector<ZelMail> first = r.other.takeThrough(DFTTLogEntryMail::kMessageId);
        const std::vector<ZelMail> second = r.other.takeThrough(DFTTLogEntryMail::kMessageId);
        ASSERT_EQ(1U, first.size());
        ASSERT_EQ(1U, second.size());
        DFTTLogEntryMail mail;
        // The vector is const and fromMail needs a mail it can modify, so a copy is passed.
        ZelMail copy = second[0];
        mail.fromMail(copy);
        EXPECT_EQ(3, mail.getEntry().m_eventId);
        EXPECT_EQ(2, mail.getEntry().m_counter);
        // A store on another thread reaches the live reader too.
        r.handler.logModuleEvent(171, -1, -99934);
        const std::vector<ZelMail> third = r.other.takeThrough(DFTTLogEntryMail::kMessageId);
        ASSERT_EQ(1U, third.size());
        copy = third[0];
        mail.fromMail(copy);
        EXPECT_EQ(-99934, mail.getEntry().m_eventId);

        r.request(r.reader, 6, 0, 0);
        r.request(r.reader, 2, 1, 0);
        r.listing(r.reader);
        r.report(4);
        // The third entry: event 3 with its counter at 2 is a single one, and the module event
        // logged directly is the second.
        proctest::waitFor([&] { return r.handler.getEntryCount() == 3; });
        // One more round trip after the store, so that a live entry sent by mistake would have
        // reached the other reader before its mailbox is checked.
        r.request(r.reader, 2, 1, 0);
        r.listing(r.reader);
        EXPECT_TRUE(r.other.isEmpty());
    });
}

TEST(DFTTEventLogProcessTest, TheResetPopupEmptiesTheReportAndResetsTheMonitors)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DfttLogRig& r = dfttRig();
        r.fill(3);
        GuiPopupMail popup;
        // With -3 in this word the popup changes nothing; with -2, as sent below, it asks for the
        // reset.
        popup.setWord(2, -3);
        r.reader.send(r.process->getProcessIdent(), popup);
        EXPECT_EQ(3U, r.all().size());
        EXPECT_EQ(0U, r.dispatcher.resets());

        popup.setWord(2, -2);
        r.reader.send(r.process->getProcessIdent(), popup);
        EXPECT_TRUE(r.all().empty());
        EXPECT_EQ(1U, r.dispatcher.resets());
        const std::vector<ZelMail> reset = r.monitor.takeThrough(kMonitorResetMailId);
        EXPECT_EQ(1U, reset.size());
        std::vector<ZelMail> shown = r.display.takeThrough(GuiPopupMail::kMessageId);
        ASSERT_EQ(1U, shown.size());
        GuiPopupMail answer;
        answer.fromMail(shown[0]);
        EXPECT_EQ(-4, answer.getWord(1));
        EXPECT_EQ(-266, answer.getWord(4));
        EXPECT_EQ(-1, answer.getWord(5));

        r.report(5);
        proctest::waitFor([&] { return r.handler.getEntryCount() == 1; });
        const std::vector<DFTTEventEntry> entries = r.all();
        ASSERT_EQ(1U, entries.size());
        // The clearing also starts the entry ids at 0 again.
        EXPECT_EQ(0, entries[0].m_entryId);
    });
}

TEST(DFTTEventLogProcessTest, TheExportFileHas41BytesAnEntry)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DfttLogRig& r = dfttRig();
        r.fill(4);
        r.request(r.reader, 5, 0, 0);
        // The export is answered by the end mail without entries. Waiting for it ensures that the
        // file is written before it is opened below.
        EXPECT_TRUE(r.listing(r.reader).empty());
        const ZelFileInfo info(FILE_TYPE_RAM, DISK_NONE, ZelString("DFTTEventReportLog.log"), FORMAT_STANDARD, false);
        std::shared_ptr<ZelFile> file = ZelFileFactory().create(info);
        ASSERT_TRUE(file->open(ZelText::BinaryRead));
        // Larger than the 4 * 41 = 164 bytes expected, so surplus data would show in the length
        // read.
        unsigned char bytes[400] = {};
        const std::int32_t length = file->read(bytes, 1, sizeof bytes);
        file->close();
        ASSERT_EQ(4 * 41, length);
        DFTTEventEntry entry;
        ASSERT_TRUE(r.handler.getEntry(entry, 2));
        unsigned char expected[41] = {};
        entry.serialize(expected, 41, true);
        // Index 2 is the third entry and starts at byte 82.
        EXPECT_EQ(0, std::memcmp(expected, bytes + 2 * 41, 41));

        // A requester's node that does not answer: nothing is sent and the
        // process goes on.
        FailedChecks checks;
        r.exportFiles.timeOut = true;
        r.request(r.reader, 5, 0, 0);
        // This answer arrives as the first one, with event 4 as the newest entry, so the timed-out
        // export sent no end mail of its own.
        r.request(r.reader, 2, 1, 0);
        EXPECT_EQ(std::vector<std::int32_t>{4}, eventIdsOf(r.listing(r.reader)));
        EXPECT_TRUE(r.reader.isEmpty());
        r.exportFiles.timeOut = false;
        // The timeout is not passed over in silence: it is reported as a failed check.
        EXPECT_FALSE(checks.files().empty());
    });
}

TEST(DFTTEventLogProcessTest, UnknownAndEmptyMailsLoseNothing)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DfttLogRig& r = dfttRig();
        r.fill(1);
        FailedChecks checks;
        r.reader.send(r.process->getProcessIdent(), ertest::UnknownMail());
        // The listing comes back after the unknown mail was handled, so its failed check has been
        // recorded by the time it is counted.
        EXPECT_EQ(1U, r.all().size());
        EXPECT_EQ(1U, checks.files().size());

        // Without payload a request reads as type 0 and a popup asks for no
        // reset.
        r.reader.send(r.process->getProcessIdent(), ertest::BareMail(DFTTLogRequestMail::kMessageId));
        EXPECT_EQ(1U, r.listing(r.reader).size());
        r.reader.send(r.process->getProcessIdent(), ertest::BareMail(GuiPopupMail::kMessageId));
        EXPECT_EQ(1U, r.all().size());
        EXPECT_TRUE(r.reader.isEmpty());
    });
}

TEST(DFTTEventLogProcessTest, TheReportIsClearedOncePerMachine)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DfttLogRig& r = dfttRig();
        const DataBaseIdent cleared = DataBaseIdent::own(DFTTEventLogProcess::kLogClearedItem);
        DataBaseAccess database(&r.database);
        bool ok = false;
        EXPECT_TRUE(database.getBool(cleared, ok)) << "set by the process's first start";
        EXPECT_TRUE(ok);

        // Takes the mark back, as on a machine where the report was not yet cleared. The first
        // clearOnce then empties the report and sets the mark, and the second finds it set and
        // leaves the two new entries.
        database.setBool(cleared, false);
        r.fill(2);
        DFTTEventLogProcess::clearOnce(r.handler, &r.database);
        EXPECT_EQ(0, r.handler.getEntryCount());
        EXPECT_TRUE(database.getBool(cleared, ok));
        r.fill(2);
        DFTTEventLogProcess::clearOnce(r.handler, &r.database);
        EXPECT_EQ(2, r.handler.getEntryCount());
    });
}
