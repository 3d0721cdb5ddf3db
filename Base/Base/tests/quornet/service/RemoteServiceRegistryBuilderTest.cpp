// The factory of the remote registries: it needs its messaging service and
// makes a remote registry that sends through it to the given end point.
#include <memory>
#include <typeinfo>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Base/quornet/service/RemoteServiceRegistryBuilder.h"
#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/event/IEventSubscription.h"
#include "ZelGeneral/service/detail/ServiceEndPoint.h"
#include "ZelGeneral/service/detail/SubscriberCmd.h"
#include "ZelGeneral/util/PropertyExceptions.h"

namespace {

using zel::messaging::IMessage;
using zel::messaging::IMessageEndPoint;
using zel::messaging::MessageInfo;

// Keeps the last message and its destination for the test to examine. send() answers with a
// non-null MessageInfo; the rest do nothing or return null.
class RsrbMessageService : public zel::messaging::IMessageService {
public:
    std::shared_ptr<MessageInfo> send(const std::shared_ptr<IMessage>& message,
                                      const std::shared_ptr<IMessageEndPoint>& destination,
                                      zel::messaging::IMessageHandler*) override
    {
        sentTo = destination;
        sent = message;
        return std::make_shared<MessageInfo>(1, 0);
    }
    std::shared_ptr<MessageInfo> reply(const std::shared_ptr<IMessage>&, const MessageInfo&,
                                       const std::shared_ptr<IMessageEndPoint>&) override
    {
        return nullptr;
    }
    std::shared_ptr<IMessageEndPoint> getEndPoint() const override { return nullptr; }
    void addMessageHandler(zel::messaging::IMessageHandler*) override {}
    void removeMessageHandler(zel::messaging::IMessageHandler*) noexcept override {}

    std::shared_ptr<IMessage> sent;
    std::shared_ptr<IMessageEndPoint> sentTo;
};

// An end point that serves only as an identity: the test checks that the destination of the sent
// message is this very object.
class RsrbEndPoint : public IMessageEndPoint {
public:
    void deliver(const std::shared_ptr<IMessage>&, const std::shared_ptr<MessageInfo>&,
                 const std::shared_ptr<IMessageEndPoint>&) override
    {
    }
    void messageNotHandled(const std::shared_ptr<MessageInfo>&, const std::shared_ptr<IMessageEndPoint>&) override {}
    boost::shared_ptr<zel::quornet::node::IQuorNode> getNode() const override { return nullptr; }
};

} // namespace

TEST(RemoteServiceRegistryBuilderTest, MakesARegistryThatSendsThroughItsMessagingServiceToTheEndPoint)
{
    using namespace zel::service::detail;
    const std::shared_ptr<IMessageEndPoint> remote = std::make_shared<RsrbEndPoint>();
    const boost::shared_ptr<zel::service::IServiceEndPoint> endPoint(new ServiceEndPoint(nullptr, remote));
    RemoteServiceRegistryBuilder builder;
    // This has to run before setProperty() below, because it shows that create() throws as long as
    // the "MessageService" property is absent.
    EXPECT_THROW(builder.create(endPoint), zel::util::NoSuchPropertyException);

    RsrbMessageService messages;
    // The cast passes the value as a pointer to the interface and not as RsrbMessageService*. The
    // builder gets a plain pointer, and messages is declared before registry, so it outlives the
    // registry made from it.
    builder.setProperty("MessageService", static_cast<zel::messaging::IMessageService*>(&messages));
    const boost::shared_ptr<IRemoteServiceRegistry> registry = builder.create(endPoint);
    ASSERT_TRUE(registry);
    // create() leaves its argument among the builder's values. Comparing the shared pointers shows
    // that it is the same object and not an equal copy.
    EXPECT_EQ(builder.getValues().get<boost::shared_ptr<zel::service::IServiceEndPoint>>("RemoteRegistryEndPoint"),
              endPoint);
    // Adding a subscription makes the registry send. The destination is then remote, the message
    // end point inside the ServiceEndPoint, and not the wrapper itself.
    registry->addSubscription(boost::make_shared<InternalSubscription>());
    EXPECT_EQ(messages.sentTo, remote);
    ASSERT_TRUE(messages.sent);
    const auto& sent = *messages.sent;
    // typeid of the reference gives the class of the object itself, so the match is exact and a
    // class derived from AddRemoteSubscriberCmd would fail.
    EXPECT_EQ(typeid(sent), typeid(AddRemoteSubscriberCmd));
}
