/*
 * Turns messages into events for a context: deliver and messageNotHandled wrap their arguments and
 * hand the event to m_dispatcher. An end point can itself be serialized with its dispatcher and
 * node. An end point read back therefore holds other pointers than the one written, and
 * addressesSameContext has to compare identities, first of the node and then of the dispatcher,
 * instead of relying on addresses.
 */
#include "ZelGeneral/activecxt/ACMessageEndPoint.h"

#include <boost/serialization/void_cast.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/SerializationException.h"
#include "ZelBasic/serialization/ResetHelper.h"
#include "ZelGeneral/activecxt/ACEventServiceProxy.h"
#include "ZelGeneral/activecxt/MessageEvents.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::activecxt::detail::ACMessageEndPoint)

namespace zel::activecxt::detail {

using namespace zel::messaging;

// The dispatcher is kept as a plain pointer and must outlive the end point. The node may be null;
// sameNode allows for that.
ACMessageEndPoint::ACMessageEndPoint(zel::events::IEventDispatcher* dispatcher,
                                     const boost::shared_ptr<zel::quornet::node::IQuorNode>& node)
    : m_dispatcher(dispatcher), m_node(node)
{
    zel::assert::assertNotNull(dispatcher, "dispatcher", __FILE__, __LINE__);
}

void ACMessageEndPoint::deliver(const std::shared_ptr<IMessage>& message, const std::shared_ptr<MessageInfo>& info,
                                const std::shared_ptr<IMessageEndPoint>& sender)
{
    // Message and info are required, and the message is dereferenced below for its QoS. The sender
    // is passed on unchecked.
    zel::assert::assertNotNull(message.get(), "message", __FILE__, __LINE__);
    zel::assert::assertNotNull(info.get(), "info", __FILE__, __LINE__);
    const boost::intrusive_ptr<zel::events::Event> event(new MessageCarrierEvent(sender, message, info));
    // Set before dispatch, because the event may be handled on another thread as soon as the
    // dispatcher has it.
    event->getMetaData().set<zel::events::QosEntry>(zel::events::QosKey, message->getQos());
    m_dispatcher->dispatch(event);
}

void ACMessageEndPoint::messageNotHandled(const std::shared_ptr<MessageInfo>& info,
                                          const std::shared_ptr<IMessageEndPoint>& receiver)
{
    m_dispatcher->dispatch(boost::intrusive_ptr<zel::events::Event>(new MessageNotHandledEvent(info, receiver)));
}

namespace {

bool sameNode(const boost::shared_ptr<zel::quornet::node::IQuorNode>& one,
              const boost::shared_ptr<zel::quornet::node::IQuorNode>& other)
{
    // Two missing nodes count as the same and one missing node as different, so neither pointer is
    // dereferenced when null. Present nodes are compared by GUID, since a deserialized node is a
    // separate object.
    if (!one || !other) {
        return !one && !other;
    }
    return one->getGuid() == other->getGuid();
}

// The name under which the network knows the dispatcher; null for a
// dispatcher it does not know.
const zel::events::detail::LocalEventDispatcherProxy* networkName(const zel::events::IEventDispatcher* dispatcher)
{
    // The cast gives null for a null dispatcher as well as for one of another type.
    const auto* proxy = dynamic_cast<const ACEventServiceProxy*>(dispatcher);
    return proxy != nullptr ? proxy->getNetworkName() : nullptr;
}

} // namespace

bool ACMessageEndPoint::addressesSameContext(const IMessageEndPoint& other) const
{
    if (&other == this) {
        return true;
    }
    const auto* that = dynamic_cast<const ACMessageEndPoint*>(&other);
    if (that == nullptr || !sameNode(m_node, that->m_node)) {
        return false;
    }
    // Enough by itself, and the only way to match for dispatchers without a network name.
    if (m_dispatcher == that->m_dispatcher) {
        return true;
    }
    // Example: an end point is saved and read back in the same process. The two m_dispatcher
    // pointers differ, but both names carry the same node GUID and interface id, so the result is
    // true. Two null names do not count as equal.
    const zel::events::detail::LocalEventDispatcherProxy* mine = networkName(m_dispatcher);
    const zel::events::detail::LocalEventDispatcherProxy* theirs = networkName(that->m_dispatcher);
    return mine != nullptr && theirs != nullptr && mine->getNodeGuid() == theirs->getNodeGuid() &&
           mine->getInterfaceId() == theirs->getInterfaceId();
}

void ACMessageEndPoint::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    boost::serialization::void_cast_register<ACMessageEndPoint, IMessageEndPoint>();
    // load must read in this same order, dispatcher first and node second.
    ar << m_dispatcher;
    ar << m_node;
}

void ACMessageEndPoint::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    boost::serialization::void_cast_register<ACMessageEndPoint, IMessageEndPoint>();
    ar >> m_dispatcher;
    // The dispatcher arrives as a plain pointer; the helper ties it to m_readDispatcher before
    // anything else is read.
    zel::serialization::ResetHelper<zel::events::IEventDispatcher> owner(m_readDispatcher, m_dispatcher);
    ar.reset(owner);
    ar >> m_node;
    // deliver and messageNotHandled call the dispatcher without a test, so an end point lacking
    // one must not leave load.
    if (m_dispatcher == nullptr) {
        throw zel::exception::SerializationException(__FILE__, __LINE__, "Message end point without dispatcher");
    }
}

} // namespace zel::activecxt::detail
