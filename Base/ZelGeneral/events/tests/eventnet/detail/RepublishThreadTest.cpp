// The republish thread on an event service pumped by the test: stamps,
// replay in stamp order and once per stamp, QoS wrapping, refused events,
// the done report, and a null filter.
#include "ZelGeneral/eventnet/detail/RepublishThread.h"

#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/ptr_container/exception.hpp>
#include <gtest/gtest.h>

#include "ZelGeneral/event/SystemDomainProvider.h"
#include "event/TestEvents.h"
#include "event/detail/RegistryTestSupport.h"

namespace {

using namespace registrytest;
using eventtest::EvA;
using eventtest::EvB;
using eventtest::EvOther;
using zel::events::TimeStampedEvent;
using zel::events::detail::RepublishDoneEvent;
using zel::events::detail::RepublishThread;

// Keeps every event offered to it; replays them newest first, so that the
// order of delivery can only come from the stamps. Logs the stamps.
class ThreadKeepAllFilter : public zel::events::IRepublishFilter {
public:
    explicit ThreadKeepAllFilter(std::vector<std::int64_t>* stamps = nullptr) : m_stamps(stamps) {}
    void record(const TimeStampedEvent& event) override
    {
        m_kept.push_back(event);
        if (m_stamps != nullptr) {
            m_stamps->push_back(event.stamp);
        }
    }
    void replay(zel::events::ITimeStampedEventInserter& inserter) override
    {
        for (auto kept = m_kept.rbegin(); kept != m_kept.rend(); ++kept) {
            inserter.insert(*kept);
        }
    }

private:
    std::vector<TimeStampedEvent> m_kept;
    std::vector<std::int64_t>* m_stamps;
};

class RepublishThreadTest : public ::testing::Test {
protected:
    void republish(const boost::shared_ptr<zel::events::IEventSubscription>& sub)
    {
        thread.republish(sub, target, &replyTo);
        service.pump();
    }

    ManualEventService service;
    RepublishThread thread{&service};
    boost::shared_ptr<RecordingDispatcher> target = boost::make_shared<RecordingDispatcher>();
    RecordingDispatcher replyTo;
    boost::shared_ptr<TestSubscription> anyA = subscription({typeid(EvA)}, zel::events::nullDomain());
};

TEST_F(RepublishThreadTest, KeptEventsComeOnceInPushOrderThenTheDoneReport)
{
    std::vector<std::int64_t> stamps;
    thread.addFilter(new ThreadKeepAllFilter(&stamps));
    thread.addFilter(new ThreadKeepAllFilter());
    const EventPtr first(new EvA());
    const EventPtr second(new EvB());
    thread.push(first);
    thread.push(second);
    thread.republish(anyA, target, &replyTo);
    thread.push(EventPtr(new EvA()));
    service.pump();

    EXPECT_EQ((std::vector<std::int64_t>{0, 1, 2}), stamps);
    EXPECT_EQ((std::vector<Event*>{first.get(), second.get()}), target->delivered());
    ASSERT_EQ(1u, replyTo.events().size());
    const auto* done = dynamic_cast<const RepublishDoneEvent*>(replyTo.events()[0].get());
    ASSERT_NE(nullptr, done);
    EXPECT_EQ(anyA, done->getSubscription());
    EXPECT_EQ(target, done->getTarget());
}

TEST_F(RepublishThreadTest, RefusedEventsAreSkippedAndTheDoneReportFollows)
{
    thread.addFilter(new ThreadKeepAllFilter());
    thread.push(EventPtr(new EvOther()));
    EventPtr elsewhere(new EvA());
    elsewhere->setDomain(zel::events::globalDomain());
    thread.push(elsewhere);
    const boost::shared_ptr<CountingFilter> refusing(new CountingFilter(false));
    thread.push(EventPtr(new EvA()));
    republish(boost::shared_ptr<TestSubscription>(
        new TestSubscription({typeid(EvA)}, zel::events::nullDomain(), zel::events::Qos(), refusing)));
    EXPECT_TRUE(target->events().empty());
    EXPECT_EQ(1, refusing->asked());
    EXPECT_EQ(1u, replyTo.events().size());
}

TEST_F(RepublishThreadTest, SubscriptionWithQosEnabledGetsWrappedEvents)
{
    thread.addFilter(new ThreadKeepAllFilter());
    const EventPtr kept(new EvA());
    thread.push(kept);
    const boost::shared_ptr<TestSubscription> wrapped = subscription({typeid(EvA)}, zel::events::nullDomain(), {4, 6});
    wrapped->setQosEnabled(true);
    republish(wrapped);
    republish(anyA);

    const std::vector<EventPtr> events = target->events();
    ASSERT_EQ(2u, events.size());
    const auto* wrapper = dynamic_cast<const zel::events::detail::QosWrapperEvent*>(events[0].get());
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ(kept, wrapper->getWrapped());
    EXPECT_EQ(zel::events::Qos(4, 6), wrapper->getMetaData().get<zel::events::QosEntry>(zel::events::QosKey));
    EXPECT_EQ(kept, events[1]);
}

TEST_F(RepublishThreadTest, WithoutFiltersTheDoneReportComesAtOnce)
{
    thread.push(EventPtr(new EvA()));
    republish(anyA);
    EXPECT_TRUE(target->events().empty());
    EXPECT_EQ(1u, replyTo.events().size());
}

TEST_F(RepublishThreadTest, NullFilterIsRefusedByTheList)
{
    try {
        thread.handle(zel::events::detail::AddRepublishFilterEvent(nullptr));
        FAIL() << "no exception";
    } catch (const boost::bad_pointer& e) {
        EXPECT_EQ(std::string("Null pointer in 'push_back()'"), e.what());
    }
    republish(anyA);
    EXPECT_EQ(1u, replyTo.events().size());
}

} // namespace
