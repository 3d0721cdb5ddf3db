// The service registry between nodes: the messages and the end points in
// their serialized forms, the client, the command handler, the remote
// registries and their manager, on recording fakes.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/mpl/vector.hpp>
#include <gtest/gtest.h>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/activecxt/ACMessageEndPoint.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/MessageEvents.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/NullEventDispatcher.h"
#include "ZelGeneral/event/QuorNodeEvent.h"
#include "ZelGeneral/event/detail/SerializableMultiEventSubscription.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/service/ServiceStatusEvent.h"
#include "ZelGeneral/service/detail/RemoteServiceRegistry.h"
#include "ZelGeneral/service/detail/RemoteServiceRegistryManager.h"
#include "ZelGeneral/service/detail/ServiceEndPoint.h"
#include "ZelGeneral/service/detail/ServiceRegistryClient.h"
#include "ZelGeneral/service/detail/ServiceRegistryCommandHandlerImpl.h"
#include "ZelGeneral/service/detail/ServiceRegistryStartedEvent.h"
#include "ZelGeneral/service/detail/SubscriberCmd.h"
#include "event/ArchiveBytes.h"
#include "event/TestNode.h"

namespace {

using zel::events::Event;
using zel::events::IEventDispatcher;
using zel::events::IEventSubscription;
using zel::messaging::IMessage;
using zel::messaging::IMessageEndPoint;
using zel::messaging::MessageInfo;
using zel::quornet::node::IQuorNode;
using zel::service::IServiceEndPoint;
using namespace zel::service::detail;

using Log = std::vector<std::string>;

using nodetest::TestNode;

// A message end point that records what is delivered to it.
class SrnEndPoint : public IMessageEndPoint {
public:
    // Without a node, getNode returns null, which is how the tests model a sender or registry that
    // belongs to no node.
    explicit SrnEndPoint(const boost::shared_ptr<IQuorNode>& node = boost::shared_ptr<IQuorNode>()) : node(node) {}
    void deliver(const std::shared_ptr<IMessage>& message, const std::shared_ptr<MessageInfo>& info,
                 const std::shared_ptr<IMessageEndPoint>& sender) override
    {
        // The sender is reduced to a raw pointer. In the client test the end point is its own
        // sender, and a shared pointer kept in its own list would form a cycle that is never
        // freed. The pointer is therefore good for comparing, and for use only while the sender
        // lives.
        delivered.push_back({message, info, sender.get()});
    }
    void messageNotHandled(const std::shared_ptr<MessageInfo>&, const std::shared_ptr<IMessageEndPoint>&) override {}
    boost::shared_ptr<IQuorNode> getNode() const override { return node; }

    struct Delivery {
        std::shared_ptr<IMessage> message;
        std::shared_ptr<MessageInfo> info;
        // Not shared: the sender may be this end point.
        IMessageEndPoint* sender;
    };
    boost::shared_ptr<IQuorNode> node;
    std::vector<Delivery> delivered;
};

// Stands in for the message service by recording sends and handlers without delivering a message.
// Replies and the own end point are null, so code under test that needs either one cannot run on
// this fake.
class SrnMessageService : public zel::messaging::IMessageService {
public:
    std::shared_ptr<MessageInfo> send(const std::shared_ptr<IMessage>& message,
                                      const std::shared_ptr<IMessageEndPoint>& destination,
                                      zel::messaging::IMessageHandler* replyHandler) override
    {
        sent.push_back({message, destination, replyHandler});
        // The size is read after the push, so ids count from 1: the first send returns
        // MessageInfo(1, 0), the second MessageInfo(2, 0). The 0 means that the message answers no
        // other.
        return std::make_shared<MessageInfo>(static_cast<std::int32_t>(sent.size()), 0);
    }
    std::shared_ptr<MessageInfo> reply(const std::shared_ptr<IMessage>&, const MessageInfo&,
                                       const std::shared_ptr<IMessageEndPoint>&) override
    {
        return nullptr;
    }
    std::shared_ptr<IMessageEndPoint> getEndPoint() const override { return nullptr; }
    void addMessageHandler(zel::messaging::IMessageHandler* handler) override { handlers.push_back(handler); }
    // Forgets all handlers, whichever pointer is passed; that is enough while a single handler is
    // registered.
    void removeMessageHandler(zel::messaging::IMessageHandler*) noexcept override { handlers.clear(); }

