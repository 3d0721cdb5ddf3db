// The two event-driven log groups, the post-mortem and the event log group,
// behave alike; both are tested here.
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/log/detail/EventLogGroup.h"
#include "ZelGeneral/log/detail/PostMortemLogGroup.h"
#include "ZelGeneralTest/ManualClocks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "ZelBasic/NotSupportedOperationException.h"
#include "log/GroupReading.h"
#include "log/GroupTestSupport.h"
#include "log/TestDatapoints.h"

namespace {

using grouptest::Entries;
using zel::log::detail::EventLogGroup;
using zel::log::detail::EventLogGroupConfig;
using zel::log::detail::PostMortemLogGroup;
using zel::log::detail::PostMortemLogGroupConfig;

template <class Group>
struct ConfigOf;
template <>
struct ConfigOf<EventLogGroup> {
    using Type = EventLogGroupConfig;
    using Other = PostMortemLogGroupConfig;
};
template <>
struct ConfigOf<PostMortemLogGroup> {
    using Type = PostMortemLogGroupConfig;
    using Other = EventLogGroupConfig;
};

template <class Group>
class EventLogGroupsTest : public ::testing::Test {
protected:
    std::unique_ptr<Group> makeGroup(std::int32_t size)
    {
        return std::make_unique<Group>(typename ConfigOf<Group>::Type("Events", size), &clock);
    }
    // Sets the datapoint one tick later than the last change.
    template <class D, class T>
    void change(D& datapoint, const T& value)
    {
        clock.advance(1);
        datapoint.set(value);
    }
    Entries snapshot(Group& group) { return grouptest::readAll(*group.createSnapshotIterator()); }

    ManualTimeStamps clock;
    grouptest::TestLong a{"A"};
    grouptest::TestLong b{"B"};
};

using Groups = ::testing::Types<EventLogGroup, PostMortemLogGroup>;
TYPED_TEST_SUITE(EventLogGroupsTest, Groups);

TYPED_TEST(EventLogGroupsTest, KeepsEachDatapointsNewestChangesInTimeOrder)
{
    auto group = this->makeGroup(2);
    group->add(&this->a);
    group->add(&this->b);
    group->start();
    this->change(this->a, 1);
    this->change(this->b, 10);
    this->change(this->a, 2);
    this->change(this->a, 3);
    this->change(this->a, 3);
    EXPECT_EQ((Entries{{2, "B", "long:10"}, {4, "A", "long:3"}, {5, "A", "long:3"}}), this->snapshot(*group));
}

TYPED_TEST(EventLogGroupsTest, RecordsOnlyWhileStarted)
{
    auto group = this->makeGroup(8);
    group->add(&this->a);
    this->change(this->a, 1);
    group->start();
    EXPECT_EQ(1, this->a.subscriberCount());
    this->change(this->a, 2);
    group->stop();
    EXPECT_EQ(0, this->a.subscriberCount());
    this->change(this->a, 3);
    group->start();
    this->change(this->a, 4);
    EXPECT_EQ((Entries{{2, "A", "long:2"}, {4, "A", "long:4"}}), this->snapshot(*group));
}

TYPED_TEST(EventLogGroupsTest, ADatapointAddedToAStartedGroupIsRecordedAtOnce)
{
    auto group = this->makeGroup(8);
    group->start();
    group->add(&this->a);
    this->change(this->a, 5);
    EXPECT_EQ((Entries{{1, "A", "long:5"}}), this->snapshot(*group));
}

TYPED_TEST(EventLogGroupsTest, ARemovedDatapointLosesItsSamplerAndEntries)
{
    auto group = this->makeGroup(8);
    group->add(&this->a);
    group->add(&this->b);
    group->start();
    this->change(this->a, 1);
    this->change(this->b, 2);
    group->remove(&this->a);
    EXPECT_EQ(0, this->a.subscriberCount());
    this->change(this->a, 3);
    EXPECT_EQ((Entries{{2, "B", "long:2"}}), this->snapshot(*group));

    group->add(&this->a);
    EXPECT_EQ((Entries{{2, "B", "long:2"}}), this->snapshot(*group));
    this->change(this->a, 4);
    EXPECT_EQ((Entries{{2, "B", "long:2"}, {4, "A", "long:4"}}), this->snapshot(*group));
}

TYPED_TEST(EventLogGroupsTest, StreamFollowsTheChanges)
{
    auto group = this->makeGroup(8);
    group->add(&this->a);
    group->add(&this->b);
    group->start();
    this->change(this->a, 1);
    auto stream = group->createStreamIterator();
    EXPECT_EQ((Entries{{1, "A", "long:1"}}), grouptest::readAll(*stream));
    EXPECT_FALSE(stream->hasNext());
    this->change(this->b, 2);
    this->change(this->a, 3);
    EXPECT_EQ((Entries{{2, "B", "long:2"}, {3, "A", "long:3"}}), grouptest::readAll(*stream));
}

// A vector datapoint cannot be subscribed to; the group stays usable.
TYPED_TEST(EventLogGroupsTest, AVectorDatapointIsRefusedWhenItWouldHaveToRecord)
{
    grouptest::TestLongVector vector("V", 2);
    auto group = this->makeGroup(8);
    group->add(&this->a);
    group->start();
    EXPECT_THROW(group->add(&vector), zel::exception::NotSupportedOperationException);
    EXPECT_EQ(1, group->size());
    this->change(this->a, 1);
    group->stop();

    group->add(&vector);
    EXPECT_EQ(2, group->size());
    EXPECT_NE(std::string::npos,
              failuretest::thrownText<zel::exception::NotSupportedOperationException>([&] { group->start(); })
                  .find("Subscription to vector datapoints not supported."));
    EXPECT_FALSE(group->isStarted());
    EXPECT_EQ(0, this->a.subscriberCount());
    group->remove(&vector);
    group->start();
    this->change(this->a, 2);
    EXPECT_EQ(2u, this->snapshot(*group).size());
}

TYPED_TEST(EventLogGroupsTest, SizeZeroKeepsNothing)
{
    auto group = this->makeGroup(0);
    group->add(&this->a);
    group->start();
    this->change(this->a, 1);
    EXPECT_TRUE(this->snapshot(*group).empty());
}

TYPED_TEST(EventLogGroupsTest, AnswersWithItsOwnKindOfConfiguration)
{
    auto group = this->makeGroup(7);
    EXPECT_EQ(7, group->getConfig().getSize());
    EXPECT_STREQ("Events", group->getConfig().getName().c_str());
    using Other = typename ConfigOf<TypeParam>::Other;
    EXPECT_THROW(TypeParam(Other("Wrong", 1), &this->clock), std::bad_cast);
}

TYPED_TEST(EventLogGroupsTest, DestroyingAStartedGroupUnsubscribesEverySampler)
{
    auto group = this->makeGroup(8);
    group->add(&this->a);
    group->add(&this->b);
    group->start();
    group.reset();
    EXPECT_EQ(0, this->a.subscriberCount());
    EXPECT_EQ(0, this->b.subscriberCount());
}

} // namespace
