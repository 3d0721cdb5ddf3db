#include "QuorNet/quornet/peer/detail/PeerSessionFsmData.h"

#include <boost/uuid/nil_generator.hpp>

#include "QuorNet/quornet/peer/detail/PeerSessionFsmEvents.h"
#include "QuorNet/quornet/peer/detail/SessionInfoPackets.h"
#include "QuorNet/quornet/service/ServiceEvents.h"
#include "QuorNet/quornet/service/detail/AssertAboveZero.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/quornet/service/AddressComparator.h"

namespace zel::quornet::peer::detail {

using zel::quornet::service::AddressPtr;
using zel::quornet::service::EvPacketReceived;
using zel::quornet::service::Packet;
using zel::quornet::service::PacketPtr;
using zel::quornet::service::detail::assertAboveZero;

namespace {

const char* const kPeerSessionFsmDataSource = "Base/QuorNet/Source/quornet/peer/detail/PeerSessionFsmData";

bool isSessionInfoPacket(std::uint32_t id)
{
    return id == kSessionInfoSynPacketId || id == kSessionInfoAckPacketId;
}

} // namespace

PeerSessionFsmData::PeerSessionFsmData(zel::events::IEventService* pEventService,
                                       zel::time::ITimerService* pTimerService,
                                       const std::shared_ptr<IConnectionService>& spConnectionService,
                                       const std::shared_ptr<ISessionListenerContainer>& spSessionListeners,
                                       const std::shared_ptr<IPeer>& spRemotePeer,
                                       const std::shared_ptr<zel::quornet::service::IChannel>& spChannel,
                                       std::uint32_t sessionInfoTimeout,
                                       const zel::quornet::service::NetGuid& localGuid)
    : m_eventService(pEventService),
      m_timerService(pTimerService),
      m_connectionService(spConnectionService),
      m_sessionListeners(spSessionListeners),
      m_remotePeer(spRemotePeer),
      m_channel(spChannel),
      m_sessionInfoTimeout(sessionInfoTimeout),
      m_localGuid(localGuid),
      m_sessionId(0),
      m_remoteGuid(boost::uuids::nil_uuid()),
      m_sendTimeout(sessionInfoTimeout / 2 > 0 ? sessionInfoTimeout / 2 : 1),
      m_fsm(nullptr),
      m_registered(false)
{
    zel::assert::assertNotNull(pEventService, "pEventService", kPeerSessionFsmDataSource, __LINE__);
    zel::assert::assertNotNull(pTimerService, "pTimerService", kPeerSessionFsmDataSource, __LINE__);
    zel::assert::assertNotNull(spConnectionService.get(), "spConnectionService", kPeerSessionFsmDataSource, __LINE__);
    zel::assert::assertNotNull(spSessionListeners.get(), "spSessionListeners", kPeerSessionFsmDataSource, __LINE__);
    zel::assert::assertNotNull(spRemotePeer.get(), "spRemotePeer", kPeerSessionFsmDataSource, __LINE__);
    zel::assert::assertNotNull(spChannel.get(), "spChannel", kPeerSessionFsmDataSource, __LINE__);
    assertAboveZero(sessionInfoTimeout, "sessionInfoTimeout", kPeerSessionFsmDataSource, __LINE__);
}

PeerSessionFsmData::~PeerSessionFsmData()
{
    stopSessionInfoTimer();
    releaseConnection();
    if (!m_registered) {
        return;
    }
    m_connectionService->removeListener(this);
    m_eventService->removeEventHandler(this);
    m_remotePeer->removePacketReceiver(this);
}

void PeerSessionFsmData::attach(zel::events::IEventDispatcher* pFsm)
{
    zel::assert::assertNotNull(pFsm, "pFsm", kPeerSessionFsmDataSource, __LINE__);
    m_fsm = pFsm;
    if (!m_registered) {
        m_registered = true;
        m_connectionService->addListener(this);
        m_remotePeer->addPacketReceiver(this);
        m_eventService->addEventHandler(this);
    }
}

void PeerSessionFsmData::initiateConnection()
{
    m_connectionAttempt = m_connectionService->connect();
    m_connectionAttempt->addListener(this);
}

void PeerSessionFsmData::releaseConnection() noexcept
{
    if (m_connectionAttempt) {
        m_connectionAttempt->removeListener(this);
        m_connectionAttempt.reset();
    }
}

void PeerSessionFsmData::reportSessionEstablished()
{
    m_sessionListeners->notifySessionEstablished(SessionInfoPtr(new SessionInfo(m_sessionId, m_remoteGuid)));
}

void PeerSessionFsmData::reportSessionTerminated()
{
    m_sessionListeners->notifySessionTerminated();
}

std::uint32_t PeerSessionFsmData::acceptSessionInfoSyn(const SessionInfo& info)
{
    m_sessionId = info.sessionId;
    m_remoteGuid = info.guid;
    return m_channel->send(SessionInfoAckPacketBuilder().build(SessionInfo(m_sessionId + 1, m_localGuid)),
                           m_sendTimeout);
}

void PeerSessionFsmData::acceptSessionInfoAck(const SessionInfo& info)
{
    m_remoteGuid = info.guid;
}

std::uint32_t PeerSessionFsmData::sendSessionInfoSyn()
{
    ++m_sessionId;
    return m_channel->send(SessionInfoSynPacketBuilder().build(SessionInfo(m_sessionId, m_localGuid)),
                           m_sendTimeout);
}

void PeerSessionFsmData::startSessionInfoTimer()
{
    m_timerEvent = new EvPeerSessionFsmTimeout();
    m_timerService->scheduleTimer(m_timerEvent, static_cast<std::int32_t>(m_sessionInfoTimeout));
}

void PeerSessionFsmData::stopSessionInfoTimer() noexcept
{
    if (m_timerEvent) {
        m_timerService->cancelTimer(m_timerEvent);
        m_timerEvent.reset();
    }
}

std::uint32_t PeerSessionFsmData::getSessionId() const
{
    return m_sessionId;
}

bool PeerSessionFsmData::handle(const zel::events::Event& event)
{
    if (const auto* received = dynamic_cast<const EvPacketReceived*>(&event)) {
        if (received->getPacket() && received->getAddress()) {
            onPacket(*received->getPacket(), received->getAddress());
        }
        return true;
    }
    if (dynamic_cast<const EvPeerSessionFsmTimeout*>(&event) != nullptr) {
        if (&event == m_timerEvent.get()) {
            m_timerEvent.reset();
            m_fsm->dispatch(event.clone());
        }
        return true;
    }
    return false;
}

void PeerSessionFsmData::receive(IPeer& peer, const PacketPtr& packet)
{
    if (&peer != m_remotePeer.get() || !packet || !isSessionInfoPacket(packet->getPacketId())) {
        return;
    }
    m_eventService->dispatch(new EvPacketReceived(peer.getAddress(), packet));
}

void PeerSessionFsmData::onPacket(const Packet& packet, const AddressPtr& from)
{
    const std::uint32_t id = packet.getPacketId();
    const AddressPtr& own = m_remotePeer->getAddress();
    if (!own || zel::quornet::service::GlobalAddressComparator::instance()->compare(*from, *own) != 0 ||
        !isSessionInfoPacket(id)) {
        return;
    }
    SessionInfoPtr info;
    try {
        info = SessionInfoPacketParser().parse(packet);
    } catch (const std::exception& e) {
        DebugInfo::reportAssertFormatted(kPeerSessionFsmDataSource, __LINE__, "Dropped session information: %s", e.what());
        return;
    }
    if (id == kSessionInfoSynPacketId) {
        dispatchToFsm(new EvSessionInfoSynReceived(info));
    } else {
        dispatchToFsm(new EvSessionInfoAckReceived(info));
    }
}

void PeerSessionFsmData::dispatchToFsm(zel::events::Event* event)
{
    m_fsm->dispatch(boost::intrusive_ptr<zel::events::Event>(event));
}

void PeerSessionFsmData::onConnected(IConnectionProvider& provider)
{
    if (&provider == m_connectionAttempt.get()) {
        dispatchToFsm(new EvLocalClientConnected());
    } else if (&provider == m_connectionService.get()) {
        dispatchToFsm(new EvRemoteClientConnected());
    }
}

void PeerSessionFsmData::onConnectionFailed(IConnectionProvider& provider)
{
    if (&provider == m_connectionAttempt.get()) {
        dispatchToFsm(new EvPeerSessionFsmTimeout());
    }
}

void PeerSessionFsmData::onConnectionCancelled(IConnectionProvider& /*provider*/) {}

} // namespace zel::quornet::peer::detail