    struct Sent {
        std::shared_ptr<IMessage> message;
        std::shared_ptr<IMessageEndPoint> destination;
        zel::messaging::IMessageHandler* replyHandler;
    };
    std::vector<Sent> sent;
    std::vector<zel::messaging::IMessageHandler*> handlers;
};

// Records events, handlers and subscriptions and passes nothing on, so a dispatched event reaches
// no handler; the tests call the handler themselves. The using declarations keep the base
// overloads of subscribe and unsubscribe visible beside the overrides, which would hide them.
class SrnEventService : public zel::events::IEventService {
public:
    using zel::events::IEventService::subscribe;
    using zel::events::IEventService::unsubscribe;
    void dispatch(const boost::intrusive_ptr<Event>& event) override { dispatched.push_back(event); }
    zel::thread::IThread* getThread() const override { return nullptr; }
    void dispatchAndWait(const boost::intrusive_ptr<Event>&) override {}
    void addEventHandler(zel::events::IEventHandler* h) override { handlers.push_back(h); }
    void removeEventHandler(zel::events::IEventHandler*) noexcept override { handlers.clear(); }
    void subscribe(const boost::shared_ptr<IEventSubscription>& s) override { subscriptions.push_back(s); }
    void unsubscribe(const boost::shared_ptr<IEventSubscription>&) noexcept override { subscriptions.clear(); }

    // Holding the events by intrusive_ptr keeps them alive, so a test can still look at them after
    // the publishing call has returned.
    std::vector<boost::intrusive_ptr<Event>> dispatched;
    std::vector<zel::events::IEventHandler*> handlers;
    std::vector<boost::shared_ptr<IEventSubscription>> subscriptions;
};

// Names what reaches it: "<name> <event class>".
class SrnDispatcher : public IEventDispatcher {
public:
    SrnDispatcher(Log& log, const std::string& name) : m_log(log), m_name(name) {}
    void dispatch(const boost::intrusive_ptr<Event>& event) override
    {
        // Tells just one class apart: a ServiceRegistryStartedEvent gives "<name> started", and
        // anything else, a null event included, gives "<name> event".
        const auto* started = dynamic_cast<const ServiceRegistryStartedEvent*>(event.get());
        m_log.push_back(m_name + (started != nullptr ? " started" : " event"));
    }

private:
    // A reference to the log of the test, which must outlive the dispatcher. Fakes that share one
    // log put their lines into a single sequence, and that lets a test check the order of calls
    // across several objects.
    Log& m_log;
    std::string m_name;
};

// Logs both calls but keeps state for additions alone: removeSubscriptionsOf leaves added as it
// is, so a removal shows in the log and not in the list. It needs a node with an address, since it
// writes the address into the line.
class SrnLocalRegistry : public ILocalServiceRegistry {
public:
    explicit SrnLocalRegistry(Log& log) : m_log(log) {}
    void addSubscription(const boost::shared_ptr<InternalSubscription>& s) override
    {
        m_log.push_back("local add");
        added.push_back(s);
    }
    void removeSubscriptionsOf(const boost::shared_ptr<IQuorNode>& node) override
    {
        m_log.push_back("local remove " + node->getAddress()->toString());
    }
    std::vector<boost::shared_ptr<InternalSubscription>> added;

private:
    Log& m_log;
};

// The counterpart of the local fake for the remote side. It logs "remote add" without keeping the
// subscriber, while announced end points are kept so that a test can compare them by identity.
class SrnManager : public IRemoteServiceRegistryManager {
public:
    explicit SrnManager(Log& log) : m_log(log) {}
    void addSubscription(const boost::shared_ptr<InternalSubscription>&) override { m_log.push_back("remote add"); }
    void addRemoteRegistry(const boost::shared_ptr<IServiceEndPoint>& endPoint) override
    {
        m_log.push_back("remote registry");
        registries.push_back(endPoint);
    }
    std::vector<boost::shared_ptr<IServiceEndPoint>> registries;

private:
    Log& m_log;
};

// A remote registry that names the subscribers it gets and its end point.
class SrnRemoteRegistry : public IRemoteServiceRegistry {
public:
    SrnRemoteRegistry(Log& log, const std::string& name) : m_log(log), m_name(name) {}
    void addSubscription(const boost::shared_ptr<InternalSubscription>& s) override
    {
        // The cast is unchecked: the subscription must be a SrnDispatcherName, as namedSubscriber
        // makes it. Any other type here is undefined behaviour, and a null one is dereferenced.
        m_log.push_back(m_name + " gets " + static_cast<const SrnDispatcherName&>(*s->subscription).name);
    }
    void setEndPoint(const boost::shared_ptr<IServiceEndPoint>&) override { m_log.push_back(m_name + " re-pointed"); }

