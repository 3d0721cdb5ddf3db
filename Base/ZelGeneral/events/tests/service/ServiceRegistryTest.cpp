// The local service registry: subscribers get the matching status events
// seen before and after, in the order they subscribed; repeated
// announcements of one service take one place in the history; the
// subscriptions of a node (the same object, guid or address) are dropped
// together. Beside it the global registry client, the end point factory and
// the archive form of a status event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/mpl/vector.hpp>
#include <boost/uuid/uuid.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/serialization/SerializationUtils.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/service/GlobalServiceRegistry.h"
#include "ZelGeneral/service/ServiceEndPointFactory.h"
#include "ZelGeneral/service/ServiceStatusEvent.h"
#include "ZelGeneral/service/detail/ServiceEndPoint.h"
#include "ZelGeneral/service/detail/ServiceRegistryImpl.h"
#include "event/ArchiveBytes.h"
#include "event/TestNode.h"

namespace {

using zel::events::Event;
using zel::service::ServiceStatusEvent;
using zel::service::detail::InternalSubscription;
using zel::service::detail::ServiceRegistryImpl;

// Two kinds of announcement; the first names an end point.
class SrTestAvailableEvent : public ServiceStatusEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(SrTestAvailableEvent, ServiceStatusEvent)
public:
    SrTestAvailableEvent(const boost::shared_ptr<zel::service::IServiceEndPoint>& endPoint, int serial)
        : m_endPoint(endPoint), serial(serial)
    {
    }
    boost::shared_ptr<zel::service::IServiceEndPoint> getServiceEndPoint() const override { return m_endPoint; }

    boost::shared_ptr<zel::service::IServiceEndPoint> m_endPoint;
    int serial;
};

class SrTestStoppedEvent : public ServiceStatusEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(SrTestStoppedEvent, ServiceStatusEvent)
};

// Records what the registry asks of its context.
class SrTestEventService : public zel::events::IEventService {
public:
    using zel::events::IEventService::subscribe;
    using zel::events::IEventService::unsubscribe;
    void dispatch(const boost::intrusive_ptr<Event>&) override {}
    zel::thread::IThread* getThread() const override { return nullptr; }
    void dispatchAndWait(const boost::intrusive_ptr<Event>&) override {}
    void addEventHandler(zel::events::IEventHandler* h) override { handlers.push_back(h); }
    void removeEventHandler(zel::events::IEventHandler*) noexcept override { handlers.clear(); }
    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& s) override { subscriptions.push_back(s); }
    void unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>&) noexcept override { subscriptions.clear(); }

    std::vector<zel::events::IEventHandler*> handlers;
    std::vector<boost::shared_ptr<zel::events::IEventSubscription>> subscriptions;
};

// Records "<name> <class> <serial>" of every event it gets.
class SrTestRecorder : public zel::events::IEventDispatcher {
public:
    SrTestRecorder(std::vector<std::string>& log, const std::string& name) : m_log(log), m_name(name) {}
    void dispatch(const boost::intrusive_ptr<Event>& event) override
    {
        if (const auto* available = dynamic_cast<const SrTestAvailableEvent*>(event.get())) {
            m_log.push_back(m_name + " available " + std::to_string(available->serial));
        } else if (dynamic_cast<const SrTestStoppedEvent*>(event.get()) != nullptr) {
            m_log.push_back(m_name + " stopped");
        } else {
            m_log.push_back(m_name + " status");
        }
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

template <class... Events>
boost::shared_ptr<InternalSubscription> srTestSubscriber(std::vector<std::string>& log, const std::string& name,
                                                         const boost::shared_ptr<zel::quornet::node::IQuorNode>& node)
{
    auto s = boost::make_shared<InternalSubscription>();
    s->subscription.reset(new zel::events::MultiEventSubscription<boost::mpl::vector<Events...>>());
    s->dispatcher.reset(new SrTestRecorder(log, name));
    s->node = node;
    return s;
}

class ServiceRegistryTest : public ::testing::Test {
protected:
    ServiceRegistryTest() : registry(&service) {}

    // As the context delivers it.
    bool announce(const Event& event) { return static_cast<zel::events::IEventHandler&>(registry).handle(event); }

    SrTestEventService service;
    ServiceRegistryImpl registry;
    std::vector<std::string> log;
    boost::shared_ptr<zel::quornet::node::IQuorNode> own{new nodetest::TestNode(3, 1)};
    std::vector<std::string> unused;
    SrTestRecorder logContext{unused, "log"};
    SrTestRecorder otherContext{unused, "other"};
    boost::shared_ptr<zel::service::IServiceEndPoint> logService{
        new zel::service::detail::ServiceEndPoint(&logContext, nullptr)};
    boost::shared_ptr<zel::service::IServiceEndPoint> otherService{
        new zel::service::detail::ServiceEndPoint(&otherContext, nullptr)};
};

} // namespace

TEST_F(ServiceRegistryTest, TheRegistryHandlesStatusEventsOfItsContextAndOfTheSystem)
{
    ASSERT_EQ(service.handlers.size(), 1u);
    EXPECT_EQ(service.handlers[0], &registry);
    ASSERT_EQ(service.subscriptions.size(), 1u);
    EXPECT_TRUE(service.subscriptions[0]->matches(SrTestStoppedEvent()));
    EXPECT_FALSE(announce(Event(2, 0)));
}

TEST_F(ServiceRegistryTest, SubscribersGetTheEventsSeenBeforeAndAfterInTheirOrder)
{
    registry.addSubscription(srTestSubscriber<ServiceStatusEvent>(log, "A", own));
    announce(SrTestAvailableEvent(logService, 1));
    announce(SrTestStoppedEvent());
    // Only the announcements a subscription matches reach it; a later
    // subscriber gets the history, oldest first.
    registry.addSubscription(srTestSubscriber<SrTestStoppedEvent>(log, "B", own));
    registry.addSubscription(srTestSubscriber<ServiceStatusEvent>(log, "C", own));
    announce(SrTestAvailableEvent(otherService, 2));
    announce(SrTestStoppedEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"A available 1", "A stopped", "B stopped", "C available 1",
                                             "C stopped", "A available 2", "C available 2", "A stopped",
                                             "B stopped", "C stopped"}));
}

