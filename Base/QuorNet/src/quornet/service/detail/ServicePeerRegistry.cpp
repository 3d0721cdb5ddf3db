/*
 * Maps remote end points to their service peers and turns ENet events into peer state changes and
 * listener notifications. Connect events find or create the entry by address; disconnect and
 * receive events go through the service peer stored in the ENet peer's data field. Outgoing
 * connects are checked against the optional filter and carried out on the worker thread. Listeners
 * hear of a peer only when its connection really begins or ends, and one added late is told about
 * the peers already connected.
 */
#include "QuorNet/quornet/service/detail/ServicePeerRegistry.h"

#include <enet/enet.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

#include "QuorNet/quornet/service/detail/FindOrNull.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/TypeInfo.h"

namespace zel::quornet::service::detail {

namespace {

// The report of an address that is not an IPv4 end point names this
// registry as its source, under a line of its own.
constexpr char kSource[] = "ServicePeerRegistry";
constexpr std::int32_t kIllegalAddressCheck = 113;

} // namespace

class ServicePeerRegistryImpl : public INetListenerContainer::IChangeListener {
public:
    explicit ServicePeerRegistryImpl(const ServicePeerRegistry::Config& config) : m_config(config), m_shortPackets(0)
    {
        zel::assert::assertNotNull(config.pServiceEventProcessor, "config.pServiceEventProcessor",
                                   "ServicePeerRegistry", __LINE__);
        zel::assert::assertNotNull(config.pENetHostApi, "config.pENetHostApi", "ServicePeerRegistry", __LINE__);
        zel::assert::assertNotNull(config.pLocalENetHost, "config.pLocalENetHost", "ServicePeerRegistry", __LINE__);
        zel::assert::assertNotNull(config.spPeerFactory.get(), "config.spPeerFactory", "ServicePeerRegistry",
                                   __LINE__);
        zel::assert::assertNotNull(config.spNetListeners.get(), "config.spNetListeners", "ServicePeerRegistry",
                                   __LINE__);
        // Registered after the checks: had one of them thrown later, the destructor would not run
        // and the container would keep a pointer to a dead object.
        m_config.spNetListeners->addChangeListener(this);
    }

    ~ServicePeerRegistryImpl() override
    {
        m_config.spNetListeners->removeChangeListener(this);
    }

    // The entry of the end point, made when missing.
    std::shared_ptr<IInternalPeer> entry(const EndPointIp4& endPoint)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // A reference into the map: a missing key inserts an empty pointer, and the assignment
        // below fills that very entry. The return value is copied while the lock is still held.
        std::shared_ptr<IInternalPeer>& peer = m_peers[endPoint];
        if (!peer) {
            peer = m_config.spPeerFactory->create(endPoint);
        }
        return peer;
    }

