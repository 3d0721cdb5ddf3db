// The republisher over two event services pumped by the test (the
// registry's and the republish context's): the republishing state, events
// held back while a replay runs, their order, and the limit of pending
// subscriptions.
#include "ZelGeneral/eventnet/detail/EventRepublisher.h"

#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "event/TestEvents.h"
#include "event/detail/RegistryTestSupport.h"

namespace {

using namespace registrytest;
using eventtest::EvA;
using eventtest::EvOther;
using zel::events::detail::EventRepublisher;

// Keeps every event offered to it.
class RepublisherKeepAllFilter : public zel::events::IRepublishFilter {
public:
    void record(const zel::events::TimeStampedEvent& event) override { m_kept.push_back(event); }
    void replay(zel::events::ITimeStampedEventInserter& inserter) override
    {
        for (const zel::events::TimeStampedEvent& kept : m_kept) {
            inserter.insert(kept);
        }
    }

private:
    std::vector<zel::events::TimeStampedEvent> m_kept;
};

class EventRepublisherTest : public ::testing::Test {
protected:
    ManualEventService registryService;
    ManualEventService republishService;
    EventRepublisher republisher{&registryService, &republishService};
    boost::shared_ptr<RecordingDispatcher> target = boost::make_shared<RecordingDispatcher>();
    boost::shared_ptr<TestSubscription> anyA = subscription({typeid(EvA)}, zel::events::nullDomain());
};

TEST_F(EventRepublisherTest, RepublishingLastsUntilTheDoneReportIsHandled)
{
    EXPECT_FALSE(republisher.isRepublishing(anyA.get()));
    republisher.republish(anyA, target);
    EXPECT_TRUE(republisher.isRepublishing(anyA.get()));
    EXPECT_FALSE(republisher.isRepublishing(nullptr));
    republishService.pump();
    EXPECT_TRUE(republisher.isRepublishing(anyA.get()));
    registryService.pump();
    EXPECT_FALSE(republisher.isRepublishing(anyA.get()));
}

TEST_F(EventRepublisherTest, EventsPublishedDuringTheReplayFollowItOnce)
{
    republisher.addFilter(new RepublisherKeepAllFilter());
    const EventPtr before(new EvA());
    republisher.publish(before);
    republishService.pump();

    republisher.republish(anyA, target);
    const EventPtr during(new EvA());
    republisher.publish(during);
    republisher.publish(EventPtr(new EvOther()));
    republishService.pump();
    EXPECT_EQ((std::vector<Event*>{before.get()}), target->delivered());

    registryService.pump();
    EXPECT_EQ((std::vector<Event*>{before.get(), during.get()}), target->delivered());

    // An ordinary subscription again: nothing is held for it any more.
    republisher.publish(EventPtr(new EvA()));
    republishService.pump();
    registryService.pump();
    EXPECT_EQ(2u, target->events().size());
}

TEST_F(EventRepublisherTest, HeldEventsComeHighestPriorityFirstThenInPublicationOrder)
{
    republisher.republish(anyA, target);
    const EventPtr low(new EvA(2, 1));
    const EventPtr high(new EvA(5, 2));
    const EventPtr lowToo(new EvA(2, 3));
    republisher.publish(low);
    republisher.publish(high);
    republisher.publish(lowToo);
    republishService.pump();
    registryService.pump();
    EXPECT_EQ((std::vector<Event*>{high.get(), low.get(), lowToo.get()}), target->delivered());
}

TEST_F(EventRepublisherTest, SubscriptionRepublishedAgainStaysRepublishingUntilItsLastReplayIsDone)
{
    republisher.republish(anyA, target);
    republisher.republish(anyA, target);
    republishService.pump();
    ASSERT_TRUE(registryService.pumpOne());
    EXPECT_TRUE(republisher.isRepublishing(anyA.get()));
    ASSERT_TRUE(registryService.pumpOne());
    EXPECT_FALSE(republisher.isRepublishing(anyA.get()));
}

TEST_F(EventRepublisherTest, AtMostAThousandSubscriptionsArePending)
{
    std::vector<boost::shared_ptr<TestSubscription>> subscriptions;
    for (int i = 0; i < 1000; ++i) {
        subscriptions.push_back(subscription({typeid(EvA)}, zel::events::nullDomain()));
        republisher.republish(subscriptions.back(), target);
    }
    EXPECT_THROW(republisher.republish(anyA, target), zel::assert::AssertLessFailure<unsigned>);
    EXPECT_FALSE(republisher.isRepublishing(anyA.get()));

    republishService.pump();
    registryService.pump();
    republisher.republish(anyA, target);
    EXPECT_TRUE(republisher.isRepublishing(anyA.get()));
}

} // namespace
