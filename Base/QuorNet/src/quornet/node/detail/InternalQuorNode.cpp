#include "QuorNet/quornet/node/detail/InternalQuorNode.h"

#include <mutex>
#include <set>

#include <boost/mpl/vector.hpp>
#include <boost/uuid/nil_generator.hpp>

#include "HookState.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/QuorNodeEvent.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace zel::quornet::node::detail {

using zel::fsm::IFsm;
using zel::quornet::peer::EvPeerAvailable;
using zel::quornet::peer::EvPeerUnavailable;
using zel::quornet::peer::PeerEvent;
using zel::quornet::service::NetGuid;

namespace {

const char* const kDataSource = "Base/QuorNet/Source/quornet/node/detail/QuorNodeFsmData";

// Every guid a node has shown, kept for the process: a node hands out a
// reference to its guid while its peer may take a new one.
const NetGuid& interned(const NetGuid& guid)
{
    static std::mutex* const mutex = new std::mutex();
    static std::set<NetGuid>* const guids = new std::set<NetGuid>();
    std::lock_guard<std::mutex> lock(*mutex);
    return *guids->insert(guid).first;
}

class TPeerAvailable : public zel::fsm::ExternalTransition<EvPeerAvailable> {
public:
    TPeerAvailable(zel::fsm::IState* pTarget, IFsm* pFsm, IQuorNodeFsmActions& actions)
        : ExternalTransition("TPeerAvailable", pTarget, pFsm), m_actions(actions)
    {
    }

protected:
    void action(const EvPeerAvailable& event) override { m_actions.nodeAvailable(event.isGuidChanged()); }

private:
    IQuorNodeFsmActions& m_actions;
};

} // namespace

QuorNodeFsmData::QuorNodeFsmData(zel::events::IEventService* pEventService,
                                 const zel::quornet::service::AddressPtr& spAddress)
    : m_eventService(pEventService),
      m_address(spAddress),
      m_available(false),
      m_subscription(new zel::events::MultiEventSubscription<boost::mpl::vector<EvPeerAvailable, EvPeerUnavailable>>()),
      m_fsm(nullptr),
      m_attached(false)
{
    zel::assert::assertNotNull(pEventService, "pEventService", kDataSource, __LINE__);
    zel::assert::assertNotNull(spAddress.get(), "spAddress", kDataSource, __LINE__);
}

QuorNodeFsmData::~QuorNodeFsmData()
{
    if (!m_attached) {
        return;
    }
    m_eventService->unsubscribe(m_subscription);
    m_eventService->removeEventHandler(this);
}

void QuorNodeFsmData::setFsm(zel::events::IEventDispatcher* pFsm)
{
    zel::assert::assertNotNull(pFsm, "pFsm", kDataSource, __LINE__);
    m_fsm = pFsm;
}

void QuorNodeFsmData::attachNode(const boost::shared_ptr<IQuorNode>& node)
{
    m_attached = true;
    m_eventService->addEventHandler(this);
    m_eventService->subscribe(m_subscription);
    m_node = node;
}

std::shared_ptr<zel::quornet::peer::IPeer> QuorNodeFsmData::getPeer() const
{
    return std::atomic_load(&m_peer);
}

void QuorNodeFsmData::nodeAvailable(bool guidChanged)
{
    m_available = true;
    m_eventService->dispatch(new EvQuorNodeAvailable(m_node, guidChanged ? 1 : 0));
}

void QuorNodeFsmData::nodeUnavailable()
{
    m_available = false;
    m_eventService->dispatch(new EvQuorNodeUnavailable(m_node));
}

bool QuorNodeFsmData::handle(const zel::events::Event& event)
{
    const auto* peerEvent = dynamic_cast<const PeerEvent*>(&event);
    if (peerEvent == nullptr) {
        return false;
    }
    // The events of the other nodes' peers are offered here too; answering
    // true for them keeps the class offered to this node.
    const std::shared_ptr<zel::quornet::peer::IPeer> peer = peerEvent->getPeer();
    if (!peer || !peer->getAddress() || !(*peer->getAddress() == *m_address)) {
        return true;
    }
    if (!getPeer()) {
        std::atomic_store(&m_peer, peer);
    }
    zel::assert::assertNotNull(m_fsm, "getFsm()", kDataSource, __LINE__);
    m_fsm->dispatch(event.clone());
    return true;
}

QuorNodeFsm::QuorNodeFsm(const boost::shared_ptr<QuorNodeFsmData>& spData) : Fsm("QuorNodeFsm"), m_data(spData)
{
    zel::assert::assertNotNull(spData.get(), "spData", "Base/QuorNet/Source/quornet/node/detail/QuorNodeFsm",
                               __LINE__);
    m_data->setFsm(this);
    IFsm* self = this;
    auto* sTop = addElement(new zel::fsm::State<IFsm>("STop", self));
    auto* sUnknown = addElement(new zel::fsm::State<IFsm>("SPeerUnknown", self));
    auto* sUnavailable = addElement(new zel::fsm::State<IFsm>("SNodeUnavailable", self));
    IQuorNodeFsmActions& actions = *m_data;
    auto* sAvailable =
        addElement(new HookState("SNodeAvailable", self, nullptr, [&actions] { actions.nodeUnavailable(); }));
    sTop->addSubState(sUnknown);
    sTop->addSubState(sAvailable);
    sTop->addSubState(sUnavailable);
    sTop->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(sUnknown, self)));
    sUnknown->addTransition(
        addElement(new zel::fsm::ExternalTransition<EvPeerUnavailable>("TPeerUnavailable", sUnavailable, self)));
    sUnknown->addTransition(addElement(new TPeerAvailable(sAvailable, self, *m_data)));
    sUnavailable->addTransition(addElement(new TPeerAvailable(sAvailable, self, *m_data)));
    sAvailable->addTransition(
        addElement(new zel::fsm::ExternalTransition<EvPeerUnavailable>("TPeerUnavailable", sUnavailable, self)));
    setTopState(sTop);
    initialize();
}

InternalQuorNode::InternalQuorNode(zel::events::IEventDispatcher* pRemoteDispatcher,
                                   const zel::quornet::service::AddressPtr& spAddress,
                                   const boost::shared_ptr<QuorNodeFsmData>& spData,
                                   const boost::shared_ptr<QuorNodeFsm>& spFsm)
    : m_remoteDispatcher(pRemoteDispatcher), m_address(spAddress), m_data(spData), m_fsm(spFsm)
{
    const char* const source = "Base/QuorNet/Source/quornet/node/detail/InternalQuorNode";
    zel::assert::assertNotNull(pRemoteDispatcher, "pRemoteDispatcher", source, __LINE__);
    zel::assert::assertNotNull(spAddress.get(), "spAddress", source, __LINE__);
    zel::assert::assertNotNull(spData.get(), "spData", source, __LINE__);
    zel::assert::assertNotNull(spFsm.get(), "spFsm", source, __LINE__);
    m_data->attachNode(boost::shared_ptr<IQuorNode>(this, [](IQuorNode*) {}));
}

const NetGuid& InternalQuorNode::getGuid() const
{
    const std::shared_ptr<zel::quornet::peer::IPeer> peer = m_data->getPeer();
    return interned(peer ? peer->getGuid() : boost::uuids::nil_uuid());
}

} // namespace zel::quornet::node::detail