    std::shared_ptr<IInternalPeer> find(const EndPointIp4& endPoint) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return findOrNull(m_peers, endPoint);
    }

    void onConnect(ENetPeer* enetPeer)
    {
        const EndPointIp4 endPoint(enetPeer->address.host, enetPeer->address.port);
        const std::shared_ptr<IInternalPeer> peer = entry(endPoint);
        // The same end point can connect again before its old connection was seen to end.
        // Listeners then get a disconnect before the new connect, so the two notices stay paired;
        // attach() resets the old ENet peer.
        if (peer->isConnected()) {
            m_config.spNetListeners->notifyPeerDisconnected(peer);
        }
        peer->attach(enetPeer);
        m_config.spNetListeners->notifyPeerConnected(peer);
    }

    void onDisconnect(ENetPeer* enetPeer)
    {
        auto* servicePeer = static_cast<IInternalPeer*>(enetPeer->data);
        if (servicePeer == nullptr) {
            // Not a service peer's: the reset still ends its half-closed
            // state, so the worker's sweep does not take it up again.
            resetENetPeer(enetPeer);
            return;
        }
        // Read before detach(), which may change it.
        const bool wasConnected = servicePeer->isConnected();
        servicePeer->detach(enetPeer);
        // detach() resets only the attached ENet peer, so this reset is what releases a superseded
        // connection or a failed attempt.
        resetENetPeer(enetPeer);
        // Only a real end is reported. When a superseded ENet peer goes, the service peer is still
        // connected afterwards; when an attempt fails, it was not connected before. Both stay
        // silent.
        if (wasConnected && !servicePeer->isConnected()) {
            // Listeners take a shared pointer, while the data field holds a bare one, so the
            // owning entry is looked up by end point.
            const std::shared_ptr<IInternalPeer> peer = find(servicePeer->getEndPoint());
            if (peer) {
                m_config.spNetListeners->notifyPeerDisconnected(peer);
            }
        }
    }

    void resetENetPeer(ENetPeer* enetPeer)
    {
        // The peer API is the one pointer the constructor does not insist on; without it nothing
        // is reset here.
        if (m_config.pENetPeerApi != nullptr) {
            m_config.pENetPeerApi->reset(enetPeer);
        }
    }

    bool onReceive(ENetEvent& event)
    {
        auto* servicePeer = event.peer != nullptr ? static_cast<IInternalPeer*>(event.peer->data) : nullptr;
        if (servicePeer == nullptr) {
            // ENet leaves a received packet to its receiver, so each path that does not pass it on
            // has to destroy it.
            enet_packet_destroy(event.packet);
            return false;
        }
        // A packet of exactly kHeaderSize bytes passes, with nothing behind its header. The check
        // comes before Packet is built over the data.
        if (event.packet->dataLength < Packet::kHeaderSize) {
            ++m_shortPackets;
            enet_packet_destroy(event.packet);
            return false;
        }
        servicePeer->deliver(PacketPtr(new Packet(event.packet)));
        return true;
    }

    void connect(const AddressPtr& address)
    {
        // The cast yields null for a null address as well as for another address type, so both end
        // in the report below, the first under the name "null".
        const auto* endPoint = dynamic_cast<const EndPointIp4*>(address.get());
        if (endPoint == nullptr) {
            std::string type("null");
            if (address) {
                const auto& given = *address;
                type = zel::util::TypeInfo(typeid(given)).readableName();
            }
            DebugInfo::reportAssertFormatted(kSource, kIllegalAddressCheck, "Illegal address: %s", type.c_str());
            return;
        }
        // Copied by value, so the queued command does not depend on the caller's address object.
        const EndPointIp4 target(*endPoint);
        if (m_config.pServiceEventProcessor->isEventThread()) {
            connectOnWorker(target);
        } else {
            m_config.pServiceEventProcessor->dispatch(
                new EvFunctorCommand([this, target] { connectOnWorker(target); }));
        }
    }

    void connectOnWorker(const EndPointIp4& endPoint)
    {
        // Asked before entry(), so a refused end point never gets a place in the map.
        if (m_config.spPeerFilter && !m_config.spPeerFilter->accepts(endPoint)) {
            m_config.spPeerFilter->refuseConnection(endPoint);
            return;
        }
        entry(endPoint)->connect();
    }

    void listenerAdded(INetListenerContainer& /*container*/, INetListener* listener) override
    {
        // The map is copied under the lock and the listener called without it: m_lock is not
        // recursive, and a listener that asks for a peer from inside peerConnected() would
        // otherwise block itself.
        const auto peers = [this] {
            std::lock_guard<std::mutex> lock(m_lock);
            return m_peers;
        }();
        for (const auto& [endPoint, peer] : peers) {
            if (peer->isConnected()) {
                listener->peerConnected(peer);
            }
        }
    }

    std::uint64_t getShortPacketCount() const { return m_shortPackets.load(); }

    void listenerRemoved(INetListenerContainer& /*container*/, INetListener* /*listener*/) noexcept override {}

    ServicePeerRegistry::Config m_config;
    // Changed on the worker thread only; the lock lets other threads find
    // peers.
    mutable std::mutex m_lock;
    // Entries are never erased while the registry lives, which keeps valid the bare pointers that
    // ENet peers hold in their data field.
    std::map<EndPointIp4, std::shared_ptr<IInternalPeer>> m_peers;
    std::atomic<std::uint64_t> m_shortPackets;
};

ServicePeerRegistry::ServicePeerRegistry(const Config& config)
    : m_impl(std::make_unique<ServicePeerRegistryImpl>(config))
{
}

ServicePeerRegistry::~ServicePeerRegistry() = default;

void ServicePeerRegistry::onConnect(ENetPeer* peer)
{
    m_impl->onConnect(peer);
}

void ServicePeerRegistry::onDisconnect(ENetPeer* peer)
{
    m_impl->onDisconnect(peer);
}

bool ServicePeerRegistry::onReceive(ENetEvent& event)
{
    return m_impl->onReceive(event);
}

void ServicePeerRegistry::connect(const AddressPtr& address)
{
    m_impl->connect(address);
}

std::shared_ptr<IInternalPeer> ServicePeerRegistry::find(const EndPointIp4& endPoint) const
{
    return m_impl->find(endPoint);
}

std::uint64_t ServicePeerRegistry::getShortPacketCount() const
{
    return m_impl->getShortPacketCount();
}

} // namespace zel::quornet::service::detail
