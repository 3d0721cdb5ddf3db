#include "QuorNet/quornet/peer/detail/PeerManager.h"

#include <map>
#include <mutex>

#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/peer/detail/PeerFsmEvents.h"
#include "QuorNet/quornet/service/INetListener.h"
#include "QuorNet/quornet/service/IServicePeer.h"
#include "QuorNet/quornet/service/detail/AssertAboveZero.h"
#include "QuorNet/quornet/service/detail/FindOrNull.h"
#include "QuorNet/quornet/service/detail/TargetedEvent.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/event/IEventHandler.h"

namespace zel::quornet::peer::detail {

using zel::quornet::service::AddressPtr;
using zel::quornet::service::AddressPtrLess;
using zel::quornet::service::IServicePeer;
using zel::quornet::service::NetGuid;
using zel::quornet::service::detail::assertAboveZero;
using zel::quornet::service::detail::findOrNull;

namespace {

const char* const kPeerManagerSource = "Base/QuorNet/Source/quornet/peer/detail/PeerManager";

using EvAddPeer = zel::quornet::service::detail::TargetedEvent<PeerManagerImpl, AddressPtr>;
// A service peer that connected, moved onto the manager's context.
using EvServicePeerConnected =
    zel::quornet::service::detail::TargetedEvent<PeerManagerImpl, std::shared_ptr<IServicePeer>>;

} // namespace

class PeerManagerImpl : public zel::events::IEventHandler, public zel::quornet::service::INetListener {
public:
    PeerManagerImpl(zel::quornet::service::IQuorNetService* pQuorNetService, zel::events::IEventService* pEventService,
                    zel::time::ITimerService* pTimerService, const std::shared_ptr<IInternalPeerFactory>& spPeerFactory,
                    std::uint32_t connectIntervalTime)
        : m_quorNetService(pQuorNetService),
          m_eventService(pEventService),
          m_timerService(pTimerService),
          m_peerFactory(spPeerFactory),
          m_connectTimeout(new EvConnectTimeout())
    {
        zel::assert::assertNotNull(pQuorNetService, "pQuorNetService", kPeerManagerSource, __LINE__);
        zel::assert::assertNotNull(pEventService, "pEventService", kPeerManagerSource, __LINE__);
        zel::assert::assertNotNull(pTimerService, "pTimerService", kPeerManagerSource, __LINE__);
        zel::assert::assertNotNull(spPeerFactory.get(), "spPeerFactory", kPeerManagerSource, __LINE__);
        assertAboveZero(connectIntervalTime, "connectIntervalTime", kPeerManagerSource, __LINE__);
        m_eventService->addEventHandler(this);
        m_quorNetService->addNetListener(this);
        m_timerService->scheduleCyclicTimer(m_connectTimeout, static_cast<std::int32_t>(connectIntervalTime));
    }

    ~PeerManagerImpl() override
    {
        m_timerService->cancelTimer(m_connectTimeout);
        m_eventService->removeEventHandler(this);
        m_quorNetService->removeNetListener(this);
    }

    void addPeer(const AddressPtr& address) { m_eventService->dispatch(new EvAddPeer(this, address)); }

    std::shared_ptr<IPeer> getPeerByAddress(const AddressPtr& address)
    {
        std::lock_guard<std::recursive_mutex> lock(m_addressLock);
        return findOrNull(m_seenPeersByAddress, address);
    }
    std::shared_ptr<IPeer> getPeerByGuid(const NetGuid& guid)
    {
        std::lock_guard<std::recursive_mutex> lock(m_guidLock);
        return findOrNull(m_peersByGuid, guid);
    }
    std::uint32_t getPeerCount()
    {
        std::lock_guard<std::recursive_mutex> lock(m_guidLock);
        return static_cast<std::uint32_t>(m_peersByGuid.size());
    }
    std::uint32_t getAvailablePeerCount()
    {
        std::lock_guard<std::recursive_mutex> lock(m_addressLock);
        return static_cast<std::uint32_t>(m_availablePeersByAddress.size());
    }

    bool handle(const zel::events::Event& event) override
    {
        if (const auto* add = dynamic_cast<const EvAddPeer*>(&event)) {
            if (add->getTarget() == this) {
                std::shared_ptr<IInternalPeer> peer = findOrNull(m_internalPeersByAddress, add->getValue());
                if (!peer) {
                    peer = makePeer(add->getValue());
                }
                peer->setReconnectable(true);
            }
            return true;
        }
        if (const auto* connected = dynamic_cast<const EvServicePeerConnected*>(&event)) {
            if (connected->getTarget() == this) {
                onServicePeerConnected(connected->getValue());
            }
            return true;
        }
        if (const auto* available = dynamic_cast<const EvPeerAvailable*>(&event)) {
            onAvailable(available->getPeer());
            m_eventService->publish(event.clone());
            return true;
        }
        if (const auto* unavailable = dynamic_cast<const EvPeerUnavailable*>(&event)) {
            onUnavailable(unavailable->getPeer());
            m_eventService->publish(event.clone());
            return true;
        }
        return false;
    }