    // A subscription that carries a name for the log.
    class SrnDispatcherName : public zel::events::MultiEventSubscription<boost::mpl::vector<zel::service::ServiceStatusEvent>> {
    public:
        explicit SrnDispatcherName(const std::string& n) : name(n) {}
        std::string name;
    };

private:
    Log& m_log;
    std::string m_name;
};

// Makes registries that write to the same log as the factory, so creation and later deliveries
// appear in one order.
class SrnFactory : public IRemoteServiceRegistryFactory {
public:
    explicit SrnFactory(Log& log) : m_log(log) {}
    boost::shared_ptr<IRemoteServiceRegistry> create(const boost::shared_ptr<IServiceEndPoint>& endPoint) override
    {
        // Needs an end point with a message end point and a node, since the whole chain is
        // dereferenced. The name is fixed at creation: a registry made for address 5 goes on as
        // "registry of 5" after setEndPoint.
        const std::string name = "registry of " + endPoint->getMessageEndPoint()->getNode()->getAddress()->toString();
        m_log.push_back("create " + name);
        return boost::make_shared<SrnRemoteRegistry>(m_log, name);
    }

private:
    Log& m_log;
};

// Sets the subscription alone. A test that looks at the dispatcher has to fill it in itself, as
// the one for RemoteServiceRegistryImpl does.
boost::shared_ptr<InternalSubscription> namedSubscriber(const std::string& name)
{
    auto s = boost::make_shared<InternalSubscription>();
    s->subscription.reset(new SrnRemoteRegistry::SrnDispatcherName(name));
    return s;
}

// Each call makes a new message end point, so two results for the same node still differ by
// identity. The event dispatcher is null.
boost::shared_ptr<IServiceEndPoint> endPointOn(const boost::shared_ptr<IQuorNode>& node)
{
    return boost::shared_ptr<IServiceEndPoint>(new ServiceEndPoint(nullptr, std::make_shared<SrnEndPoint>(node)));
}

} // namespace

// Writes a carrier through its base class Event, reads it back and checks each layer in turn: the
// carrier, its message info, the command inside with subscription and dispatcher, and the sender.
// The ASSERT lines guard the dereferences and casts that follow them.
TEST(ServiceRegistryMessagesTest, ACarrierOfARemoteSubscriberReadsBackWithItsMessageInfoAndSender)
{
    zel::events::detail::NullEventDispatcher contextDispatcher;
    auto subscription = boost::make_shared<zel::events::detail::SerializableMultiEventSubscription>();
    subscription->addEventType<zel::service::ServiceStatusEvent>();
    const std::shared_ptr<IMessage> command = std::make_shared<AddRemoteSubscriberCmd>(
        subscription, boost::make_shared<zel::events::detail::NullEventDispatcher>());
    const std::shared_ptr<IMessageEndPoint> sender =
        std::make_shared<zel::activecxt::detail::ACMessageEndPoint>(&contextDispatcher);
    const Event* written =
        new zel::messaging::MessageCarrierEvent(sender, command, std::make_shared<MessageInfo>(5, 0));
    // Takes over the new event, so it is released at the end of the test and also when a failed
    // ASSERT returns early.
    const boost::intrusive_ptr<const Event> writtenOwner(written);
    const std::string data = eventtest::savedThrough<Event>(*written);

    const auto owner = eventtest::loadedThrough<boost::intrusive_ptr<Event>>(data);
    const auto* carrier = dynamic_cast<const zel::messaging::MessageCarrierEvent*>(owner.get());
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->getPriority(), 2);
    ASSERT_TRUE(carrier->getInfo());
    EXPECT_EQ(carrier->getInfo()->getMessageId(), 5);
    // The carrier was built with MessageInfo(5, 0); a reply-to id of 0 reads back as a message
    // that is no reply.
    EXPECT_FALSE(carrier->getInfo()->isReply());
    ASSERT_TRUE(carrier->getMessage());
    // typeid on a reference to a polymorphic object gives its dynamic type. The comparison is
    // exact, so another command class fails here, and the static_cast below it is valid once it
    // has passed.
    const auto& message = *carrier->getMessage();
    ASSERT_EQ(typeid(message), typeid(AddRemoteSubscriberCmd));
    const auto& readCommand = static_cast<const AddRemoteSubscriberCmd&>(message);
    ASSERT_TRUE(readCommand.getSubscription());
    // Both directions are checked: the added event type must still match after reading, and a type
    // that was never added must not, so a subscription that matched everything would fail.
    EXPECT_TRUE(readCommand.getSubscription()->matches(zel::service::ServiceStatusEvent()));
    EXPECT_FALSE(readCommand.getSubscription()->matches(zel::service::detail::ServiceRegistryStartedEvent()));
    ASSERT_TRUE(readCommand.getDispatcher());
    const auto& readDispatcher = *readCommand.getDispatcher();
    EXPECT_EQ(typeid(readDispatcher), typeid(zel::events::detail::NullEventDispatcher));
    ASSERT_TRUE(carrier->getSender());
    const auto& readSender = *carrier->getSender();
    EXPECT_EQ(typeid(readSender), typeid(zel::activecxt::detail::ACMessageEndPoint));
    EXPECT_FALSE(carrier->getSender()->getNode());
    // The end point read back delivers through the dispatcher it read.
    carrier->getSender()->deliver(command, std::make_shared<MessageInfo>(6, 5), nullptr);
}

