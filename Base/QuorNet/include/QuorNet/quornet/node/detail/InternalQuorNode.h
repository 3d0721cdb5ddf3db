// The node of a remote program instance and its state machine, on the node
// manager's context.
//
// QuorNodeFsmData follows the peer of the node's address through the peer
// events (handled and subscribed on the event service; events of other
// addresses are ignored; the first matching peer is kept) and reports the
// node with EvQuorNodeAvailable (the peer event's guidChanged) and
// EvQuorNodeUnavailable, dispatched to the event service.
//
// QuorNodeFsm:
//   STop
//     SPeerUnknown     (initial) EvPeerUnavailable -> SNodeUnavailable
//                                EvPeerAvailable   -> SNodeAvailable, nodeAvailable
//     SNodeAvailable   (exit: nodeUnavailable) EvPeerUnavailable -> SNodeUnavailable
//     SNodeUnavailable EvPeerAvailable -> SNodeAvailable, nodeAvailable
//
// InternalQuorNode: address, remote dispatcher, and the guid of its peer's
// current session (safe from any thread). Required parts throw
// AssertNotNullFailure naming them.
#ifndef QUORNET_QUORNET_NODE_DETAIL_INTERNALQUORNODE_H
#define QUORNET_QUORNET_NODE_DETAIL_INTERNALQUORNODE_H

#include <atomic>
#include <memory>

#include <boost/shared_ptr.hpp>

#include "QuorNet/quornet/peer/IPeer.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/IEventSubscription.h"
#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/util/NoLock.h"

namespace zel {
namespace events {
class IEventService;
}
namespace quornet::node::detail {

class IQuorNodeFsmActions {
public:
    virtual void nodeAvailable(bool guidChanged) = 0;
    virtual void nodeUnavailable() = 0;
    virtual ~IQuorNodeFsmActions() = default;
};

class QuorNodeFsmData : public IQuorNodeFsmActions, public zel::events::IEventHandler {
public:
    QuorNodeFsmData(zel::events::IEventService* pEventService, const zel::quornet::service::AddressPtr& spAddress);
    ~QuorNodeFsmData() override;
    QuorNodeFsmData(const QuorNodeFsmData&) = delete;
    QuorNodeFsmData& operator=(const QuorNodeFsmData&) = delete;

    void setFsm(zel::events::IEventDispatcher* pFsm);
    // Registers with the event service and keeps the (not owned) node.
    void attachNode(const boost::shared_ptr<IQuorNode>& node);
    bool isAvailable() const { return m_available; }
    // The peer of the first matching peer event; empty before.
    std::shared_ptr<zel::quornet::peer::IPeer> getPeer() const;

    void nodeAvailable(bool guidChanged) override;
    void nodeUnavailable() override;
    bool handle(const zel::events::Event& event) override;

private:
    zel::events::IEventService* m_eventService;
    zel::quornet::service::AddressPtr m_address;
    std::shared_ptr<zel::quornet::peer::IPeer> m_peer;   // atomic_load / atomic_store
    boost::shared_ptr<IQuorNode> m_node;
    std::atomic<bool> m_available;
    boost::shared_ptr<zel::events::IEventSubscription> m_subscription;
    zel::events::IEventDispatcher* m_fsm;
    bool m_attached;
};

class QuorNodeFsm : public zel::fsm::Fsm<zel::fsm::IFsm, zel::thread::NoLock> {
public:
    explicit QuorNodeFsm(const boost::shared_ptr<QuorNodeFsmData>& spData);

private:
    boost::shared_ptr<QuorNodeFsmData> m_data;
};

class InternalQuorNode : public IQuorNode {
public:
    InternalQuorNode(zel::events::IEventDispatcher* pRemoteDispatcher,
                     const zel::quornet::service::AddressPtr& spAddress,
                     const boost::shared_ptr<QuorNodeFsmData>& spData, const boost::shared_ptr<QuorNodeFsm>& spFsm);

    zel::quornet::service::AddressPtr getAddress() const override { return m_address; }
    // The nil guid while the peer is unknown.
    const zel::quornet::service::NetGuid& getGuid() const override;
    std::int32_t getNodeId() const override { return -1; }
    zel::events::IEventDispatcher* getDispatcher() const override { return m_remoteDispatcher; }

    const boost::shared_ptr<QuorNodeFsmData>& getData() const { return m_data; }

private:
    zel::events::IEventDispatcher* m_remoteDispatcher;
    zel::quornet::service::AddressPtr m_address;
    boost::shared_ptr<QuorNodeFsmData> m_data;
    boost::shared_ptr<QuorNodeFsm> m_fsm;
};

// Makes the internal node of an address.
class IQuorNodeFactory {
public:
    virtual boost::shared_ptr<InternalQuorNode> create(const zel::quornet::service::AddressPtr& address) = 0;
    virtual ~IQuorNodeFactory() = default;
};

} // namespace quornet::node::detail
} // namespace zel

#endif
