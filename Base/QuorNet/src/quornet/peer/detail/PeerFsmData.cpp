#include "QuorNet/quornet/peer/detail/PeerFsmData.h"

#include <boost/uuid/nil_generator.hpp>

#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/peer/detail/PeerFsmEvents.h"
#include "QuorNet/quornet/service/detail/TargetedEvent.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/activecxt/IEventService.h"

namespace zel::quornet::peer::detail {

using zel::quornet::service::IServicePeer;

namespace {

const char* const kPeerFsmDataSource = "Base/QuorNet/Source/quornet/peer/detail/PeerFsmData";

// A report of the network service, moved onto the event service's thread.
struct ServicePeerReport {
    std::shared_ptr<IServicePeer> servicePeer;
    bool connected;
};
using EvServicePeerReport = zel::quornet::service::detail::TargetedEvent<PeerFsmData, ServicePeerReport>;

} // namespace

PeerFsmData::PeerFsmData(zel::events::IEventService* pEventService,
                         const zel::quornet::service::AddressPtr& spAddress,
                         zel::quornet::service::IQuorNetService* pQuorNetService,
                         const std::shared_ptr<IPacketReceiverManager>& spPacketReceiverManager,
                         const std::shared_ptr<IChannelManager>& spChannelManager,
                         const std::shared_ptr<ISessionManagerFactory>& spSessionManagerFactory)
    : m_eventService(pEventService),
      m_address(spAddress),
      m_quorNetService(pQuorNetService),
      m_packetReceiverManager(spPacketReceiverManager),
      m_channelManager(spChannelManager),
      m_sessionManagerFactory(spSessionManagerFactory),
      m_sessionInfo(new SessionInfo()),
      m_guidChanged(true),
      m_reconnectable(false),
      m_available(false),
      m_fsm(nullptr),
      m_started(false)
{
    zel::assert::assertNotNull(pEventService, "pEventService", kPeerFsmDataSource, __LINE__);
    zel::assert::assertNotNull(spAddress.get(), "spAddress", kPeerFsmDataSource, __LINE__);
    zel::assert::assertNotNull(pQuorNetService, "pQuorNetService", kPeerFsmDataSource, __LINE__);
    zel::assert::assertNotNull(spPacketReceiverManager.get(), "spPacketReceiverManager", kPeerFsmDataSource, __LINE__);
    zel::assert::assertNotNull(spChannelManager.get(), "spChannelManager", kPeerFsmDataSource, __LINE__);
    zel::assert::assertNotNull(spSessionManagerFactory.get(), "spSessionManagerFactory", kPeerFsmDataSource, __LINE__);
}

PeerFsmData::~PeerFsmData()
{
    if (!m_started) {
        return;
    }
    m_eventService->removeEventHandler(this);
    m_quorNetService->removeNetListener(this);
    if (m_sessionManager) {
        m_sessionManager->removeListener(this);
    }
}

void PeerFsmData::setFsm(zel::events::IEventDispatcher* pFsm)
{
    zel::assert::assertNotNull(pFsm, "pFsm", kPeerFsmDataSource, __LINE__);
    m_fsm = pFsm;
}

zel::events::IEventDispatcher& PeerFsmData::fsm() const
{
    zel::assert::assertNotNull(m_fsm, "getFsm()", kPeerFsmDataSource, __LINE__);
    return *m_fsm;
}

void PeerFsmData::start(const std::shared_ptr<IPeer>& peer)
{
    m_peer = peer;
    m_started = true;
    m_eventService->addEventHandler(this);
    m_quorNetService->addNetListener(this);
}

zel::quornet::service::NetGuid PeerFsmData::getGuid() const
{
    return boost::atomic_load(&m_sessionInfo)->guid;
}

void PeerFsmData::requestConnection()
{
    m_quorNetService->requestConnection(m_address);
}

void PeerFsmData::setServicePeer(const std::shared_ptr<IServicePeer>& servicePeer)
{
    m_channelManager->setServicePeer(servicePeer);
    m_packetReceiverManager->setServicePeer(servicePeer);
    if (m_sessionManager) {
        m_sessionManager->removeListener(this);
    }
    m_sessionManager = m_sessionManagerFactory->create(m_peer);
    m_sessionManager->addListener(this);
}

void PeerFsmData::connectSession()
{
    m_sessionManager->connect();
}

void PeerFsmData::resetSession()
{
    m_sessionManager->reset();
}

void PeerFsmData::setSessionInfo(const SessionInfoPtr& info)
{
    const SessionInfoPtr old = boost::atomic_load(&m_sessionInfo);
    m_guidChanged = info->guid != old->guid;
    boost::atomic_store(&m_sessionInfo, info);
}

void PeerFsmData::peerAvailable()
{
    printHook("PeerFsmData: peer available %s", m_address->toString().c_str());
    m_available = true;
    m_eventService->dispatch(new EvPeerAvailable(m_peer, m_guidChanged));
}

void PeerFsmData::peerUnavailable()
{
    printHook("PeerFsmData: peer unavailable %s", m_address->toString().c_str());
    m_available = false;
    m_eventService->dispatch(new EvPeerUnavailable(m_peer));
}

bool PeerFsmData::handle(const zel::events::Event& event)
{
    if (const auto* report = dynamic_cast<const EvServicePeerReport*>(&event)) {
        // Every peer of the context answers true for the class, so that the
        // context keeps offering the reports of the other peers to it.
        if (report->getTarget() == this) {
            onReport(report->getValue().servicePeer, report->getValue().connected);
        }
        return true;
    }
    if (dynamic_cast<const EvConnectTimeout*>(&event) != nullptr) {
        fsm().dispatch(event.clone());
        return true;
    }
    return false;
}

void PeerFsmData::onSessionEstablished(const SessionInfoPtr& info)
{
    fsm().dispatch(new EvSessionEstablished(info));
}

void PeerFsmData::onSessionTerminated()
{
    fsm().dispatch(new EvSessionTerminated());
}

void PeerFsmData::peerConnected(const std::shared_ptr<IServicePeer>& peer)
{
    report(peer, true);
}

void PeerFsmData::peerDisconnected(const std::shared_ptr<IServicePeer>& peer)
{
    report(peer, false);
}

void PeerFsmData::serviceError(int /*result*/) {}

void PeerFsmData::packetListenerRemoved(zel::quornet::service::IPacketListener* /*listener*/) {}

void PeerFsmData::report(const std::shared_ptr<IServicePeer>& servicePeer, bool connected)
{
    if (m_eventService->isOwnThread()) {
        onReport(servicePeer, connected);
    } else {
        m_eventService->dispatch(new EvServicePeerReport(this, ServicePeerReport{servicePeer, connected}));
    }
}

void PeerFsmData::onReport(const std::shared_ptr<IServicePeer>& servicePeer, bool connected)
{
    const zel::quornet::service::AddressPtr address = servicePeer ? servicePeer->getRemoteAddress() : nullptr;
    if (!address || !(*address == *m_address)) {
        return;
    }
    if (connected) {
        fsm().dispatch(new EvPeerConnected(servicePeer));
    } else {
        fsm().dispatch(new EvPeerDisconnected(servicePeer));
    }
}

} // namespace zel::quornet::peer::detail
