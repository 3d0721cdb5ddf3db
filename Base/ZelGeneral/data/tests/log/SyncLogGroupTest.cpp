/*
 * Checks a group that samples its datapoints together once per sync cycle, giving one row of
 * entries with a common time. The fixture plays the cycle: it sets a manual clock and delivers a
 * PostRunExecuteEvent, on which a started group reads the current values. Setting a datapoint
 * therefore records nothing until the next cycle. Results are read back through snapshot or stream
 * iterators as entries of ticks, name and a text that begins with the value's type.
 */
#include "ZelGeneral/log/detail/SyncLogGroup.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "log/GroupReading.h"
#include "log/GroupTestSupport.h"
#include "log/TestDatapoints.h"

namespace {

using grouptest::Entries;
using zel::activecxt::PostRunExecuteEvent;
using zel::log::detail::SyncLogGroup;
using zel::log::detail::SyncLogGroupConfig;

class SyncLogGroupTest : public ::testing::Test {
protected:
    std::unique_ptr<SyncLogGroup> makeGroup(std::int32_t size)
    {
        // The group gets the addresses of the fixture's service and clock; being local to a test,
        // it is destroyed before them.
        return std::make_unique<SyncLogGroup>(SyncLogGroupConfig("Sync", size), &service, &clock);
    }
    // One sync cycle at the given time.
    void cycle(std::uint64_t ticks)
    {
        // The clock is set before the event is delivered, because the group takes the row's time
        // while handling it.
        clock.set(ticks);
        service.deliver(*PostRunExecuteEvent::prototype());
    }
    Entries snapshot(SyncLogGroup& group) { return grouptest::readAll(*group.createSnapshotIterator()); }

