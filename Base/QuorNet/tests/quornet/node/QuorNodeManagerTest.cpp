// The node machine and the node manager on one test context: availability
// reports, the tables by address and guid with re-keying, the local node's
// answers, and nodes made from peer events.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuorNet/quornet/node/detail/InternalQuorNodeBuilder.h"
#include "QuorNet/quornet/node/detail/QuorNodeManager.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNetTest/ContextFakes.h"
#include "ZelGeneral/event/QuorNodeEvent.h"
#include "ZelGeneral/eventnet/LocalQuorNode.h"
#include "ZelGeneral/quornet/node/detail/QuorNodeProxy.h"
#include "quornet/peer/PeerFakes.h"

namespace {

using namespace zel::quornet::node;
using namespace zel::quornet::node::detail;
using zel::quornet::peer::EvPeerAvailable;
using zel::quornet::peer::EvPeerUnavailable;
using zel::quornet::service::AddressPtr;
using peertest::FakePeer;
using peertest::guidOf;
using peertest::loopbackAt;

class NullDispatcher : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>&) override {}
};

class DirectNodeFactory : public IQuorNodeFactory {
public:
    explicit DirectNodeFactory(zel::events::IEventService& events) : m_events(events) {}
    boost::shared_ptr<InternalQuorNode> create(const AddressPtr& address) override
    {
        boost::shared_ptr<QuorNodeFsmData> data(new QuorNodeFsmData(&m_events, address));
        boost::shared_ptr<QuorNodeFsm> fsm(new QuorNodeFsm(data));
        made.push_back(address);
        return boost::shared_ptr<InternalQuorNode>(new InternalQuorNode(&m_dispatcher, address, data, fsm));
    }
    std::vector<AddressPtr> made;

private:
    zel::events::IEventService& m_events;
    NullDispatcher m_dispatcher;
};

class ModuleResolver : public zel::quornet::service::IAddressResolver {
public:
    AddressPtr getAddress(std::int32_t moduleNumber) const override
    {
        return loopbackAt(static_cast<std::uint16_t>(19000 + moduleNumber));
    }
    int getNodeCode(std::int32_t, std::int32_t) const override { return 0; }
    std::int32_t getModuleNumberOf(const zel::quornet::service::Address&) const override { return -1; }
};

class QuorNodeManagerTest : public ::testing::Test {
protected:
    QuorNodeManagerTest() { initializeLocalNode(nullptr, loopbackAt(19000)); }

    std::vector<std::string> published()
    {
        std::vector<std::string> out;
        for (const auto& event : events.published) {
            if (const auto* up = dynamic_cast<const EvQuorNodeAvailable*>(event.get())) {
                out.push_back(std::string("available ") + std::to_string(up->getFlag()));
                nodes.push_back(up->getNode());
            } else if (const auto* down = dynamic_cast<const EvQuorNodeUnavailable*>(event.get())) {
                out.push_back("unavailable");
                nodes.push_back(down->getNode());
            }
        }
        events.published.clear();
        return out;
    }
    void send(zel::events::Event* event)
    {
        events.dispatch(event);
        events.pump();
    }

    peertest::QueueEventService events;
    peertest::FakePeerManager peers;
    ModuleResolver resolver;
    boost::shared_ptr<DirectNodeFactory> factory{new DirectNodeFactory(events)};
    QuorNodeManager manager{&events, &peers, &resolver, factory, getLocalNode()};
    std::vector<boost::shared_ptr<IQuorNode>> nodes;
};

TEST_F(QuorNodeManagerTest, LocalAddressAndGuidAnswerWithTheLocalNode)
{
    EXPECT_EQ(getLocalNode(), manager.getNodeByAddress(loopbackAt(19000)));
    EXPECT_EQ(getLocalNode(), manager.getNodeByGuid(getLocalNode()->getGuid()));
    EXPECT_EQ(getLocalNode(), manager.getNodeByModule(0));
    manager.addNode(loopbackAt(19000));
    events.pump();
    EXPECT_TRUE(factory->made.empty());
    EXPECT_TRUE(peers.added.empty());

    manager.addNodes({loopbackAt(19010), loopbackAt(19010)});
    events.pump();
    EXPECT_EQ(1u, factory->made.size());
    EXPECT_EQ(2u, peers.added.size());
    EXPECT_EQ(nullptr, manager.getNodeByAddress(loopbackAt(19010)));   // not available yet
}

