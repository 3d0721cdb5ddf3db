// zel::events::detail::LocalEventDispatcherProxy: names one dispatcher of
// the node that made it, by that node's NetGuid and the dispatcher's
// interface id (IEventDispatcherProxyFactory).
//
// Made by the factory, it holds the dispatcher and passes events straight
// on, on the caller's thread. Written into an archive and read back (on any
// node, its home node too), it has no dispatcher but the home node's
// address, found through the node manager from the NetGuid, and sends each
// event home: it wraps the event in a DistributedDispatchEvent for that
// address and interface id and hands it to the process-wide distributed
// dispatcher.
//
// The distributed dispatcher and the node manager are process-wide and set
// at start-up (configure, from SystemEventDispatcherProxyFactory::initialize)
// before any proxy is made or read. Making a proxy before throws
// IllegalStateException, reading one SerializationException, with the text
// of the first one missing: "Distributed dispatcher is not set", "Quor node
// manager is not set". Reading a NetGuid that the node manager does not
// know throws SerializationException "Remote node not found".
//
// Serialized through a pointer to IEventDispatcher (export key
// "{70e6d8a6-f8da-4851-a96a-7784a29efcb1}", class version 0) as the 16
// NetGuid bytes (no length) and the interface id (4 bytes).
#ifndef ZELGENERAL_EVENT_DETAIL_LOCALEVENTDISPATCHERPROXY_H
#define ZELGENERAL_EVENT_DETAIL_LOCALEVENTDISPATCHERPROXY_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/quornet/node/QuorNodeFwd.h"
#include "ZelGeneral/quornet/service/Address.h"
#include "ZelGeneral/quornet/service/NetGuid.h"

namespace zel::events::detail {

class LocalEventDispatcherProxy : public IEventDispatcher {
public:
    static void configure(IEventDispatcher* distributedDispatcher,
                          zel::quornet::node::IQuorNodeManager* nodeManager);

    LocalEventDispatcherProxy(const zel::quornet::service::NetGuid& nodeGuid, std::int32_t interfaceId,
                              IEventDispatcher* target);
    ~LocalEventDispatcherProxy() override;

    // To the dispatcher when the proxy has one, else home through the
    // distributed dispatcher; IllegalStateException "No valid remote
    // address" for a proxy that has neither (never read).
    void dispatch(const boost::intrusive_ptr<Event>& event) override;

    const zel::quornet::service::NetGuid& getNodeGuid() const { return m_nodeGuid; }
    std::int32_t getInterfaceId() const { return m_interfaceId; }
    IEventDispatcher* getTarget() const { return m_target; }
    const zel::quornet::service::AddressPtr& getRemoteAddress() const { return m_remoteAddress; }

    void save(zel::serialization::IOutputArchive& ar, const unsigned int version) const;
    void load(zel::serialization::IInputArchive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend class boost::serialization::access;

    // For reading: nil NetGuid, id 0, neither target nor address.
    LocalEventDispatcherProxy();

    zel::quornet::service::NetGuid m_nodeGuid;
    std::int32_t m_interfaceId;
    IEventDispatcher* m_target;
    zel::quornet::service::AddressPtr m_remoteAddress;
};

} // namespace zel::events::detail

BOOST_CLASS_EXPORT_KEY2(zel::events::detail::LocalEventDispatcherProxy, "{70e6d8a6-f8da-4851-a96a-7784a29efcb1}")

#endif