// Sends two announcements through one archive, one with an end point and one without, to show that
// a null end point survives as null. In the first, the service end point and its message end point
// are built on the same dispatcher.
TEST(ServiceRegistryMessagesTest, AStartedEventCarriesOneDispatcherForItsEndPointAndItsMessageEndPoint)
{
    zel::events::detail::NullEventDispatcher contextDispatcher;
    const boost::shared_ptr<IServiceEndPoint> endPoint(new ServiceEndPoint(
        &contextDispatcher, std::make_shared<zel::activecxt::detail::ACMessageEndPoint>(&contextDispatcher)));
    const Event* written = new ServiceRegistryStartedEvent(endPoint);
    const Event* empty = new ServiceRegistryStartedEvent();
    const boost::intrusive_ptr<const Event> owners[] = {boost::intrusive_ptr<const Event>(written),
                                                        boost::intrusive_ptr<const Event>(empty)};
    // Both events go in as Event pointers, and the reading lambda must take them out in the same
    // order.
    const std::string data = eventtest::write([&](zel::serialization::IOutputArchive& ar) {
        ar << written;
        ar << empty;
    });

    Event* read = nullptr;
    Event* readEmpty = nullptr;
    eventtest::read(data, [&](zel::serialization::IInputArchive& ar) {
        ar >> read;
        ar >> readEmpty;
    });
    // The raw pointers from the archive get their owners before the first ASSERT, so an early
    // return leaks neither event.
    const boost::intrusive_ptr<Event> readOwners[] = {boost::intrusive_ptr<Event>(read),
                                                      boost::intrusive_ptr<Event>(readEmpty)};
    const auto* started = dynamic_cast<const ServiceRegistryStartedEvent*>(read);
    ASSERT_NE(started, nullptr);
    ASSERT_TRUE(started->getEndPoint());
    const auto& readEndPoint = *started->getEndPoint();
    EXPECT_EQ(typeid(readEndPoint), typeid(ServiceEndPoint));
    IEventDispatcher* dispatcher = started->getEndPoint()->getEventDispatcher();
    ASSERT_NE(dispatcher, nullptr);
    // Reading makes a dispatcher of its own; the address of the one on this test's stack must not
    // come back.
    EXPECT_NE(dispatcher, &contextDispatcher);
    EXPECT_EQ(typeid(*dispatcher), typeid(zel::events::detail::NullEventDispatcher));
    ASSERT_TRUE(started->getEndPoint()->getMessageEndPoint());
    const auto& messageEndPoint = *started->getEndPoint()->getMessageEndPoint();
    EXPECT_EQ(typeid(messageEndPoint), typeid(zel::activecxt::detail::ACMessageEndPoint));
    const auto* startedEmpty = dynamic_cast<const ServiceRegistryStartedEvent*>(readEmpty);
    ASSERT_NE(startedEmpty, nullptr);
    EXPECT_FALSE(startedEmpty->getEndPoint());
}