TEST_F(ServiceRegistryTest, ARepeatedAnnouncementOfAServiceReplacesItsEntry)
{
    for (int serial = 1; serial <= 5; ++serial) {
        announce(SrTestAvailableEvent(logService, serial));
    }
    // Another end point object for the same context is the same service.
    const boost::shared_ptr<zel::service::IServiceEndPoint> again(
        new zel::service::detail::ServiceEndPoint(&logContext, nullptr));
    announce(SrTestAvailableEvent(again, 7));
    announce(SrTestAvailableEvent(otherService, 6));
    announce(SrTestStoppedEvent());
    announce(SrTestStoppedEvent());
    registry.addSubscription(srTestSubscriber<ServiceStatusEvent>(log, "late", own));
    EXPECT_EQ(log, (std::vector<std::string>{"late available 7", "late available 6", "late stopped"}));
}

TEST_F(ServiceRegistryTest, TheSubscriptionsOfANodeGoTogetherFoundByObjectGuidOrAddress)
{
    const boost::shared_ptr<zel::quornet::node::IQuorNode> remote(new nodetest::TestNode(10, 2));
    const boost::shared_ptr<zel::quornet::node::IQuorNode> third(new nodetest::TestNode(20, 4));
    registry.addSubscription(srTestSubscriber<ServiceStatusEvent>(log, "remote", remote));
    registry.addSubscription(srTestSubscriber<ServiceStatusEvent>(log, "own", own));
    registry.addSubscription(srTestSubscriber<ServiceStatusEvent>(log, "third", third));

    // Another object with the remote's guid, at another address.
    registry.removeSubscriptionsOf(boost::shared_ptr<zel::quornet::node::IQuorNode>(new nodetest::TestNode(11, 2)));
    announce(SrTestStoppedEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"own stopped", "third stopped"}));

    // Another guid at the third's address.
    log.clear();
    registry.removeSubscriptionsOf(boost::shared_ptr<zel::quornet::node::IQuorNode>(new nodetest::TestNode(20, 9)));
    announce(SrTestStoppedEvent());
    EXPECT_EQ(log, (std::vector<std::string>{"own stopped"}));

    log.clear();
    registry.removeSubscriptionsOf(own);
    announce(SrTestStoppedEvent());
    EXPECT_TRUE(log.empty());
}

TEST(ServiceStatusEventTest, WrittenAndReadBackItKeepsItsEventPart)
{
    const ServiceStatusEvent written;
    const auto owner = eventtest::loadedThrough<boost::intrusive_ptr<Event>>(eventtest::savedThrough<Event>(written));
    const Event* read = owner.get();
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(dynamic_cast<const ServiceStatusEvent*>(read) != nullptr);
    EXPECT_EQ(read->getId(), 0);
    EXPECT_EQ(read->getPriority(), 2);
    EXPECT_TRUE(zel::serialization::SerializationUtils::lookupTypeInfo("{FFB3F862-4E7B-46e2-B992-66215A82004C}") ==
                typeid(ServiceStatusEvent));
}

TEST(ServiceEndPointFactoryTest, OneFactoryThatRefusesANullContext)
{
    zel::service::IServiceEndPointFactory* factory = zel::service::detail::ServiceEndPointFactory::instance();
    EXPECT_EQ(factory, zel::service::detail::ServiceEndPointFactory::instance());
    EXPECT_THROW(factory->create(nullptr), zel::assert::AssertNotNullFailure);
}

// Once per process: the suite runs in a process of its own.
TEST(GlobalServiceRegistryTest, TheClientIsSetOnceAndAnsweredAfterwards)
{
    class NoRegistry : public zel::service::IServiceRegistry {
    public:
        void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>&,
                       const boost::shared_ptr<zel::events::IEventDispatcher>&) override
        {
        }
        void publish(const Event&) override {}
    };
    static NoRegistry first;
    static NoRegistry second;
    using zel::service::GlobalServiceRegistry;
    try {
        GlobalServiceRegistry::getRegistryClient();
        ADD_FAILURE() << "no client was set";
    } catch (const zel::exception::IllegalStateException& e) {
        EXPECT_NE(std::string(e.what()).find("Registry client has not been set"), std::string::npos) << e.what();
    }
    GlobalServiceRegistry::setRegistryClient(&first);
    EXPECT_EQ(GlobalServiceRegistry::getRegistryClient(), &first);
    for (zel::service::IServiceRegistry* again : {static_cast<zel::service::IServiceRegistry*>(&second),
                                                  static_cast<zel::service::IServiceRegistry*>(&first)}) {
        try {
            GlobalServiceRegistry::setRegistryClient(again);
            ADD_FAILURE() << "a second client was taken";
        } catch (const zel::exception::IllegalStateException& e) {
            EXPECT_NE(std::string(e.what()).find("Registry client has already been set"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(GlobalServiceRegistry::getRegistryClient(), &first);
}