    void peerConnected(const std::shared_ptr<IServicePeer>& servicePeer) override
    {
        if (m_eventService->isOwnThread()) {
            onServicePeerConnected(servicePeer);
        } else {
            m_eventService->dispatch(new EvServicePeerConnected(this, servicePeer));
        }
    }
    void peerDisconnected(const std::shared_ptr<IServicePeer>& /*servicePeer*/) override {}
    void serviceError(int /*result*/) override {}
    void packetListenerRemoved(zel::quornet::service::IPacketListener* /*listener*/) override {}

private:
    // A new internal peer of the address, entered under it.
    std::shared_ptr<IInternalPeer> makePeer(const AddressPtr& address)
    {
        std::shared_ptr<IInternalPeer> peer = m_peerFactory->create(address);
        m_internalPeersByAddress[address] = peer;
        return peer;
    }

    void onServicePeerConnected(const std::shared_ptr<IServicePeer>& servicePeer)
    {
        const AddressPtr address = servicePeer ? servicePeer->getRemoteAddress() : nullptr;
        if (!address || findOrNull(m_internalPeersByAddress, address)) {
            return;
        }
        makePeer(address)->setReconnectable(false);
    }

    void onAvailable(const std::shared_ptr<IPeer>& peer)
    {
        if (!peer || !peer->getAddress()) {
            return;
        }
        const NetGuid guid = peer->getGuid();
        const AddressPtrLess less;
        {
            std::lock_guard<std::recursive_mutex> lock(m_guidLock);
            if (m_peersByGuid.find(guid) == m_peersByGuid.end()) {
                for (auto it = m_peersByGuid.begin(); it != m_peersByGuid.end(); ++it) {
                    const AddressPtr& other = it->second->getAddress();
                    if (!less(other, peer->getAddress()) && !less(peer->getAddress(), other)) {
                        m_peersByGuid.erase(it);
                        break;
                    }
                }
                m_peersByGuid[guid] = peer;
            }
        }
        std::lock_guard<std::recursive_mutex> lock(m_addressLock);
        m_seenPeersByAddress[peer->getAddress()] = peer;
        m_availablePeersByAddress[peer->getAddress()] = peer;
    }

    void onUnavailable(const std::shared_ptr<IPeer>& peer)
    {
        if (!peer || !peer->getAddress()) {
            return;
        }
        std::lock_guard<std::recursive_mutex> lock(m_addressLock);
        m_availablePeersByAddress.erase(peer->getAddress());
    }

    zel::quornet::service::IQuorNetService* m_quorNetService;
    zel::events::IEventService* m_eventService;
    zel::time::ITimerService* m_timerService;
    std::shared_ptr<IInternalPeerFactory> m_peerFactory;
    std::map<AddressPtr, std::shared_ptr<IInternalPeer>, AddressPtrLess> m_internalPeersByAddress;
    std::recursive_mutex m_addressLock;
    std::map<AddressPtr, std::shared_ptr<IPeer>, AddressPtrLess> m_seenPeersByAddress;
    std::map<AddressPtr, std::shared_ptr<IPeer>, AddressPtrLess> m_availablePeersByAddress;
    std::recursive_mutex m_guidLock;
    std::map<NetGuid, std::shared_ptr<IPeer>> m_peersByGuid;
    boost::intrusive_ptr<zel::events::Event> m_connectTimeout;
};

PeerManager::PeerManager(zel::quornet::service::IQuorNetService* pQuorNetService,
                         zel::events::IEventService* pEventService, zel::time::ITimerService* pTimerService,
                         const std::shared_ptr<IInternalPeerFactory>& spPeerFactory, std::uint32_t connectIntervalMs)
    : m_impl(new PeerManagerImpl(pQuorNetService, pEventService, pTimerService, spPeerFactory, connectIntervalMs))
{
}

PeerManager::~PeerManager()
{
    m_impl.reset();
}

void PeerManager::addPeer(const AddressPtr& address)
{
    m_impl->addPeer(address);
}

void PeerManager::addPeers(const std::vector<AddressPtr>& addresses)
{
    for (const AddressPtr& address : addresses) {
        m_impl->addPeer(address);
    }
}

std::shared_ptr<IPeer> PeerManager::getPeerByAddress(const AddressPtr& address)
{
    return m_impl->getPeerByAddress(address);
}

std::shared_ptr<IPeer> PeerManager::getPeerByGuid(const NetGuid& guid)
{
    return m_impl->getPeerByGuid(guid);
}

std::uint32_t PeerManager::getPeerCount()
{
    return m_impl->getPeerCount();
}

std::uint32_t PeerManager::getAvailablePeerCount()
{
    return m_impl->getAvailablePeerCount();
}

} // namespace zel::quornet::peer::detail
