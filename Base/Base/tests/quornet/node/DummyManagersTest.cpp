// The managers of a program whose network is off.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Base/quornet/node/DummyQuorNodeManager.h"
#include "Base/quornet/peer/DummyPeerManager.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"

namespace {

using zel::quornet::service::AddressPtr;
using zel::quornet::service::EndPointIp4;

TEST(DummyManagersTest, NodeManagerRefusesEverythingPeerManagerFindsNothing)
{
    zel::quornet::node::DummyQuorNodeManager nodes;
    const AddressPtr address(new EndPointIp4(127, 0, 0, 1, 19000));
    const std::function<void()> calls[] = {
        [&] { nodes.addNode(address); },
        [&] { nodes.addNodes({address}); },
        [&] { nodes.getNodeByModule(1); },
        [&] { nodes.getNodeByAddress(address); },
        [&] { nodes.getNodeByGuid(zel::quornet::service::NetGuid()); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const zel::exception::NotSupportedOperationException& e) {
            EXPECT_NE(std::string::npos,
                      std::string(e.what()).find("DummyQuorNodeManager does does not support this operation"));
        }
    }

    zel::quornet::peer::DummyPeerManager peers;
    peers.addPeer(address);
    peers.addPeers({address});
    EXPECT_EQ(nullptr, peers.getPeerByAddress(address));
    EXPECT_EQ(nullptr, peers.getPeerByGuid(zel::quornet::service::NetGuid()));
    EXPECT_EQ(0u, peers.getPeerCount());
    EXPECT_EQ(0u, peers.getAvailablePeerCount());
}

} // namespace
