// zel::activecxt::detail::ACMessageEndPoint: the message end point of an
// active context: it delivers by dispatching events to the context's event
// dispatcher, so messages are handled on the context's thread, and it names
// the node it lives on (the local node for the contexts' own end points).
// The message's quality of service travels in the carrier event's metadata
// (QosEntry under QosKey).
//
// Two end points address the same context when they name the same node (by
// its guid, or both none) and either share their dispatcher or their
// dispatchers are event service proxies that the network knows under the
// same node and interface id (ACEventServiceProxy::getNetworkName): the
// context's own end point and every copy of it read back, on any node,
// address the same context.
//
// The end point travels in messages and events (export key
// "{A219E6C8-B350-48bb-B92B-2455B1D24E6E}", written through
// IMessageEndPoint): the dispatcher as a tracked polymorphic pointer (the
// context's event service proxy), then the node as a shared pointer. An end
// point read back shares the ownership of the dispatcher it was read with
// with every other pointer of the archive to that object (through the
// archive's shared-pointer bookkeeping, so an object read twice is freed
// once); one made with a dispatcher does not own it.
#ifndef ZELGENERAL_ACTIVECXT_ACMESSAGEENDPOINT_H
#define ZELGENERAL_ACTIVECXT_ACMESSAGEENDPOINT_H

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"

namespace zel::activecxt::detail {

class ACMessageEndPoint : public zel::messaging::IMessageEndPoint {
public:
    // The dispatcher is not owned; a null one throws AssertNotNullFailure
    // ("dispatcher").
    explicit ACMessageEndPoint(zel::events::IEventDispatcher* dispatcher,
                               const boost::shared_ptr<zel::quornet::node::IQuorNode>& node =
                                   boost::shared_ptr<zel::quornet::node::IQuorNode>());
    ACMessageEndPoint(const ACMessageEndPoint&) = delete;
    ACMessageEndPoint& operator=(const ACMessageEndPoint&) = delete;

    void deliver(const std::shared_ptr<zel::messaging::IMessage>& message,
                 const std::shared_ptr<zel::messaging::MessageInfo>& info,
                 const std::shared_ptr<zel::messaging::IMessageEndPoint>& sender) override;
    void messageNotHandled(const std::shared_ptr<zel::messaging::MessageInfo>& info,
                           const std::shared_ptr<zel::messaging::IMessageEndPoint>& receiver) override;
    boost::shared_ptr<zel::quornet::node::IQuorNode> getNode() const override { return m_node; }
    bool addressesSameContext(const zel::messaging::IMessageEndPoint& other) const override;

    void save(zel::serialization::IOutputArchive& ar, const unsigned int version) const;
    void load(zel::serialization::IInputArchive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend class boost::serialization::access;

    // For reading from an archive.
    ACMessageEndPoint() = default;

    zel::events::IEventDispatcher* m_dispatcher = nullptr;
    // The dispatcher read back; empty for an end point made with one.
    boost::shared_ptr<zel::events::IEventDispatcher> m_readDispatcher;
    boost::shared_ptr<zel::quornet::node::IQuorNode> m_node;
};

} // namespace zel::activecxt::detail

BOOST_CLASS_EXPORT_KEY2(zel::activecxt::detail::ACMessageEndPoint, "{A219E6C8-B350-48bb-B92B-2455B1D24E6E}")

#endif