// The command holds the dispatcher by shared_ptr, while the sender is given a raw pointer to the
// same object. The test reads such a carrier, keeps the command's dispatcher and destroys the
// rest, so a second owner that freed the object would break the final dispatch.
TEST(ServiceRegistryMessagesTest, ADispatcherReadAsASubscribersAndAsTheSendersIsOneObjectFreedOnce)
{
    // The registry's context subscribing with its own event service.
    const boost::shared_ptr<IEventDispatcher> contextDispatcher(new zel::events::detail::NullEventDispatcher());
    auto subscription = boost::make_shared<zel::events::detail::SerializableMultiEventSubscription>();
    subscription->addEventType<zel::service::ServiceStatusEvent>();
    const std::shared_ptr<IMessage> command = std::make_shared<AddSubscriberCmd>(subscription, contextDispatcher);
    const std::shared_ptr<IMessageEndPoint> sender =
        std::make_shared<zel::activecxt::detail::ACMessageEndPoint>(contextDispatcher.get());
    const Event* written =
        new zel::messaging::MessageCarrierEvent(sender, command, std::make_shared<MessageInfo>(1, 0));
    const boost::intrusive_ptr<const Event> writtenOwner(written);
    const std::string data = eventtest::savedThrough<Event>(*written);

    auto owner = eventtest::loadedThrough<boost::intrusive_ptr<Event>>(data);
    const auto* carrier = dynamic_cast<const zel::messaging::MessageCarrierEvent*>(owner.get());
    ASSERT_NE(carrier, nullptr);
    const boost::shared_ptr<IEventDispatcher> readDispatcher =
        static_cast<const AddSubscriberCmd&>(*carrier->getMessage()).getDispatcher();
    ASSERT_TRUE(readDispatcher);
    // The local pointer counts as one, so a count above 1 shows that something in the carrier
    // shares the object with it.
    EXPECT_GT(readDispatcher.use_count(), 1);
    // The carrier goes first, the command's dispatcher after it.
    owner.reset();
    // The carrier and what it alone owned are gone by now, and its pointer must not be used any
    // more; the dispatcher lives on through the local shared_ptr. The new event is taken over by
    // the intrusive_ptr that dispatch expects.
    readDispatcher->dispatch(new zel::service::ServiceStatusEvent());
}

// Covers the two paths of the client: subscribe hands a command straight to the registry's end
// point and leaves the event service untouched, whereas publish uses the event service.
TEST(ServiceRegistryClientTest, SubscribeDeliversTheCommandToTheRegistryAndPublishDispatchesACopy)
{
    const auto registryEndPoint = std::make_shared<SrnEndPoint>();
    SrnEventService events;
    ServiceRegistryClient client(registryEndPoint, &events);
    const boost::shared_ptr<IEventSubscription> subscription(
        new zel::events::MultiEventSubscription<boost::mpl::vector<zel::service::ServiceStatusEvent>>());
    const boost::shared_ptr<IEventDispatcher> dispatcher(new zel::events::detail::NullEventDispatcher());

    client.subscribe(subscription, dispatcher);
    ASSERT_EQ(registryEndPoint->delivered.size(), 1u);
    const SrnEndPoint::Delivery& delivery = registryEndPoint->delivered[0];
    const auto& message = *delivery.message;
    ASSERT_EQ(typeid(message), typeid(AddSubscriberCmd));
    const auto& command = static_cast<const AddSubscriberCmd&>(message);
    EXPECT_EQ(command.getSubscription(), subscription);
    EXPECT_EQ(command.getDispatcher(), dispatcher);
    // The command goes out with both ids 0 and with the registry's own end point as sender, so
    // nothing in it asks for an answer to the client.
    EXPECT_EQ(delivery.info->getMessageId(), 0);
    EXPECT_EQ(delivery.info->getReplyToId(), 0);
    EXPECT_EQ(delivery.sender, registryEndPoint.get());
    EXPECT_TRUE(events.dispatched.empty());

    const zel::service::ServiceStatusEvent status;
    client.publish(status);
    ASSERT_EQ(events.dispatched.size(), 1u);
    // The published event is a const object on the stack, while the event service holds its events
    // by intrusive_ptr, so the client must dispatch a copy of the same dynamic type.
    EXPECT_NE(events.dispatched[0].get(), &status);
    const auto& dispatched = *events.dispatched[0];
    EXPECT_EQ(typeid(dispatched), typeid(zel::service::ServiceStatusEvent));
}

