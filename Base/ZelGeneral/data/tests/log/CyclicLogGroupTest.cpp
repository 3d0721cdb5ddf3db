#include "ZelGeneral/log/detail/CyclicLogGroup.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "support/ManualTimerService.h"
#include "log/GroupReading.h"
#include "log/GroupTestSupport.h"
#include "log/TestDatapoints.h"

namespace {

using grouptest::Entries;
using zel::log::detail::CyclicLogGroup;
using zel::log::detail::CyclicLogGroupConfig;

class CyclicLogGroupTest : public ::testing::Test {
protected:
    CyclicLogGroupTest() { timers.setTimeStampProvider(&clock); }

    std::unique_ptr<CyclicLogGroup> makeGroup(std::int32_t size, std::int32_t period = 100)
    {
        return std::make_unique<CyclicLogGroup>(CyclicLogGroupConfig("Cyclic", size, period), &timers);
    }

    // Every running timer expires once at the given time, its time event
    // going to every time handler, as the context's thread would publish it.
    void expire(std::uint64_t ticks)
    {
        clock.set(ticks);
        timers.fireAll();
    }

    ManualTimeStamps clock;
    ManualTimerService timers;
    grouptest::TestLong a{"A"};
    grouptest::TestLong b{"B"};
};

TEST_F(CyclicLogGroupTest, KeepsTheNewestExpiriesAsRows)
{
    auto group = makeGroup(3);
    group->add(&a);
    group->add(&b);
    group->start();
    for (std::int32_t i = 1; i <= 5; ++i) {
        a.set(i);
        b.set(-i);
        expire(10 * static_cast<std::uint64_t>(i));
    }
    EXPECT_EQ((Entries{{30, "A", "long:3"},
                       {30, "B", "long:-3"},
                       {40, "A", "long:4"},
                       {40, "B", "long:-4"},
                       {50, "A", "long:5"},
                       {50, "B", "long:-5"}}),
              grouptest::readAll(*group->createSnapshotIterator()));
}

TEST_F(CyclicLogGroupTest, StartSchedulesOnceAndStopAlwaysCancels)
{
    auto group = makeGroup(3, 250);
    group->stop();
    group->start();
    group->start();
    group->stop();
    group->stop();
    EXPECT_EQ((std::vector<std::string>{"remove", "cancel", "add", "cyclic 250", "remove", "cancel", "remove",
                                        "cancel"}),
              timers.calls());
    EXPECT_TRUE(timers.handlers().empty());
    EXPECT_EQ(0u, timers.count());
}

TEST_F(CyclicLogGroupTest, StoppedPeriodsLeaveAGap)
{
    auto group = makeGroup(8);
    group->add(&a);
    group->start();
    expire(1);
    group->stop();
    expire(2);
    expire(3);
    group->start();
    expire(4);
    const Entries rows = grouptest::readAll(*group->createSnapshotIterator());
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(1u, rows[0].ticks);
    EXPECT_EQ(4u, rows[1].ticks);
}

TEST_F(CyclicLogGroupTest, GroupsOfOneContextRecordOnlyTheirOwnExpiries)
{
    auto first = makeGroup(8);
    auto second = makeGroup(8);
    first->add(&a);
    second->add(&b);
    first->start();
    expire(1);
    second->start();
    expire(2);
    EXPECT_EQ(2u, grouptest::readAll(*first->createSnapshotIterator()).size());
    EXPECT_EQ((Entries{{2, "B", "long:0"}}), grouptest::readAll(*second->createSnapshotIterator()));
}

TEST_F(CyclicLogGroupTest, TakesEveryTimeEventButOnlyTimeEvents)
{
    auto group = makeGroup(8);
    group->add(&a);
    zel::time::ITimeEventHandler& handler = *group;
    const zel::time::TimeEvent other(2, 0);
    EXPECT_TRUE(handler.handle(other));
    EXPECT_FALSE(handler.handle(*zel::activecxt::PostRunExecuteEvent::prototype()));
    EXPECT_TRUE(grouptest::readAll(*group->createSnapshotIterator()).empty());
}

TEST_F(CyclicLogGroupTest, DestroyingAStartedGroupEndsItsTimer)
{
    auto group = makeGroup(2);
    group->start();
    timers.clearCalls();
    group.reset();
    EXPECT_EQ((std::vector<std::string>{"remove", "cancel"}), timers.calls());
    EXPECT_TRUE(timers.handlers().empty());
    EXPECT_EQ(0u, timers.count());
}

} // namespace
