#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"

#include <atomic>

#include <boost/serialization/void_cast.hpp>
#include <boost/uuid/nil_generator.hpp>

#include "ZelBasic/Exceptions.h"
#include "ZelBasic/SerializationException.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/quornet/node/IQuorNodeManager.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::LocalEventDispatcherProxy)

namespace zel::events::detail {

namespace {

const char* const kNoDistributedDispatcher = "Distributed dispatcher is not set";
const char* const kNoNodeManager = "Quor node manager is not set";

std::atomic<IEventDispatcher*> g_localDistributedDispatcher{nullptr};
std::atomic<zel::quornet::node::IQuorNodeManager*> g_nodeManager{nullptr};

// The text of the first process-wide collaborator that is missing; null
// when both are set.
const char* missingCollaborator()
{
    if (g_localDistributedDispatcher.load() == nullptr) {
        return kNoDistributedDispatcher;
    }
    return g_nodeManager.load() == nullptr ? kNoNodeManager : nullptr;
}

} // namespace

void LocalEventDispatcherProxy::configure(IEventDispatcher* distributedDispatcher,
                                          zel::quornet::node::IQuorNodeManager* nodeManager)
{
    g_localDistributedDispatcher.store(distributedDispatcher);
    g_nodeManager.store(nodeManager);
}

LocalEventDispatcherProxy::LocalEventDispatcherProxy(const zel::quornet::service::NetGuid& nodeGuid,
                                                     std::int32_t interfaceId, IEventDispatcher* target)
    : m_nodeGuid(nodeGuid), m_interfaceId(interfaceId), m_target(target)
{
    if (const char* missing = missingCollaborator()) {
        throw zel::exception::IllegalStateException(__FILE__, __LINE__, missing);
    }
}

LocalEventDispatcherProxy::LocalEventDispatcherProxy()
    : m_nodeGuid(boost::uuids::nil_uuid()), m_interfaceId(0), m_target(nullptr)
{
}

LocalEventDispatcherProxy::~LocalEventDispatcherProxy() = default;

void LocalEventDispatcherProxy::dispatch(const boost::intrusive_ptr<Event>& event)
{
    if (m_target != nullptr) {
        m_target->dispatch(event);
        return;
    }
    if (!m_remoteAddress) {
        throw zel::exception::IllegalStateException(__FILE__, __LINE__, "No valid remote address");
    }
    const boost::intrusive_ptr<Event> envelope(new DistributedDispatchEvent(event, m_remoteAddress, m_interfaceId));
    g_localDistributedDispatcher.load()->dispatch(envelope);
}

void LocalEventDispatcherProxy::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    boost::serialization::void_cast_register<LocalEventDispatcherProxy, IEventDispatcher>();
    ar.save_binary(m_nodeGuid.data, sizeof m_nodeGuid.data);
    ar << m_interfaceId;
}

void LocalEventDispatcherProxy::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    boost::serialization::void_cast_register<LocalEventDispatcherProxy, IEventDispatcher>();
    if (const char* missing = missingCollaborator()) {
        throw zel::exception::SerializationException(__FILE__, __LINE__, missing);
    }
    ar.load_binary(m_nodeGuid.data, sizeof m_nodeGuid.data);
    ar >> m_interfaceId;
    const boost::shared_ptr<zel::quornet::node::IQuorNode> node = g_nodeManager.load()->getNodeByGuid(m_nodeGuid);
    if (!node) {
        throw zel::exception::SerializationException(__FILE__, __LINE__, "Remote node not found");
    }
    m_remoteAddress = node->getAddress();
    m_target = nullptr;
}

} // namespace zel::events::detail