// Builds the handler on fakes that share one log. The order of the members matters: the log comes
// first because the fakes refer to it, and the handler follows the services, end point and
// registries it is built from, so it is constructed after them and destroyed before them.
class ServiceRegistryCommandHandlerTest : public ::testing::Test {
protected:
    ServiceRegistryCommandHandlerTest()
        : local(boost::make_shared<SrnLocalRegistry>(log)),
          manager(boost::make_shared<SrnManager>(log)),
          handler(&messages, &events, ownEndPoint, local, manager)
    {
    }

    // Hands a message to the handler as if it came from the given node, which travels as the node
    // of a new sender end point. The cast selects the handle of IMessageHandler; the overload
    // below does the same for events.
    bool take(IMessage& message, const boost::shared_ptr<IQuorNode>& from)
    {
        return static_cast<zel::messaging::IMessageHandler&>(handler).handle(message, MessageInfo(1, 0),
                                                                              std::make_shared<SrnEndPoint>(from));
    }
    bool take(const Event& event) { return static_cast<zel::events::IEventHandler&>(handler).handle(event); }

    Log log;
    SrnMessageService messages;
    SrnEventService events;
    boost::shared_ptr<IServiceEndPoint> ownEndPoint{endPointOn(boost::shared_ptr<IQuorNode>())};
    boost::shared_ptr<SrnLocalRegistry> local;
    boost::shared_ptr<SrnManager> manager;
    ServiceRegistryCommandHandlerImpl handler;
    // The first argument is the address that shows up in the log, the second the guid.
    boost::shared_ptr<IQuorNode> other{new TestNode(7, 7)};
};

// The constructor of the fixture has already done the registration, so the test just looks at what
// the fakes recorded. Nodes that become available and registries that start are subscribed to;
// nodes that become unavailable are not.
TEST_F(ServiceRegistryCommandHandlerTest, RegistersItselfForTheCommandsAndTheNodeEvents)
{
    ASSERT_EQ(messages.handlers.size(), 1u);
    EXPECT_EQ(messages.handlers[0], &handler);
    ASSERT_EQ(events.handlers.size(), 1u);
    ASSERT_EQ(events.subscriptions.size(), 1u);
    EXPECT_TRUE(events.subscriptions[0]->matches(zel::quornet::node::EvQuorNodeAvailable(other, 0)));
    EXPECT_TRUE(events.subscriptions[0]->matches(ServiceRegistryStartedEvent()));
    EXPECT_FALSE(events.subscriptions[0]->matches(zel::quornet::node::EvQuorNodeUnavailable(other)));
}

TEST_F(ServiceRegistryCommandHandlerTest, ALocalSubscriberGoesToTheRemoteRegistriesAndThenToTheLocalOne)
{
    // This command hides the fixture member of the same name, which is why the checks below write
    // this->local.
    AddSubscriberCmd local(boost::shared_ptr<IEventSubscription>(new SrnRemoteRegistry::SrnDispatcherName("a")),
                           boost::make_shared<zel::events::detail::NullEventDispatcher>());
    EXPECT_TRUE(take(local, other));
    EXPECT_EQ(log, (Log{"remote add", "local add"}));
    ASSERT_EQ(this->local->added.size(), 1u);
    // The node is not part of the command; the handler takes it from the sender's end point.
    EXPECT_EQ(this->local->added[0]->node, other);
    EXPECT_EQ(this->local->added[0]->subscription, local.getSubscription());
}

// A remote command must stop here: RemoteServiceRegistryImpl sends subscribers on as this very
// command, so handing it to the manager would send it out to the nodes again.
TEST_F(ServiceRegistryCommandHandlerTest, ARemoteSubscriberGoesToTheLocalRegistryOnly)
{
    AddRemoteSubscriberCmd remote(boost::shared_ptr<IEventSubscription>(new SrnRemoteRegistry::SrnDispatcherName("b")),
                                  boost::make_shared<zel::events::detail::NullEventDispatcher>());
    EXPECT_TRUE(take(remote, other));
    EXPECT_EQ(log, (Log{"local add"}));
    EXPECT_EQ(local->added[0]->node, other);
}

