/*
 * Checks how the DFTT event handler turns logged events into report entries, above a module, a
 * signal and a system log kept in memory. An event either raises the counter of an entry it
 * matches or becomes a new entry with the next id, and the entries stay sorted by log kind and
 * then by id. The fixture is the live reader as well: while its flag is set, the handler calls
 * back on a store and the fixture fetches the latest entry. The clock is a plain member that the
 * tests move by hand.
 */
#include <gtest/gtest.h>
#include <vector>

#include "Base/dftteventreport/DFTTEventHandler.h"
#include "dftteventreport/DFTTTestSupport.h"

using namespace zel::dftteventreport;

namespace {

// The three logs on in-memory databases, a manual clock and a live reader
// that records what it was sent.
class DFTTEventHandlerTest : public ::testing::Test, public IDFTTLiveReporting {
protected:
    // Builds a new handler on the same logs, so a second call acts like a restart. It destroys the
    // previous handler, and references returned earlier must not be used after it.
    DFTTEventHandler& make()
    {
        handler = std::make_unique<DFTTEventHandler>(logs.systemLog, logs.moduleLog, logs.signalLog, [this] { return now; });
        handler->setLiveReporting(this);
        handler->enableLogging();
        return *handler;
    }

    bool isLiveReporting() override { return live; }
    // Called by the handler in the middle of a store. The entry must already be readable at that
    // point, and getLatestEntry must be callable from inside this callback.
    void sendLatestEntry() override
    {
        DFTTEventEntry entry;
        ASSERT_TRUE(handler->getLatestEntry(entry));
        sent.push_back(entry);
    }

    DFTTEventEntry entry(std::int32_t index)
    {
        DFTTEventEntry out;
        EXPECT_TRUE(handler->getEntry(out, index));
        return out;
    }

    // Declared before the handler, which refers to these logs and so has to be destroyed first.
    dftttest::InMemoryLogs logs;
    std::unique_ptr<DFTTEventHandler> handler;
    ZelDateTime now{15000, 1000};
    bool live = false;
    std::vector<DFTTEventEntry> sent;
};

} // namespace

TEST_F(DFTTEventHandlerTest, NothingIsLoggedWhileDisabled)
{
    DFTTEventHandler& h = make();
    h.disableLogging();
    // The id is made known, so the report mail below is dropped because logging is off and not
    // because its id is unknown.
    h.addReportEventId(-5);
    h.logReportMail(-5, true, 1);
    h.logModuleEvent(3, 0, -7);
    h.logSignalEvent(3, 0, -8, 312);
    h.logIoMonitorEvent(1700000000, 1, 2, -9);
    EXPECT_EQ(h.getEntryCount(), 0);
    EXPECT_EQ(logs.moduleLog.count() + logs.signalLog.count(), 0);
    DFTTEventEntry latest;
    EXPECT_FALSE(h.getLatestEntry(latest));
}

TEST_F(DFTTEventHandlerTest, RepeatsRaiseTheCounterAndMoveTheLatestTimeOnly)
{
    DFTTEventHandler& h = make();
    live = true;
    h.logModuleEvent(3, 0, -99934);
    // The second value is in milliseconds, so the clock moves on by one second.
    now = ZelDateTime(15000, 2000);
    h.logModuleEvent(3, 0, -99934);
    ASSERT_EQ(h.getEntryCount(), 1);
    EXPECT_EQ(entry(0).m_counter, 2);
    EXPECT_EQ(entry(0).m_entryId, 0);
    EXPECT_EQ(entry(0).m_firstTime, ZelDateTime(15000, 1000));
    EXPECT_EQ(entry(0).m_latestTime, ZelDateTime(15000, 2000));
    ASSERT_EQ(sent.size(), 2U) << "the live reader gets every stored entry";
    EXPECT_EQ(sent[1].m_counter, 2);
    const std::vector<DFTTEventEntry> rows = logs.moduleLog.readAll();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].m_counter, 2);

    h.logModuleEvent(3, 0, -99934);
    EXPECT_EQ(entry(0).m_counter, 3) << "a module event in the same second counts again";
    // The clock still stands at the same second for both calls, which is why the second signal
    // event leaves the counter at 1.
    h.logSignalEvent(3, 0, -99935, 312);
    h.logSignalEvent(3, 0, -99935, 312);
    ASSERT_EQ(h.getEntryCount(), 2);
    EXPECT_EQ(entry(1).m_counter, 1) << "a signal event in the same second counts once";
    EXPECT_EQ(entry(1).m_childModule, 312);
    EXPECT_EQ(logs.signalLog.count(), 1);

    // Differs from the first event just in the second argument. It gets id 2, but as a module
    // event it is sorted in front of the signal event with id 1.
    h.logModuleEvent(3, 1, -99934);
    EXPECT_EQ(h.getEntryCount(), 3) << "another parent unit is another event";
    EXPECT_EQ(entry(1).m_entryId, 2) << "kept in order of log kind, then entry id";
    EXPECT_EQ(logs.moduleLog.count(), 1) << "but the table row of the module event is the same";
}

