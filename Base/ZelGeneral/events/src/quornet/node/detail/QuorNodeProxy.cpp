#include "ZelGeneral/quornet/node/detail/QuorNodeProxy.h"

#include <atomic>

#include <boost/serialization/base_object.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/SerializationException.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::quornet::node::detail::QuorNodeProxy)

namespace zel::quornet::node::detail {

namespace {

const char* const kQuorNodeProxySource = "Base/ZelGeneral/Source/quornet/node/detail/QuorNodeProxy";

std::atomic<IQuorNodeManager*>& systemNodeManager()
{
    static std::atomic<IQuorNodeManager*> manager{nullptr};
    return manager;
}

} // namespace

QuorNodeProxy* QuorNodeProxy::createProxy(const boost::shared_ptr<IQuorNode>& realNode)
{
    zel::assert::assertNotNull(realNode.get(), "spRealNode", kQuorNodeProxySource, __LINE__);
    return new QuorNodeProxy(realNode);
}

void QuorNodeProxy::setSystemNodeManager(IQuorNodeManager* manager)
{
    systemNodeManager() = manager;
}

void QuorNodeProxy::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    boost::serialization::void_cast_register<QuorNodeProxy, IQuorNode>();
    const zel::quornet::service::NetGuid& guid = m_realNode->getGuid();
    ar.end_preamble();
    ar.save_binary(guid.data, guid.size());
}

void QuorNodeProxy::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    boost::serialization::void_cast_register<QuorNodeProxy, IQuorNode>();
    IQuorNodeManager* manager = systemNodeManager();
    if (manager == nullptr) {
        throw zel::exception::SerializationException(kQuorNodeProxySource, __LINE__, "System node manager not set.");
    }
    zel::quornet::service::NetGuid guid{};
    ar.load_binary(guid.data, guid.size());
    m_realNode = manager->getNodeByGuid(guid);
    if (!m_realNode) {
        throw zel::exception::SerializationException(kQuorNodeProxySource, __LINE__, "No matching guid");
    }
}

} // namespace zel::quornet::node::detail
