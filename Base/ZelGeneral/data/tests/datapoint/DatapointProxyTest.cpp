/*
 * Tests the proxies that stand in front of a datapoint. A proxy keeps its own subscribers and
 * registers itself once at its subject; values pass through to the subject, and its notifications
 * come back through the proxy, which names itself as the sender. The event variant delivers at
 * once on its context's thread and otherwise queues an event. Vector proxies pass values on but
 * refuse subscriptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/UnknownVisitorException.h"
#include "ZelGeneral/datapoint/DatapointProxy.h"
#include "ZelGeneral/datapoint/EventDatapointServerProxy.h"
#include "ZelGeneral/datapoint/VectorDatapointProxy.h"
#include "ZelGeneral/datapoint/detail/EventDatapointProxy.h"
#include "datapoint/ServerTestSupport.h"

using namespace zel::datapoint;
using dptest::MemoryDatapoint;
using dptest::MemoryVectorDatapoint;
using dptest::OneClassVisitor;
using dptest::QueuedEventService;
using dptest::RecordingSubscriber;

namespace {

// A subject that records the subscriptions made at it.
template <class K>
class WatchedSubject : public MemoryDatapoint<K> {
public:
    // Logs each accepted subscription as "+" with the always and mail flags and each removal as
    // "-", so a test can compare the whole exchange between proxy and subject.
    WatchedSubject() : MemoryDatapoint<K>("Subject") {}
    void subscribe(const DatapointSubscription& s) override
    {
        // Refuses once and then resets itself. The throw comes before the log entry and the base
        // class call, so a refused attempt leaves no trace in either.
        if (refuse) {
            refuse = false;
            throw std::runtime_error("refused");
        }
        log.push_back(std::string("+") + (s.getAlways() ? "1" : "0") + (s.getMail() ? "1" : "0"));
        MemoryDatapoint<K>::subscribe(s);
    }
    void unsubscribe(IDatapointSubscriber* s) override
    {
        log.push_back("-");
        MemoryDatapoint<K>::unsubscribe(s);
    }
    std::int32_t subscribers() { return this->getSubscriptionHandler().getSubscriberCount(); }

    std::vector<std::string> log;
    bool refuse = false;
};

} // namespace

// The registration follows the first and last subscriber of the proxy: the second subscribe and
// the first unsubscribe do not reach the subject.
TEST(DatapointProxyTest, TheSubjectSeesOneRegistrationWhileTheProxyHasSubscribers)
{
    WatchedSubject<LongDatapoint> subject;
    DatapointProxy<LongDatapoint> proxy(&subject);
    RecordingSubscriber a;
    RecordingSubscriber b;
    proxy.subscribe(DatapointSubscription(true, false, &a));
    proxy.subscribe(DatapointSubscription(&b));
    EXPECT_EQ(subject.log, (std::vector<std::string>{"+01"})) << "the caller's flags are not passed on";
    proxy.unsubscribe(&a);
    EXPECT_EQ(subject.log.size(), 1u);
    proxy.unsubscribe(&b);
    EXPECT_EQ(subject.log, (std::vector<std::string>{"+01", "-"}));
    EXPECT_EQ(subject.subscribers(), 0);
}

TEST(DatapointProxyTest, ResubscribingTheOnlySubscriberKeepsTheRegistrationBalanced)
{
    WatchedSubject<LongDatapoint> subject;
    DatapointProxy<LongDatapoint> proxy(&subject);
    RecordingSubscriber a;
    proxy.subscribe(DatapointSubscription(&a));
    // Listing the same subscriber again must not register a second time, or the single unsubscribe
    // below would leave the subject with an entry.
    proxy.subscribe(DatapointSubscription(&a));
    proxy.unsubscribe(&a);
    EXPECT_EQ(subject.log, (std::vector<std::string>{"+01", "-"}));

    // A registration the subject refused is made by the next subscription.
    RecordingSubscriber b;
    // The refusal hits the proxy's attempt to register, and the exception reaches the caller. The
    // next subscription has to try again, so the proxy cannot go by its number of subscribers
    // alone: a failed attempt may already have listed one.
    subject.refuse = true;
    EXPECT_THROW(proxy.subscribe(DatapointSubscription(&a)), std::runtime_error);
    proxy.subscribe(DatapointSubscription(&b));
    EXPECT_EQ(subject.log, (std::vector<std::string>{"+01", "-", "+01"}));
    EXPECT_EQ(subject.subscribers(), 1);
    // Removing the first subscriber is valid although its subscription threw. After both calls the
    // subject must be free again.
    proxy.unsubscribe(&a);
    proxy.unsubscribe(&b);
    EXPECT_EQ(subject.subscribers(), 0);
}

TEST(DatapointProxyTest, SubscribersHearTheProxyAndReadTheSubjectThroughIt)
{
    MemoryDatapoint<FloatDatapoint> subject("Flow");
    DatapointProxy<FloatDatapoint> proxy(&subject);
    RecordingSubscriber subscriber;
    float seen = 0.0f;
    // The cast holds because the sender is the proxy, which is itself a FloatDatapoint. Reading
    // through it fetches the value from the subject.
    subscriber.action = [&](Datapoint& dp) { seen = static_cast<FloatDatapoint&>(dp).get(); };
    proxy.subscribe(DatapointSubscription(&subscriber));
    // The value goes to the subject, the subject notifies the proxy, and the proxy notifies its
    // subscriber: one call for one change.
    proxy.set(2.5f);
    ASSERT_EQ(subscriber.calls.size(), 1u);
    EXPECT_EQ(subscriber.calls[0], &proxy);
    EXPECT_EQ(seen, 2.5f);
    EXPECT_EQ(subject.get(), 2.5f);
    EXPECT_EQ(&proxy.getConfig(), &subject.getConfig());
    proxy.unsubscribe(&subscriber);

    MemoryDatapoint<StringDatapoint> text("Text");
    DatapointProxy<StringDatapoint> textProxy(&text);
    // Reading and writing need no subscription; this proxy is never registered at its subject.
    textProxy.set(ZelString("abc"));
    EXPECT_STREQ(textProxy.get().c_str(), "abc");
}

TEST(DatapointProxyTest, VisitorsMeetTheProxyByItsKind)
{
    MemoryDatapoint<FloatDatapoint> floatSubject("f");
    DatapointProxy<FloatDatapoint> floatProxy(&floatSubject);
    OneClassVisitor<LongDatapoint> longVisitor;
    EXPECT_THROW(floatProxy.accept(longVisitor), zel::behavior::UnknownVisitorException);
    OneClassVisitor<FloatDatapoint> floatVisitor;
    floatProxy.accept(floatVisitor);
    ASSERT_EQ(floatVisitor.visited.size(), 1u);
    // The visitor receives the proxy and not the subject behind it, so what it does next still
    // goes through the proxy.
    EXPECT_EQ(floatVisitor.visited[0], static_cast<FloatDatapoint*>(&floatProxy));

    using ServerProxy = DatapointServerProxy<zel::datapoint::detail::EventDatapointProxyCreator>;
    MemoryVectorDatapoint<LongVectorDatapoint> vectorSubject("v", 2);
    VectorDatapointProxy<ServerProxy, LongVectorDatapoint> vectorProxy(&vectorSubject, nullptr);
    // A visitor for the general vector class is enough, whereas the const visitor below is matched
    // by the exact kind.
    OneClassVisitor<VectorDatapoint> vectorVisitor;
    vectorProxy.accept(vectorVisitor);
    EXPECT_EQ(vectorVisitor.visited.size(), 1u);
    OneClassVisitor<const LongVectorDatapoint> constKind;
    vectorProxy.acceptConst(constKind);
    EXPECT_EQ(constKind.visited.size(), 1u);
}

TEST(DatapointProxyTest, ProxiesWithoutSubjectAndSubjectsThatRefuseFail)
{
    // A proxy can be made without a subject. It fails only when the subject is needed, here for
    // the registration and for reading.
    DatapointProxy<BoolDatapoint> orphan(nullptr);
    RecordingSubscriber subscriber;
    EXPECT_THROW(orphan.subscribe(DatapointSubscription(&subscriber)), zel::assert::AssertNotNullFailure);
    EXPECT_EQ(orphan.getSubscriberCount(), 1) << "the subscriber is listed before the subject is needed";
    EXPECT_THROW(orphan.get(), zel::assert::AssertNotNullFailure);

    using ServerProxy = DatapointServerProxy<zel::datapoint::detail::EventDatapointProxyCreator>;
    MemoryVectorDatapoint<WordVectorDatapoint> vectorSubject("v", 2);
    VectorDatapointProxy<ServerProxy, WordVectorDatapoint> vectorProxy(&vectorSubject, nullptr);
    EXPECT_THROW(vectorProxy.subscribe(DatapointSubscription(&subscriber)),
                 zel::exception::NotSupportedOperationException);
    // Unlike subscribe, this is accepted silently; an exception here would fail the test.
    vectorProxy.unsubscribe(&subscriber);
}

TEST(DatapointProxyTest, TheBoolVectorProxyDropsTheIntegerOfItsThreeArgumentSet)
{
    using ServerProxy = DatapointServerProxy<zel::datapoint::detail::EventDatapointProxyCreator>;
    MemoryVectorDatapoint<BoolVectorDatapoint> subject("b", 2);
    VectorDatapointProxy<ServerProxy, BoolVectorDatapoint> proxy(&subject, nullptr);
    ZelVector<bool> values(2, true);
    // The bool vector kind has no set with an integer, so the 1 is lost on the way to the subject
    // while the flag arrives.
    proxy.set(values, 1, true);
    EXPECT_EQ(subject.lastInteger, 0);
    EXPECT_TRUE(subject.lastFlag);
    ZelVector<bool> read;
    // The output vector starts empty and is brought to the subject's size of 2 by the call.
    EXPECT_EQ(proxy.get(read).getSize(), 2);
    EXPECT_TRUE(read[1]);
    EXPECT_EQ(proxy.size(), 2);
}

TEST(DatapointProxyTest, EventProxiesNotifyOnTheirContextsThread)
{
    QueuedEventService service;
    MemoryDatapoint<DWordDatapoint> subject("Counter");
    zel::datapoint::detail::EventDatapointProxy<DWordDatapoint> proxy(&subject, &service);
    RecordingSubscriber subscriber;
    std::vector<std::uint32_t> values;
    subscriber.action = [&](Datapoint& dp) { values.push_back(static_cast<DWordDatapoint&>(dp).get()); };
    proxy.subscribe(DatapointSubscription(&subscriber));

    // Decides whether the calling thread counts as the context's own. It stands in for a real
    // thread, so the test runs without concurrency.
    service.thread.current = true;
    subject.set(1);
    EXPECT_EQ(values, (std::vector<std::uint32_t>{1})) << "on its own thread at once";
    EXPECT_TRUE(service.queue.empty());

    service.thread.current = false;
    // The value reaches the subject at once; only the notification waits in the queue.
    proxy.set(2);
    subject.set(3);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(service.queue.size(), 2u) << "one event per change";
    EXPECT_EQ(service.drain(), 2u);
    // Events carry no value. Both were queued for 2 and 3, but by the time they run the subject
    // holds 3, so 3 is read twice and 2 is never seen.
    EXPECT_EQ(values, (std::vector<std::uint32_t>{1, 3, 3})) << "subscribers read the current value";
    EXPECT_EQ(subscriber.calls.back(), &proxy);
    proxy.unsubscribe(&subscriber);
}

// Covers the end of a proxy while one of its events is still waiting. The event outlives the proxy
// and must neither use it nor reach its subscriber.
TEST(DatapointProxyTest, ADestroyedEventProxyLeavesItsSubjectAndItsQueuedEvents)
{
    QueuedEventService service;
    MemoryDatapoint<LongDatapoint> subject("Counter");
    RecordingSubscriber subscriber;
    auto proxy = std::make_unique<zel::datapoint::detail::EventDatapointProxy<LongDatapoint>>(&subject, &service);
    proxy->subscribe(DatapointSubscription(&subscriber));
    subject.set(1);
    // Asserted, because without a waiting event the rest of the test would show nothing.
    ASSERT_EQ(service.queue.size(), 1u);

    // The proxy is destroyed with its subscriber still listed. It has to sign off at the subject
    // itself, otherwise the next set would notify an object that no longer exists.
    proxy.reset();
    subject.set(2);
    EXPECT_EQ(service.queue.size(), 1u) << "no longer registered at the subject";
    EXPECT_EQ(service.drain(), 1u);
    EXPECT_TRUE(subscriber.calls.empty()) << "the queued notification does nothing";
}
