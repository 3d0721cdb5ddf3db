#include "Base/quornet/node/DummyQuorNodeManager.h"

#include "ZelBasic/Exceptions.h"

namespace zel::quornet::node {

namespace {

[[noreturn]] void refuse(std::int32_t line)
{
    throw zel::exception::NotSupportedOperationException("Base/Base/Source/quornet/node/DummyQuorNodeManager", line,
                                                         "DummyQuorNodeManager does does not support this operation");
}

} // namespace

void DummyQuorNodeManager::addNode(const zel::quornet::service::AddressPtr& /*address*/)
{
    refuse(__LINE__);
}

void DummyQuorNodeManager::addNodes(const std::vector<zel::quornet::service::AddressPtr>& /*addresses*/)
{
    refuse(__LINE__);
}

boost::shared_ptr<IQuorNode> DummyQuorNodeManager::getNodeByModule(std::int32_t /*moduleNumber*/) const
{
    refuse(__LINE__);
}

boost::shared_ptr<IQuorNode> DummyQuorNodeManager::getNodeByAddress(
    const zel::quornet::service::AddressPtr& /*address*/) const
{
    refuse(__LINE__);
}

boost::shared_ptr<IQuorNode> DummyQuorNodeManager::getNodeByGuid(const zel::quornet::service::NetGuid& /*guid*/) const
{
    refuse(__LINE__);
}

} // namespace zel::quornet::node