TEST_F(QuorNodeManagerTest, AvailabilityFillsTheTablesAndARestartReKeys)
{
    manager.addNode(loopbackAt(19010));
    events.pump();
    auto peer = std::make_shared<FakePeer>(loopbackAt(19010));
    peer->guid = guidOf(1);

    send(new EvPeerUnavailable(peer));   // unknown -> unavailable: no report
    EXPECT_TRUE(published().empty());
    send(new EvPeerAvailable(peer, true));
    send(new EvPeerAvailable(peer, true));   // repeated: nothing more
    EXPECT_EQ((std::vector<std::string>{"available 1"}), published());
    const boost::shared_ptr<IQuorNode> proxy = manager.getNodeByGuid(guidOf(1));
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy, manager.getNodeByAddress(loopbackAt(19010)));
    EXPECT_EQ(proxy, manager.getNodeByModule(10));
    EXPECT_EQ(proxy, nodes.back());
    EXPECT_NE(nullptr, dynamic_cast<QuorNodeProxy*>(proxy.get()));

    send(new EvPeerUnavailable(peer));
    EXPECT_EQ((std::vector<std::string>{"unavailable"}), published());
    EXPECT_EQ(proxy, nodes.back());
    EXPECT_EQ(proxy, manager.getNodeByGuid(guidOf(1)));

    peer->guid = guidOf(2);   // the remote program restarted
    send(new EvPeerAvailable(peer, true));
    EXPECT_EQ((std::vector<std::string>{"available 1"}), published());
    EXPECT_EQ(nullptr, manager.getNodeByGuid(guidOf(1)));
    EXPECT_EQ(proxy, manager.getNodeByGuid(guidOf(2)));
    EXPECT_EQ(proxy, manager.getNodeByAddress(loopbackAt(19010)));

    // Events about other addresses leave the node alone.
    send(new EvPeerUnavailable(std::make_shared<FakePeer>(loopbackAt(19011))));
    EXPECT_EQ(proxy, manager.getNodeByGuid(guidOf(2)));
}

TEST_F(QuorNodeManagerTest, APeerOfAnUnknownAddressMakesANodeWithoutAddingAPeer)
{
    auto peer = std::make_shared<FakePeer>(loopbackAt(19020));
    peer->guid = guidOf(7);
    send(new EvPeerAvailable(peer, true));
    EXPECT_EQ(1u, factory->made.size());
    EXPECT_TRUE(peers.added.empty());
    EXPECT_EQ((std::vector<std::string>{"available 1"}), published());
    EXPECT_TRUE(manager.getNodeByGuid(guidOf(7)));
}

TEST_F(QuorNodeManagerTest, EveryNodeOfTheContextHearsItsPeerWhicheverNodeHeardFirst)
{
    manager.addNodes({loopbackAt(19010), loopbackAt(19011)});
    events.pump();
    auto first = std::make_shared<FakePeer>(loopbackAt(19010));
    first->guid = guidOf(4);
    auto second = std::make_shared<FakePeer>(loopbackAt(19011));
    second->guid = guidOf(3);
    // The context offers a class no longer to a handler that declined it.
    send(new EvPeerAvailable(second, true));
    send(new EvPeerAvailable(first, true));
    send(new EvPeerUnavailable(second));
    send(new EvPeerUnavailable(first));
    EXPECT_EQ((std::vector<std::string>{"available 1", "available 1", "unavailable", "unavailable"}), published());
    EXPECT_EQ(manager.getNodeByAddress(loopbackAt(19010)), manager.getNodeByGuid(guidOf(4)));
}

TEST(InternalQuorNodeBuilderTest, NeedsTheEventRegistry)
{
    InternalQuorNodeBuilder builder;
    EXPECT_THROW(builder.create(loopbackAt(19010)), zel::util::NoSuchPropertyException);
    EXPECT_EQ(loopbackAt(19010)->toString(), builder.get<AddressPtr>("RemoteAddress")->toString());
}

} // namespace