// False means that the handler leaves the message to others, in contrast to the incomplete
// commands of the next test, which are taken and then dropped.
TEST_F(ServiceRegistryCommandHandlerTest, OtherMessagesAreNotTaken)
{
    class Unknown : public IMessage {
    };
    Unknown unknown;
    EXPECT_FALSE(take(unknown, other));
    EXPECT_TRUE(log.empty());
}

TEST_F(ServiceRegistryCommandHandlerTest, IncompleteCommandsAndAnnouncementsFromOtherNodesAreDroppedWithAReport)
{
    FailedChecks checks;
    const boost::shared_ptr<IEventSubscription> subscription(new SrnRemoteRegistry::SrnDispatcherName("a"));
    AddRemoteSubscriberCmd noDispatcher(subscription, boost::shared_ptr<IEventDispatcher>());
    AddSubscriberCmd noSubscription(boost::shared_ptr<IEventSubscription>(),
                                    boost::make_shared<zel::events::detail::NullEventDispatcher>());
    // Four cases, each taken with true but without a trace in the log: a command without
    // dispatcher, one without subscription, an announcement without end point, and one whose end
    // point has no node. Each makes one report, hence the count of 4.
    EXPECT_TRUE(take(noDispatcher, other));
    EXPECT_TRUE(take(noSubscription, other));
    EXPECT_TRUE(take(ServiceRegistryStartedEvent()));
    EXPECT_TRUE(take(ServiceRegistryStartedEvent(endPointOn(boost::shared_ptr<IQuorNode>()))));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(checks.count(), 4u);
    EXPECT_TRUE(checks.contains("ServiceRegistryCommandHandlerImpl"));

    // A complete command without a sender end point has no node.
    AddRemoteSubscriberCmd complete(subscription, boost::make_shared<zel::events::detail::NullEventDispatcher>());
    // A missing sender is no reason to drop the command: the subscriber is added with a null node.
    EXPECT_TRUE(static_cast<zel::messaging::IMessageHandler&>(handler).handle(complete, MessageInfo(2, 0), nullptr));
    EXPECT_EQ(log, (Log{"local add"}));
    EXPECT_FALSE(local->added[0]->node);
}

// The order counts. The announcement leads the other side to send its subscribers again, as the
// re-pointing test of the manager shows, and a removal after that could throw out the new ones
// with the old.
TEST_F(ServiceRegistryCommandHandlerTest, ANodeThatComesUpLosesItsOldSubscribersBeforeTheRegistryAnnouncesItself)
{
    SrnDispatcher nodeDispatcher(log, "node 9");
    // The node gets the logging dispatcher, so "node 9 started" proves that the announcement went
    // to the node that came up.
    const boost::shared_ptr<IQuorNode> node(new TestNode(9, 9, &nodeDispatcher));
    EXPECT_TRUE(take(zel::quornet::node::EvQuorNodeAvailable(node, 0)));
    EXPECT_EQ(log, (Log{"local remove 9", "node 9 started"}));
}

TEST_F(ServiceRegistryCommandHandlerTest, AnAnnouncedRegistryGoesToTheManager)
{
    const boost::shared_ptr<IServiceEndPoint> announced = endPointOn(other);
    EXPECT_TRUE(take(ServiceRegistryStartedEvent(announced)));
    EXPECT_EQ(log, (Log{"remote registry"}));
    ASSERT_EQ(manager->registries.size(), 1u);
    EXPECT_EQ(manager->registries[0], announced);
}

// The manager remembers subscribers and replays them to a registry that appears later. Node 5 gets
// a on arrival and b directly; node 2 arrives after both and gets a and b at once; c then goes to
// 2 before 5, by address and not by arrival.
TEST(RemoteServiceRegistryManagerTest, SubscribersReachEveryRegistryKnownThenAndLaterAnnouncedOnes)
{
    Log log;
    RemoteServiceRegistryManager manager(boost::make_shared<SrnFactory>(log));
    const boost::shared_ptr<IQuorNode> node5(new TestNode(5, 5));
    const boost::shared_ptr<IQuorNode> node2(new TestNode(2, 2));
    manager.addSubscription(namedSubscriber("a"));
    manager.addRemoteRegistry(endPointOn(node5));
    manager.addSubscription(namedSubscriber("b"));
    manager.addRemoteRegistry(endPointOn(node2));
    manager.addSubscription(namedSubscriber("c"));
    EXPECT_EQ(log, (Log{"create registry of 5", "registry of 5 gets a", "registry of 5 gets b",
                        "create registry of 2", "registry of 2 gets a", "registry of 2 gets b",
                        // In the order of the nodes' addresses.
                        "registry of 2 gets c", "registry of 5 gets c"}));
}

