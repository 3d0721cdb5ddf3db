// The registry's record store: per-class caching of the type test, removal
// by subscription and by node, identity membership, and records left
// untested while their subscription is being republished.
#include "ZelGeneral/event/detail/SubscriptionSet.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ZelGeneral/event/NullEventDispatcher.h"
#include "event/TestEvents.h"
#include "event/detail/RegistryTestSupport.h"

namespace {

using namespace registrytest;
using eventtest::EvA;
using eventtest::EvB;
using eventtest::EvOther;
using zel::events::detail::EventSubscriptionInfo;
using zel::events::detail::SubscriptionSet;

class SubscriptionSetTest : public ::testing::Test {
protected:
    // Makes a new record object on each call, even for the same subscription. Two such records are
    // equal but not identical, which the tests of remove() and contains() depend on.
    SubscriptionSet::InfoPtr record(const boost::shared_ptr<TestSubscription>& sub, std::uint8_t node = 1)
    {
        return boost::make_shared<EventSubscriptionInfo>(guid(node), sub, dispatcher);
    }
    // Starts from an empty list, so the result holds the matches of this one call.
    SubscriptionSet::Infos collect(const EventPtr& event)
    {
        SubscriptionSet::Infos out;
        set.collect(republisher, event, out);
        return out;
    }

    boost::shared_ptr<zel::events::IEventDispatcher> dispatcher =
        boost::make_shared<zel::events::detail::NullEventDispatcher>();
    RecordingRepublisher republisher;
    SubscriptionSet set;
};

TEST_F(SubscriptionSetTest, EachRecordIsTestedOncePerEventClass)
{
    const boost::shared_ptr<TestSubscription> early = subscription({typeid(EvA)}, zel::events::nullDomain());
    set.add(record(early));
    EXPECT_EQ(1u, collect(EventPtr(new EvB())).size());
    // The second EvB is answered from what the first one established, so the count of type tests
    // stays at 1.
    EXPECT_EQ(1u, collect(EventPtr(new EvB())).size());
    EXPECT_EQ(1, early->matchesCalls());

    // Added after EvB was seen: tested on the next EvB, then cached.
    const boost::shared_ptr<TestSubscription> late = subscription({typeid(EvB)}, zel::events::nullDomain());
    const boost::shared_ptr<TestSubscription> never = subscription({typeid(EvOther)}, zel::events::nullDomain());
    set.add(record(late));
    set.add(record(never));
    const SubscriptionSet::Infos matched = collect(EventPtr(new EvB()));
    ASSERT_EQ(2u, matched.size());
    // Matches come out in the order in which the records were added, also when they were tested at
    // different times.
    EXPECT_EQ(early.get(), matched[0]->getSubscription().get());
    EXPECT_EQ(late.get(), matched[1]->getSubscription().get());
    collect(EventPtr(new EvB()));
    EXPECT_EQ(1, late->matchesCalls());
    // A negative answer is remembered as well, so a record that does not match is not asked again
    // for the same class.
    EXPECT_EQ(1, never->matchesCalls());
    // EvOther is a class not seen before, so the answers kept for EvB do not apply to it.
    EXPECT_EQ(1u, collect(EventPtr(new EvOther())).size());
}

TEST_F(SubscriptionSetTest, RemoveTakesEveryCopyAndRemoveNodeEveryRecordOfTheNode)
{
    const boost::shared_ptr<TestSubscription> twice = subscription({typeid(EvA)}, zel::events::nullDomain());
    const boost::shared_ptr<TestSubscription> other = subscription({typeid(EvA)}, zel::events::nullDomain());
    // Makes EvA a known class while the set is still empty, so the records below arrive after its
    // first event.
    collect(EventPtr(new EvA()));
    set.add(record(twice));
    // Tests the first copy before the second is added. The removal below must then find one copy
    // already tested and one that is not.
    collect(EventPtr(new EvA()));
    set.add(record(twice));
    set.add(record(other, 2));
    set.add(record(other, 2));

    // The argument is a new record that was never in the set. Removal goes by equality of node and
    // subscription and takes both copies.
    set.remove(*record(twice));
    SubscriptionSet::Infos left = collect(EventPtr(new EvA()));
    ASSERT_EQ(2u, left.size());
    EXPECT_EQ(other.get(), left[0]->getSubscription().get());

    set.removeNode(guid(2));
    EXPECT_TRUE(collect(EventPtr(new EvA())).empty());
    EXPECT_TRUE(set.getAll().empty());
}

TEST_F(SubscriptionSetTest, MembershipIsByIdentity)
{
    const boost::shared_ptr<TestSubscription> sub = subscription({typeid(EvA)}, zel::events::nullDomain());
    const SubscriptionSet::InfoPtr listed = record(sub);
    set.add(listed);
    EXPECT_TRUE(set.contains(listed));
    // An equal record is not enough here, as membership asks for the same object, unlike remove().
    EXPECT_FALSE(set.contains(record(sub)));
}

TEST_F(SubscriptionSetTest, RepublishingRecordIsNeitherMatchedNorDroppedUntilItEnds)
{
    const boost::shared_ptr<TestSubscription> sub = subscription({typeid(EvA)}, zel::events::nullDomain());
    set.add(record(sub));
    // The republisher is asked by subscription, so marking this one holds back its record.
    republisher.republishing.insert(sub.get());
    EXPECT_TRUE(collect(EventPtr(new EvA())).empty());
    EXPECT_TRUE(collect(EventPtr(new EvOther())).empty());
    // No test was made, so no answer was stored that could outlast the republishing.
    EXPECT_EQ(0, sub->matchesCalls());

    republisher.republishing.clear();
    EXPECT_EQ(1u, collect(EventPtr(new EvA())).size());
    EXPECT_TRUE(collect(EventPtr(new EvOther())).empty());
    // One test for EvA and one for EvOther, both put off until the republishing had ended.
    EXPECT_EQ(2, sub->matchesCalls());
}

} // namespace