TEST_F(DFTTEventHandlerTest, ReportMailsOfKnownIdsAndStatesAreEntriesOfTheirOwn)
{
    DFTTEventHandler& h = make();
    h.logReportMail(-5, true, 1);
    EXPECT_EQ(h.getEntryCount(), 0) << "an id never added is ignored";
    ZelList<std::int32_t> ids;
    ids.addTail(-5);
    ids.addTail(-6);
    h.addReportEventIds(ids);
    // The id is already in the list added above. The second adding has no effect on the counting:
    // the two mails below still make two entries.
    h.addReportEventId(-5);
    h.logReportMail(-5, true, 1);
    // The state is part of what identifies an event, so true and false do not share a counter.
    h.logReportMail(-5, false, 1);
    ASSERT_EQ(h.getEntryCount(), 2);
    EXPECT_TRUE(entry(0).m_state);
    EXPECT_FALSE(entry(1).m_state);
    EXPECT_EQ(entry(0).m_parentModule, 1);
    EXPECT_EQ(entry(0).m_childModule, -1);

    // The time is given in whole seconds, and the child module comes before the parent module in
    // the arguments.
    h.logIoMonitorEvent(1700000000, 11, 22, -9);
    ASSERT_EQ(h.getEntryCount(), 3);
    EXPECT_EQ(entry(2).m_parentModule, 22);
    EXPECT_EQ(entry(2).m_childModule, 11);
    EXPECT_EQ(entry(2).m_logKind, 2);
    EXPECT_EQ(entry(2).m_firstTime.getMilliseconds() % 1000, 0);
}

TEST_F(DFTTEventHandlerTest, ReadRangesAndTheClearedLog)
{
    DFTTEventHandler& h = make();
    struct Case {
        std::int32_t type;
        std::int32_t count;
        std::int32_t entryId;
        bool result;
        std::int32_t first;
        std::int32_t outCount;
    };
    // An empty report answers true with a count of 0 for type 7 as well, while the unknown type 4
    // is refused further down, once there are entries.
    for (std::int32_t type : {0, 1, 2, 3, 7}) {
        std::int32_t count = 4;
        std::int32_t first = -1;
        bool backwards = true;
        EXPECT_TRUE(h.getReadRange(type, count, 0, first, backwards)) << "empty, type " << type;
        EXPECT_EQ(count, 0);
        EXPECT_FALSE(backwards);
    }
    for (std::int32_t unit = 0; unit < 5; ++unit) {
        h.logModuleEvent(unit, 0, -1);
    }
    // Five entries have the ids 0 to 4 at the same indexes. Type 0 ignores the count and gives 5.
    // Type 2 takes the newest: 5 - 2 = 3 is the first index. Type 3 starts beside the given id:
    // after id 1 it begins at index 2 and cuts 9 to the remaining 3, and with -2 it goes back from
    // id 3, beginning at index 2. Beyond either end the count is 0. An unknown id or type answers
    // false and leaves the count as it was.
    for (const Case& c : {Case{0, 1, 0, true, 0, 5}, Case{1, 3, 0, true, 0, 3}, Case{2, 2, 0, true, 3, 2},
                          Case{3, 9, 1, true, 2, 3}, Case{3, -2, 3, true, 2, 2}, Case{3, 2, 4, true, -1, 0},
                          Case{3, -2, 0, true, -1, 0}, Case{3, 2, 77, false, -1, 2}, Case{4, 2, 0, false, -1, 2}}) {
        std::int32_t count = c.count;
        std::int32_t first = -1;
        bool backwards = false;
        EXPECT_EQ(h.getReadRange(c.type, count, c.entryId, first, backwards), c.result) << c.type << " " << c.entryId;
        EXPECT_EQ(first, c.first) << c.type << " " << c.entryId;
        EXPECT_EQ(count, c.outCount) << c.type << " " << c.entryId;
    }
    DFTTEventEntry out;
    EXPECT_FALSE(h.getEntry(out, -1));
    EXPECT_FALSE(h.getEntry(out, 5));

    h.clearLog();
    EXPECT_EQ(h.getEntryCount(), 0);
    EXPECT_EQ(logs.moduleLog.count(), 0);
    h.logModuleEvent(9, 0, -1);
    EXPECT_EQ(entry(0).m_entryId, 0) << "ids start at 0 again";
}

TEST_F(DFTTEventHandlerTest, AStartedHandlerContinuesAfterTheStoredEntries)
{
    DFTTEventHandler& first = make();
    first.logModuleEvent(1, 0, -1);
    first.logSignalEvent(1, 0, -2, 300);
    // The new handler reads the two stored rows back. The reference to the first handler is dead
    // from here on.
    DFTTEventHandler& second = make();
    ASSERT_EQ(second.getEntryCount(), 2);
    EXPECT_EQ(entry(0).m_hostUnit, 0) << "the host unit is not kept in the table";
    second.logModuleEvent(1, 0, -3);
    EXPECT_EQ(entry(1).m_entryId, 2) << "the new module entry goes before the signal entry";
}

TEST_F(DFTTEventHandlerTest, AfterTheLargestStoredIdTheIdsStartAtZero)
{
    DFTTEventEntry stored;
    stored.m_logKind = DFTTEventEntry::kModuleLog;
    // Adding one to this id would overflow the signed 32-bit range. The row is stored before the
    // handler is built, as the handler reads the logs when it starts.
    stored.m_entryId = INT32_MAX;
    stored.m_eventId = -1;
    logs.moduleLog.store(stored);
    DFTTEventHandler& h = make();
    h.logModuleEvent(9, 0, -2);
    // The restarted id is the smaller one, so the newer entry sorts in front of the old one.
    EXPECT_EQ(entry(0).m_entryId, 0);
    EXPECT_EQ(entry(1).m_entryId, INT32_MAX);
}
