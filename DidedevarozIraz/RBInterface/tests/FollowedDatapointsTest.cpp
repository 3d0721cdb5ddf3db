// The followed datapoints: copies that follow their datapoint, refreshes
// found by the changed datapoint, and no subscription left behind.
#include "RBInterface/FollowedDatapoints.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/log/detail/ValueDatapoint.h"

namespace {

// A datapoint in memory that tells how many subscribers it has.
template <class K>
class MemoryPoint : public zel::datapoint::detail::ValueDatapoint<K> {
public:
    // The item id just has to differ between the points of a test; refreshes are found by the
    // object's address.
    explicit MemoryPoint(std::int32_t itemId)
        : zel::datapoint::detail::ValueDatapoint<K>(std::make_shared<zel::datapoint::DbDatapointConfig>(
              DataBaseIdent(itemId, DataBaseIdent::kOwnUnitAtConstruction, 0)))
    {
    }
    std::int32_t subscribers() { return this->getSubscriptionHandler().getSubscriberCount(); }
};

// Follows a long and a float datapoint into fields, and counts the changes
// it is told of; throws from its constructor when asked to.
class Follower : public zel::datapoint::IDatapointSubscriber {
public:
    // The exception is thrown after both subscriptions exist. Follower's own destructor does not
    // run then, but m_followed is already complete and is destroyed, which has to end the
    // subscriptions.
    Follower(zel::datapoint::LongDatapoint& count, zel::datapoint::FloatDatapoint& level, bool fail = false)
        : m_followed(this)
    {
        m_followed.copy(count, this->count);
        // Holds a reference to the datapoint, which therefore has to outlive the follower.
        // Doubling the value lets the test tell this refresh from a plain copy.
        m_followed.follow(level, [this, &level]() { this->level = 2.0 * level.get(); });
        if (fail) {
            throw std::runtime_error("constructor failed");
        }
    }
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override
    {
        ++changes;
        // Remembers the answer for the latest change only.
        known = m_followed.refresh(datapoint);
    }

    std::int32_t count = 0;
    double level = 0.0;
    int changes = 0;
    bool known = false;

private:
    // Declared last and so destroyed first: the subscriptions end while the fields that the
    // refreshes write to still exist.
    rb::FollowedDatapoints m_followed;
};

TEST(FollowedDatapoints, EachFollowedDatapointRunsItsOwnRefresh)
{
    MemoryPoint<zel::datapoint::LongDatapoint> count(1);
    MemoryPoint<zel::datapoint::FloatDatapoint> level(2);
    Follower follower(count, level);
    EXPECT_EQ(0, follower.changes) << "following tells nothing by itself";

    // The expectations directly after set() rely on the change being reported within the call. The
    // level still being 0.0 shows that the other refresh did not run.
    count.set(7);
    EXPECT_EQ(7, follower.count);
    EXPECT_EQ(0.0, follower.level);
    level.set(1.5F);
    EXPECT_EQ(3.0, follower.level);
    EXPECT_EQ(7, follower.count);
    EXPECT_TRUE(follower.known);
}

TEST(FollowedDatapoints, ADatapointNotFollowedIsNotRefreshed)
{
    MemoryPoint<zel::datapoint::LongDatapoint> count(1);
    MemoryPoint<zel::datapoint::FloatDatapoint> level(2);
    MemoryPoint<zel::datapoint::LongDatapoint> other(3);
    Follower follower(count, level);
    // Called by hand, since the follower has no subscription to this datapoint and would not hear
    // of a change.
    follower.onDatapointChanged(other);
    EXPECT_FALSE(follower.known);
    EXPECT_EQ(0, follower.count);
}

TEST(FollowedDatapoints, NoSubscriptionOutlivesTheFollower)
{
    MemoryPoint<zel::datapoint::LongDatapoint> count(1);
    MemoryPoint<zel::datapoint::FloatDatapoint> level(2);
    // Covers both ways a follower can end, by its destructor and by a failing constructor. The
    // datapoints are shared by both rounds and outlive the followers, so their subscriber counts
    // can be read afterwards.
    for (bool fail : {false, true}) {
        try {
            Follower follower(count, level, fail);
            // Reached only if the constructor did not throw, so a missing exception in the second
            // round is noticed too.
            EXPECT_FALSE(fail);
        } catch (const std::runtime_error&) {
            EXPECT_TRUE(fail);
        }
        EXPECT_EQ(0, count.subscribers()) << fail;
        EXPECT_EQ(0, level.subscribers()) << fail;
    }
}

} // namespace
