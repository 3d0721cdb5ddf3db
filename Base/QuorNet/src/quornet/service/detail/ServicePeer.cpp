/*
 * Represents one remote end point: its connection state, its channels and the listeners for its
 * packets. A connect request only moves it to CONNECTING; attaching the ENet peer that reports the
 * connection completes it, and detaching leads back to DISCONNECTED. The ENet peer's data field
 * points back to this object, which is how later events find it. Disconnecting and listener
 * changes are moved to the worker thread, while connecting, attaching, detaching and delivering
 * act at once on the calling thread. The state is atomic, so it can be read from elsewhere.
 */
#include "QuorNet/quornet/service/detail/ServicePeer.h"

#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "Hw/OsShell.h"
#include "ZelBasic/AssertionFailure.h"

namespace zel::quornet::service::detail {

namespace {
constexpr int kConnectAttempts = 10;
constexpr std::uint32_t kConnectPauseMs = 50;
} // namespace

class ServicePeerImpl {
public:
    ServicePeerImpl(ServicePeer& self, const ServicePeer::Config& config)
        : m_self(self), m_config(config), m_peer(nullptr), m_state(IInternalPeer::DISCONNECTED)
    {
        zel::assert::assertNotNull(config.spRemoteAddress.get(), "config.spRemoteAddress", "ServicePeer", __LINE__);
        zel::assert::assertNotNull(config.pServiceEventProcessor, "config.pServiceEventProcessor", "ServicePeer",
                                   __LINE__);
        zel::assert::assertNotNull(config.spNetListeners.get(), "config.spNetListeners", "ServicePeer", __LINE__);
        zel::assert::assertNotNull(config.spChannelFactory.get(), "config.spChannelFactory", "ServicePeer", __LINE__);
        zel::assert::assertNotNull(config.pENetHostApi, "config.pENetHostApi", "ServicePeer", __LINE__);
        zel::assert::assertNotNull(config.pENetPeerApi, "config.pENetPeerApi", "ServicePeer", __LINE__);
        zel::assert::assertNotNull(config.pLocalENetHost, "config.pLocalENetHost", "ServicePeer", __LINE__);
        // Channels are created in id order, so a channel's position in the vector equals its id,
        // which getChannel() relies on for indexing.
        for (std::uint32_t id = 0; id < kChannelCount; ++id) {
            m_channels.push_back(config.spChannelFactory->create(static_cast<ChannelId>(id)));
        }
    }

    // Runs the work at once on the worker thread, else posts it there.
    template <class Work>
    void onWorker(Work work)
    {
        if (m_config.pServiceEventProcessor->isEventThread()) {
            work();
        } else {
            // The queued work carries a bare pointer to this object, so the peer has to live until
            // the worker has run it.
            m_config.pServiceEventProcessor->dispatch(new EvFunctorCommand(work));
        }
    }

    void connect()
    {
        // A call while connecting or connected does nothing, so one peer never has two attempts
        // started from here.
        if (m_state.load() != IInternalPeer::DISCONNECTED) {
            return;
        }
        m_state = IInternalPeer::CONNECTING;
        ENetAddress address;
        address.host = m_config.spRemoteAddress->getAddress();
        address.port = m_config.spRemoteAddress->getPort();
        // ENet returns null when the host has no free peer slot, so the call is repeated in case
        // one is released. The pause comes before each retry but not before the first try: ten
        // failures block the calling thread for 9 x 50 = 450 ms and leave the state DISCONNECTED.
        for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
            if (attempt > 0) {
                zel::hw::OsShell::instance()->OSH_sleep(kConnectPauseMs);
            }
            ENetPeer* peer = m_config.pENetHostApi->connect(m_config.pLocalENetHost, &address, kChannelCount, 0);
            if (peer != nullptr) {
                // Stored as IInternalPeer* because the registry casts the void pointer back to
                // exactly that type. m_peer stays unset until attach(), but with this link a
                // failed attempt's disconnect event can still find this object and end CONNECTING.
                peer->data = static_cast<IInternalPeer*>(&m_self);
                return;
            }
        }
        m_state = IInternalPeer::DISCONNECTED;
    }

    void attach(ENetPeer* peer)
    {
        // A new connection replaces the old one: with A attached and B arriving, A loses its back
        // pointer first, so none of its later events reach this object, then A is reset and the
        // channels let go of it before they get B.
        if (m_peer != nullptr && m_peer != peer) {
            m_peer->data = nullptr;
            m_config.pENetPeerApi->reset(m_peer);
            setChannelPeer(nullptr);
        }
        m_peer = peer;
        setChannelPeer(peer);
        peer->data = static_cast<IInternalPeer*>(&m_self);
        m_state = IInternalPeer::CONNECTED;
    }

