// The followed datapoints: copies that follow their datapoint, refreshes
// found by the changed datapoint, added datapoints, refused subscriptions,
// and no subscription left behind.
#include "ZelGeneral/datapoint/FollowedDatapoints.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "datapoint/DatapointTestSupport.h"

using namespace zel::datapoint;
using dptest::MemoryDatapoint;

namespace {

// A memory datapoint that keeps the subscriptions made at it, writes its
// name to a shared log when unsubscribed, and refuses subscriptions while
// refuse is set.
template <class K>
class LoggedPoint : public MemoryDatapoint<K> {
public:
    LoggedPoint(const char* name, std::vector<std::string>& unsubscribed)
        : MemoryDatapoint<K>(name), m_name(name), m_unsubscribed(unsubscribed)
    {
    }
    void subscribe(const DatapointSubscription& subscription) override
    {
        // Refusing comes before anything is recorded, so a refused call leaves neither an entry in
        // subscriptions nor a subscriber at the base class.
        if (refuse) {
            throw std::runtime_error("refused");
        }
        subscriptions.push_back(subscription);
        MemoryDatapoint<K>::subscribe(subscription);
    }
    void unsubscribe(IDatapointSubscriber* subscriber) override
    {
        // Several points write to the same log, so its order is the order in which they were left.
        m_unsubscribed.push_back(m_name);
        MemoryDatapoint<K>::unsubscribe(subscriber);
    }

    std::vector<DatapointSubscription> subscriptions;
    bool refuse = false;

private:
    std::string m_name;
    // A reference, so the log must outlive the point; the tests declare it first.
    std::vector<std::string>& m_unsubscribed;
};

using LongPoint = LoggedPoint<LongDatapoint>;
using FloatPoint = LoggedPoint<FloatDatapoint>;

// Follows a long and a float datapoint into fields, and counts the changes
// it is told of; throws from its constructor when asked to.
class Follower : public IDatapointSubscriber {
public:
    // The parameter count hides the field of the same name, hence this->count for the copy's
    // target.
    Follower(LongDatapoint& count, FloatDatapoint& level, bool fail = false) : m_followed(this)
    {
        m_followed.copy(count, this->count);
        // Refreshes may convert: a level of 1.5 is stored as 3.0. The lambda refers to the
        // datapoint itself, which therefore has to outlive the follower.
        m_followed.follow(level, [this, &level]() { this->level = 2.0 * level.get(); });
        if (fail) {
            // Both subscriptions exist by now. The destructor of Follower does not run after a
            // throwing constructor, but the finished member m_followed is destroyed, and that has
            // to end them.
            throw std::runtime_error("constructor failed");
        }
    }
    void onDatapointChanged(Datapoint& datapoint) override
    {
        ++changes;
        // The changed datapoint selects the refresh to run; the answer tells whether it is
        // followed at all.
        known = m_followed.refresh(datapoint);
    }

    std::int32_t count = 0;
    double level = 0.0;
    int changes = 0;
    bool known = false;

private:
    FollowedDatapoints m_followed;
};

// A subscriber whose followed datapoints the test adds itself.
class FollowingSubscriber : public IDatapointSubscriber {
public:
    void onDatapointChanged(Datapoint& datapoint) override
    {
        changed.push_back(&datapoint);
        known = followed.refresh(datapoint);
    }

