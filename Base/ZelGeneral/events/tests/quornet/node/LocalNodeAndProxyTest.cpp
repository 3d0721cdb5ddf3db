// The local node and the node proxy: the settings of the local node, the
// proxy's 16-byte form and how reading binds it.
#include <boost/serialization/shared_ptr.hpp>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/SerializationException.h"
#include "ZelGeneral/eventnet/LocalQuorNode.h"
#include "ZelGeneral/quornet/node/detail/QuorNodeProxy.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"
#include "event/ArchiveBytes.h"

namespace {

using namespace zel::quornet::node;
using zel::quornet::node::detail::QuorNodeProxy;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::EndPointIp4;
using zel::quornet::service::NetGuid;

class GuidManager : public IQuorNodeManager {
public:
    void addNode(const AddressPtr&) override {}
    void addNodes(const std::vector<AddressPtr>&) override {}
    boost::shared_ptr<IQuorNode> getNodeByModule(std::int32_t) const override { return nullptr; }
    boost::shared_ptr<IQuorNode> getNodeByAddress(const AddressPtr&) const override { return nullptr; }
    boost::shared_ptr<IQuorNode> getNodeByGuid(const NetGuid& guid) const override
    {
        return guid == getLocalNode()->getGuid() ? getLocalNode() : nullptr;
    }
};

std::string messageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

TEST(LocalQuorNodeTest, SettingsAreNeededAndReplaced)
{
    const boost::shared_ptr<IQuorNode>& node = getLocalNode();
    EXPECT_EQ(node.get(), getLocalNode().get());
    EXPECT_EQ(zel::quornet::service::getLocalNodeGuid(), node->getGuid());
    EXPECT_EQ(-1, node->getNodeId());
    EXPECT_NE(std::string::npos, messageOf([&] { node->getAddress(); }).find("Local host address is not set"));
    EXPECT_NE(std::string::npos, messageOf([&] { node->getDispatcher(); }).find("Event registry is not set"));

    AddressPtr first(new EndPointIp4(127, 0, 0, 1, 19000));
    initializeLocalNode(nullptr, first);
    EXPECT_EQ(first.get(), node->getAddress().get());
    AddressPtr second(new EndPointIp4(127, 0, 0, 1, 19010));
    initializeLocalNode(nullptr, second);
    EXPECT_EQ(second.get(), node->getAddress().get());
}

TEST(QuorNodeProxyTest, TravelsAsTheGuidAndBindsToTheKnownNode)
{
    EXPECT_THROW(QuorNodeProxy::createProxy(nullptr), zel::assert::AssertNotNullFailure);
    const boost::shared_ptr<IQuorNode> written = getLocalNode();
    const std::string data = eventtest::write([&](zel::serialization::IOutputArchive& ar) { ar << written; });
    const NetGuid& guid = written->getGuid();
    ASSERT_GE(data.size(), 16u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(guid.data), 16), data.substr(data.size() - 16));

    boost::shared_ptr<IQuorNode> read;
    EXPECT_NE(std::string::npos,
              messageOf([&] { eventtest::read(data, [&](zel::serialization::IInputArchive& ar) { ar >> read; }); })
                  .find("System node manager not set."));

    GuidManager manager;
    QuorNodeProxy::setSystemNodeManager(&manager);
    eventtest::read(data, [&](zel::serialization::IInputArchive& ar) { ar >> read; });
    ASSERT_TRUE(read);
    EXPECT_EQ(guid, read->getGuid());
    EXPECT_EQ(getLocalNode(), dynamic_cast<QuorNodeProxy&>(*read).getRealNode());

    std::string unknown = data;
    unknown[unknown.size() - 1] = static_cast<char>(unknown[unknown.size() - 1] ^ 0x55);
    EXPECT_NE(std::string::npos,
              messageOf([&] { eventtest::read(unknown, [&](zel::serialization::IInputArchive& ar) { ar >> read; }); })
                  .find("No matching guid"));
    QuorNodeProxy::setSystemNodeManager(nullptr);
}

} // namespace