    // An ENet peer other than the attached one (a superseded connection or
    // attempt) is only released; the attached connection stays.
    void detach(ENetPeer* peer)
    {
        if (peer != nullptr) {
            peer->data = nullptr;
        }
        // With no peer attached the test lets the call through, so an attempt that failed while
        // CONNECTING still ends in DISCONNECTED below.
        if (m_peer != nullptr && peer != m_peer) {
            return;
        }
        if (m_peer != nullptr) {
            m_config.pENetPeerApi->reset(m_peer);
            m_peer = nullptr;
            setChannelPeer(nullptr);
        }
        m_state = IInternalPeer::DISCONNECTED;
    }

    void setChannelPeer(ENetPeer* peer)
    {
        for (const auto& channel : m_channels) {
            if (peer != nullptr) {
                channel->setPeer(peer);
            } else {
                channel->clearPeer();
            }
        }
    }

    void deliver(const PacketPtr& packet)
    {
        // After a detach there is no connection the packet could belong to, so it is dropped.
        if (m_peer == nullptr) {
            return;
        }
        // A copy, as a listener may leave while it takes the packet; held in
        // place for the few listeners a peer has.
        const boost::container::small_vector<IPacketListener*, 4> listeners(m_listeners.begin(), m_listeners.end());
        for (IPacketListener* listener : listeners) {
            listener->onPacket(m_self, packet);
        }
    }

    ServicePeer& m_self;
    ServicePeer::Config m_config;
    std::vector<std::unique_ptr<IInternalChannel>> m_channels;
    ENetPeer* m_peer;
    // Changed through onWorker() only, so the list needs no lock as long as deliver() runs on the
    // worker too.
    std::vector<IPacketListener*> m_listeners;
    // Holds IInternalPeer::State values as int; getState() casts them back.
    std::atomic<int> m_state;
};

ServicePeer::ServicePeer(const Config& config) : m_impl(std::make_unique<ServicePeerImpl>(*this, config)) {}

ServicePeer::~ServicePeer() = default;

void ServicePeer::disconnect()
{
    ServicePeerImpl* impl = m_impl.get();
    impl->onWorker([impl] {
        // This only asks ENet to disconnect. m_peer and the state change later, when the
        // disconnect event leads to detach().
        if (impl->m_peer != nullptr) {
            impl->m_config.pENetPeerApi->disconnect(impl->m_peer, 0);
        }
    });
}

bool ServicePeer::isConnected() const
{
    return m_impl->m_state.load() == CONNECTED;
}

AddressPtr ServicePeer::getRemoteAddress() const
{
    return m_impl->m_config.spRemoteAddress;
}

IConfigurableChannel& ServicePeer::getChannel(ChannelId id)
{
    // The unsigned cast covers both ends of the range: a negative id becomes a huge number and
    // fails the same test.
    if (static_cast<std::uint32_t>(id) >= kChannelCount) {
        throw zel::assert::AssertLessFailure<std::uint32_t>("ServicePeer", __LINE__, "id",
                                                            static_cast<std::uint32_t>(id), kChannelCount);
    }
    return *m_impl->m_channels[id];
}

void ServicePeer::addPacketListener(IPacketListener* pListener)
{
    zel::assert::assertNotNull(pListener, "pListener", "ServicePeer", __LINE__);
    ServicePeerImpl* impl = m_impl.get();
    impl->onWorker([impl, pListener] {
        auto& listeners = impl->m_listeners;
        // A listener already present is not added again, so it gets each packet once, and one
        // removal is enough.
        if (std::find(listeners.begin(), listeners.end(), pListener) == listeners.end()) {
            listeners.push_back(pListener);
        }
    });
}

void ServicePeer::removePacketListener(IPacketListener* listener)
{
    ServicePeerImpl* impl = m_impl.get();
    impl->onWorker([impl, listener] {
        auto& listeners = impl->m_listeners;
        const auto found = std::find(listeners.begin(), listeners.end(), listener);
        if (found != listeners.end()) {
            listeners.erase(found);
            // Sent only when the listener was really on the list, so removing an unknown one
            // passes silently.
            impl->m_config.spNetListeners->notifyPacketListenerRemoved(listener);
        }
    });
}

const EndPointIp4& ServicePeer::getEndPoint() const
{
    return *m_impl->m_config.spRemoteAddress;
}

IInternalPeer::State ServicePeer::getState() const
{
    return static_cast<State>(m_impl->m_state.load());
}

void ServicePeer::connect()
{
    m_impl->connect();
}

void ServicePeer::attach(ENetPeer* peer)
{
    m_impl->attach(peer);
}

void ServicePeer::detach(ENetPeer* peer)
{
    m_impl->detach(peer);
}

void ServicePeer::deliver(const PacketPtr& packet)
{
    m_impl->deliver(packet);
}

} // namespace zel::quornet::service::detail