    grouptest::QueueEventService service;
    ManualTimeStamps clock;
    grouptest::TestLong a{"A"};
    grouptest::TestLong b{"B"};
};

TEST_F(SyncLogGroupTest, KeepsTheNewestCyclesAsRowsInTheOrderOfAddition)
{
    // The size counts rows, not entries: of five cycles the last three stay, and with two
    // datapoints that makes six entries.
    auto group = makeGroup(3);
    // B is added before A so that the expected order can come only from the order of addition, not
    // from the names.
    group->add(&b);
    group->add(&a);
    group->start();
    for (std::int32_t i = 1; i <= 5; ++i) {
        a.set(i);
        b.set(10 * i);
        cycle(100 * static_cast<std::uint64_t>(i));
    }
    EXPECT_EQ((Entries{{300, "B", "long:30"},
                       {300, "A", "long:3"},
                       {400, "B", "long:40"},
                       {400, "A", "long:4"},
                       {500, "B", "long:50"},
                       {500, "A", "long:5"}}),
              snapshot(*group));
}

TEST_F(SyncLogGroupTest, RecordsOnlyWhileStartedAndRegistersOnce)
{
    auto group = makeGroup(8);
    group->add(&a);
    // Stopping a group that was never started must not try to remove a handler.
    group->stop();
    EXPECT_EQ(0, service.removals());
    group->start();
    // A second registration would make the group record each cycle twice.
    group->start();
    EXPECT_EQ(1, service.additions());
    a.set(1);
    cycle(1);

    group->stop();
    // The value 2 is lost: cycles 2 and 3 find no handler, and by cycle 4 the datapoint holds 4.
    // The row from before the stop is kept.
    a.set(2);
    cycle(2);
    cycle(3);
    EXPECT_EQ(0u, service.handlerCount());
    group->start();
    a.set(4);
    cycle(4);
    EXPECT_EQ((Entries{{1, "A", "long:1"}, {4, "A", "long:4"}}), snapshot(*group));
}

TEST_F(SyncLogGroupTest, OtherEventsRecordNothing)
{
    auto group = makeGroup(8);
    group->add(&a);
    group->start();
    // Calls the handler directly, since its result tells whether the event was taken and is not
    // visible through the service.
    zel::events::IEventHandler& handler = *group;
    EXPECT_FALSE(handler.handle(*zel::activecxt::RunExecuteEvent::prototype()));
    EXPECT_TRUE(handler.handle(*PostRunExecuteEvent::prototype()));
    EXPECT_EQ(1u, snapshot(*group).size());
}

TEST_F(SyncLogGroupTest, ADatapointAddedLaterJoinsTheRowsFromItsFirstCycle)
{
    auto group = makeGroup(4);
    group->add(&a);
    group->start();
    a.set(1);
    cycle(1);
    a.set(2);
    cycle(2);
    // Rows 1 and 2 have no value for B, and from now on they are no longer shown, not even for A.
    // Reading starts with cycle 3, where both have one.
    group->add(&b);
    auto stream = group->createStreamIterator();
    b.set(30);
    a.set(3);
    cycle(3);
    EXPECT_EQ((Entries{{3, "A", "long:3"}, {3, "B", "long:30"}}), snapshot(*group));
    EXPECT_EQ((Entries{{3, "A", "long:3"}, {3, "B", "long:30"}}), grouptest::readAll(*stream));

    // Cycles 3 to 6 fill the four rows exactly, so eight entries are expected and cycle 3 is still
    // the oldest.
    for (std::uint64_t t = 4; t <= 6; ++t) {
        cycle(t);
    }
    const Entries rows = snapshot(*group);
    ASSERT_EQ(8u, rows.size());
    EXPECT_EQ(3u, rows.front().ticks);
    EXPECT_EQ("B", rows[1].datapoint);
    EXPECT_EQ(6u, rows.back().ticks);
}

TEST_F(SyncLogGroupTest, ARemovedDatapointIsNoLongerSampled)
{
    auto group = makeGroup(4);
    group->add(&a);
    group->add(&b);
    group->start();
    cycle(1);
    // Takes A out of the rows already kept as well, while B's entry from cycle 1 survives.
    group->remove(&a);
    EXPECT_EQ((Entries{{1, "B", "long:0"}}), snapshot(*group));
    b.set(2);
    cycle(2);
    EXPECT_EQ((Entries{{1, "B", "long:0"}, {2, "B", "long:2"}}), snapshot(*group));
}

TEST_F(SyncLogGroupTest, StreamFollowsNewCycles)
{
    auto group = makeGroup(4);
    group->add(&a);
    group->add(&b);
    group->start();
    auto stream = group->createStreamIterator();
    // A stream begins empty at the moment it is created and gives only later rows.
    EXPECT_FALSE(stream->hasNext());
    a.set(1);
    cycle(1);
    EXPECT_EQ((Entries{{1, "A", "long:1"}, {1, "B", "long:0"}}), grouptest::readAll(*stream));
    cycle(2);
    // The stream goes on where the last read ended: two entries for cycle 2, not four for both
    // cycles.
    EXPECT_EQ(2u, grouptest::readAll(*stream).size());
}

TEST_F(SyncLogGroupTest, SizeZeroKeepsNothing)
{
    // Size 0 has to work without any room for a row: the cycle is handled and nothing is kept.
    auto group = makeGroup(0);
    group->add(&a);
    group->start();
    cycle(1);
    EXPECT_TRUE(snapshot(*group).empty());
    EXPECT_FALSE(group->createStreamIterator()->hasNext());
}

TEST_F(SyncLogGroupTest, AnOverwrittenRowInvalidatesASnapshotStandingOnIt)
{
    auto group = makeGroup(2);
    group->add(&a);
    group->start();
    cycle(1);
    cycle(2);
    auto iterator = group->createSnapshotIterator();
    // The group has two rows, so cycle 3 takes the place of cycle 1, on which the iterator stands.
    // It has to throw rather than present the new row as the old one.
    cycle(3);
    EXPECT_THROW(iterator->hasNext(), zel::exception::InvalidIteratorException);
}

TEST_F(SyncLogGroupTest, SamplesEveryKindAsItsValueType)
{
    grouptest::TestFloat f("F", 1.5f);
    grouptest::TestBool on("On", true);
    grouptest::TestString s("S", ZelString("text"));
    grouptest::TestStringUC uc("UC", ZelStringUC(ZelString("wide")));
    grouptest::TestWord w("W", 65535);
    // Larger than the signed 32-bit maximum of 2147483647, so a detour through a signed type would
    // show up as a negative text.
    grouptest::TestDWord dw("DW", 4000000000u);
    grouptest::TestDouble d("D", 0.25);
    // The second argument is the number of elements. Vectors that are not set below are expected
    // to read as zeros.
    grouptest::TestLongVector lv("LV", 2);
    grouptest::TestFloatVector fv("FV", 1);
    grouptest::TestBoolVector bv("BV", 2);
    grouptest::TestWordVector wv("WV", 1);
    grouptest::TestDWordVector dwv("DWV", 1);
    grouptest::TestDoubleVector dv("DV", 1);
    a.set(-5);
    lv.set(grouptest::vectorOf<std::int32_t>({7, -8}));
    bv.set(grouptest::vectorOf<bool>({true, false}));
    dv.set(grouptest::vectorOf<double>({2.5}));

    auto group = makeGroup(2);
    // Lists the kinds in the order in which the entries are expected. The fractions used, such as
    // 1.5 and 0.25, are exact in binary, so their texts can be compared.
    for (zel::datapoint::Datapoint* datapoint : std::vector<zel::datapoint::Datapoint*>{
             &a, &f, &on, &s, &uc, &w, &dw, &d, &lv, &fv, &bv, &wv, &dwv, &dv}) {
        group->add(datapoint);
    }
    group->start();
    cycle(9);
    EXPECT_EQ((Entries{{9, "A", "long:-5"},
                       {9, "F", "float:1.5"},
                       {9, "On", "bool:1"},
                       {9, "S", "string:text"},
                       {9, "UC", "stringUC:wide"},
                       {9, "W", "word:65535"},
                       {9, "DW", "dword:4000000000"},
                       {9, "D", "double:0.25"},
                       {9, "LV", "long[]:7,-8"},
                       {9, "FV", "float[]:0"},
                       {9, "BV", "bool[]:1,0"},
                       {9, "WV", "word[]:0"},
                       {9, "DWV", "dword[]:0"},
                       {9, "DV", "double[]:2.5"}}),
              snapshot(*group));
}

TEST_F(SyncLogGroupTest, DestroyingAStartedGroupUnregistersIt)
{
    auto group = makeGroup(2);
    // Registers even without a datapoint.
    group->start();
    EXPECT_EQ(1u, service.handlerCount());
    // Destroyed without a stop: the destructor has to unregister, or the next cycle would call a
    // dead handler.
    group.reset();
    EXPECT_EQ(0u, service.handlerCount());
}

} // namespace