    std::vector<Datapoint*> changed;
    bool known = false;
    // Receives this as the subscriber, so the changes of datapoints added by a test arrive in
    // onDatapointChanged above.
    FollowedDatapoints followed{this};
};

TEST(FollowedDatapoints, EachFollowedDatapointRunsItsOwnRefresh)
{
    std::vector<std::string> unsubscribed;
    LongPoint count("count", unsubscribed);
    FloatPoint level("level", unsubscribed);
    Follower follower(count, level);
    EXPECT_EQ(0, follower.changes) << "following tells nothing by itself";

    count.set(7);
    EXPECT_EQ(7, follower.count);
    // The change of count ran its own refresh and left the field of the other datapoint alone.
    EXPECT_EQ(0.0, follower.level);
    level.set(1.5F);
    EXPECT_EQ(3.0, follower.level);
    EXPECT_EQ(7, follower.count);
    EXPECT_TRUE(follower.known);
}

TEST(FollowedDatapoints, ADatapointNotFollowedIsNotRefreshed)
{
    std::vector<std::string> unsubscribed;
    LongPoint count("count", unsubscribed);
    FloatPoint level("level", unsubscribed);
    LongPoint other("other", unsubscribed);
    Follower follower(count, level);
    // Called by hand, because other has no subscription that would report a change.
    follower.onDatapointChanged(other);
    EXPECT_FALSE(follower.known);
    EXPECT_EQ(0, follower.count);
}

TEST(FollowedDatapoints, NoSubscriptionOutlivesTheFollower)
{
    std::vector<std::string> unsubscribed;
    LongPoint count("count", unsubscribed);
    FloatPoint level("level", unsubscribed);
    // The second pass makes the constructor throw after subscribing, so normal destruction and
    // unwinding are held to the same result.
    for (bool fail : {false, true}) {
        try {
            Follower follower(count, level, fail);
            // Reached when construction succeeded, which is right in the first pass alone; the
            // handler checks the reverse.
            EXPECT_FALSE(fail);
        } catch (const std::runtime_error&) {
            EXPECT_TRUE(fail);
        }
        EXPECT_EQ(0, count.subscriberCount()) << fail;
        EXPECT_EQ(0, level.subscriberCount()) << fail;
    }
}

TEST(FollowedDatapoints, AddedDatapointsAreFollowedForChangeMailsAndLeftLastFirst)
{
    std::vector<std::string> unsubscribed;
    LongPoint count("count", unsubscribed);
    LongPoint a("a", unsubscribed);
    FloatPoint b("b", unsubscribed);
    {
        FollowingSubscriber watcher;
        std::int32_t copied = 0;
        watcher.followed.copy(count, copied);
        // Adds without a refresh action, so a change is reported to the watcher but copies
        // nothing.
        watcher.followed.add({&a, &b});
        for (const LongPoint* point : {&count, &a}) {
            ASSERT_EQ(1U, point->subscriptions.size());
            const DatapointSubscription& subscription = point->subscriptions.front();
            EXPECT_EQ(&watcher, subscription.getSubscriber());
            EXPECT_FALSE(subscription.getAlways());
            EXPECT_TRUE(subscription.getMail());
        }
        // Checked apart from the loop because b is a float point and does not fit the array of
        // long points.
        ASSERT_EQ(1U, b.subscriptions.size());

        a.set(4);
        b.set(0.5F);
        // Compares addresses, so the subscriber is handed the very datapoints that changed, in the
        // order they were set.
        EXPECT_EQ((std::vector<Datapoint*>{&a, &b}), watcher.changed);
        EXPECT_TRUE(watcher.known) << "an added datapoint is followed without a refresh";
        EXPECT_EQ(0, copied);
        EXPECT_TRUE(unsubscribed.empty());
    }
    // The watcher has gone with the inner block. Following went count, a, b, and leaving runs
    // backwards.
    EXPECT_EQ((std::vector<std::string>{"b", "a", "count"}), unsubscribed);
    EXPECT_EQ(0, a.subscriberCount());
    EXPECT_EQ(0, b.subscriberCount());
}

TEST(FollowedDatapoints, ARefusedSubscriptionIsNotFollowed)
{
    // Through follow and through add, after one followed datapoint.
    for (bool throughAdd : {false, true}) {
        std::vector<std::string> unsubscribed;
        LongPoint before("before", unsubscribed);
        LongPoint refused("refused", unsubscribed);
        LongPoint after("after", unsubscribed);
        refused.refuse = true;
        {
            FollowingSubscriber watcher;
            watcher.followed.follow(before);
            if (throughAdd) {
                // The refusal hits the first entry of the list, so add must stop there and never
                // subscribe to after.
                EXPECT_THROW(watcher.followed.add({&refused, &after}), std::runtime_error);
            } else {
                // The action fails the test if it ever runs, which guards the refresh call on the
                // refused datapoint below.
                EXPECT_THROW(watcher.followed.follow(refused, [] { FAIL() << "refresh of a refused datapoint"; }),
                             std::runtime_error);
            }
            EXPECT_FALSE(watcher.followed.refresh(refused)) << throughAdd;
            EXPECT_FALSE(watcher.followed.refresh(after)) << throughAdd;
            // The failure does not undo what was followed earlier.
            EXPECT_TRUE(watcher.followed.refresh(before)) << throughAdd;
            EXPECT_EQ(1, before.subscriberCount()) << throughAdd;
            EXPECT_EQ(0, after.subscriberCount()) << throughAdd;
        }
        // A refused datapoint must not be unsubscribed either: the log holds the one subscription
        // that had really been made.
        EXPECT_EQ(std::vector<std::string>{"before"}, unsubscribed) << throughAdd;
        EXPECT_EQ(0, before.subscriberCount()) << throughAdd;
    }
}

} // namespace