// Registries are kept by address, so the second node object with address 5 creates no new one. The
// existing registry is re-pointed before the replay, which sends a to the new end point; b then
// arrives once, which shows that there is still a single registry.
TEST(RemoteServiceRegistryManagerTest, ANodeAnnouncedAgainIsRePointedAndGetsEverySubscriberAgain)
{
    Log log;
    RemoteServiceRegistryManager manager(boost::make_shared<SrnFactory>(log));
    manager.addSubscription(namedSubscriber("a"));
    manager.addRemoteRegistry(endPointOn(boost::shared_ptr<IQuorNode>(new TestNode(5, 5))));
    // Drops the lines of the first announcement, so a second "create" would stand out below.
    log.clear();
    // Started anew: another node object with another guid, the same address.
    manager.addRemoteRegistry(endPointOn(boost::shared_ptr<IQuorNode>(new TestNode(5, 6))));
    manager.addSubscription(namedSubscriber("b"));
    EXPECT_EQ(log, (Log{"registry of 5 re-pointed", "registry of 5 gets a", "registry of 5 gets b"}));
}

TEST(RemoteServiceRegistryManagerTest, AFactoryThatFailsLeavesNoRegistryBehind)
{
    class FailingFactory : public IRemoteServiceRegistryFactory {
    public:
        boost::shared_ptr<IRemoteServiceRegistry> create(const boost::shared_ptr<IServiceEndPoint>&) override
        {
            throw std::runtime_error("no registry");
        }
    };
    RemoteServiceRegistryManager manager(boost::make_shared<FailingFactory>());
    EXPECT_THROW(manager.addRemoteRegistry(endPointOn(boost::shared_ptr<IQuorNode>(new TestNode(5, 5)))),
                 std::runtime_error);
    // There is no expectation here because returning normally is the check: had the failed
    // announcement left an empty entry, this call would reach for a registry that does not exist.
    manager.addSubscription(namedSubscriber("a"));
}

// The same subscriber is added before and after setEndPoint. The first command must go to the
// first end point and the second to the new one, so the destination is looked up for each send.
TEST(RemoteServiceRegistryTest, SendsEachSubscriberAsARemoteCommandToTheRegistrysMessageEndPoint)
{
    SrnMessageService messages;
    const boost::shared_ptr<IServiceEndPoint> first = endPointOn(boost::shared_ptr<IQuorNode>(new TestNode(5, 5)));
    const boost::shared_ptr<IServiceEndPoint> second = endPointOn(boost::shared_ptr<IQuorNode>(new TestNode(5, 6)));
    RemoteServiceRegistryImpl registry(&messages, first);
    const boost::shared_ptr<InternalSubscription> subscriber = namedSubscriber("a");
    // namedSubscriber sets no dispatcher, and the comparison at the end would mean little with a
    // null one.
    subscriber->dispatcher.reset(new zel::events::detail::NullEventDispatcher());
    registry.addSubscription(subscriber);
    registry.setEndPoint(second);
    registry.addSubscription(subscriber);

    ASSERT_EQ(messages.sent.size(), 2u);
    EXPECT_EQ(messages.sent[0].destination, first->getMessageEndPoint());
    EXPECT_EQ(messages.sent[1].destination, second->getMessageEndPoint());
    for (const SrnMessageService::Sent& sent : messages.sent) {
        // No reply handler is passed, so the registry waits for no answer. The command carries the
        // very subscription and dispatcher of the subscriber, compared by pointer.
        EXPECT_EQ(sent.replyHandler, nullptr);
        const auto& message = *sent.message;
        ASSERT_EQ(typeid(message), typeid(AddRemoteSubscriberCmd));
        const auto& command = static_cast<const AddRemoteSubscriberCmd&>(message);
        EXPECT_EQ(command.getSubscription(), subscriber->subscription);
        EXPECT_EQ(command.getDispatcher(), subscriber->dispatcher);
    }
}
