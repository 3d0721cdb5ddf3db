#include "QuorNet/quornet/peer/detail/PacketReceiverManager.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "QuorNet/quornet/service/INetListener.h"
#include "QuorNet/quornet/service/detail/TargetedEvent.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"

namespace zel::quornet::peer::detail {

using zel::quornet::service::IPacketListener;
using zel::quornet::service::IServicePeer;
using zel::quornet::service::PacketPtr;

namespace {

const char* const kPacketReceiverManagerSource = "Base/QuorNet/Source/quornet/peer/detail/PacketReceiverManager";

// One receiver on one service peer. Touched under the manager's lock.
class PacketListenerAdapter : public IPacketListener {
public:
    PacketListenerAdapter(const zel::thread::CriticalSection& lock, IPeer* pPeer, IPacketReceiver* pReceiver)
        : m_lock(lock), m_peer(pPeer), m_receiver(pReceiver)
    {
    }

    void onPacket(IServicePeer& source, const PacketPtr& packet) override
    {
        PolicyLock lock(m_lock);
        if (m_receiver != nullptr && m_peer != nullptr && &source == m_servicePeer.get()) {
            m_receiver->receive(*m_peer, packet);
        }
    }

    void attach(const std::shared_ptr<IServicePeer>& servicePeer)
    {
        detach();
        m_servicePeer = servicePeer;
        if (m_servicePeer) {
            m_servicePeer->addPacketListener(this);
        }
    }
    // True when it was attached: the removal is then still to be confirmed.
    bool detach()
    {
        if (!m_servicePeer) {
            return false;
        }
        std::shared_ptr<IServicePeer> old;
        old.swap(m_servicePeer);
        old->removePacketListener(this);
        return true;
    }
    void retire() { m_receiver = nullptr; }

    void setPeer(IPeer* pPeer) { m_peer = pPeer; }
    IPacketReceiver* getReceiver() const { return m_receiver; }
    bool isAttached() const { return static_cast<bool>(m_servicePeer); }

private:
    zel::thread::CriticalSection m_lock;
    IPeer* m_peer;
    std::shared_ptr<IServicePeer> m_servicePeer;
    IPacketReceiver* m_receiver;
};

using AdapterPtr = std::shared_ptr<PacketListenerAdapter>;

// Adapters whose manager went away before their removal was confirmed.
void keepForever(std::vector<AdapterPtr>&& adapters)
{
    static std::mutex* const mutex = new std::mutex();
    static std::vector<AdapterPtr>* const kept = new std::vector<AdapterPtr>();
    std::lock_guard<std::mutex> lock(*mutex);
    kept->insert(kept->end(), adapters.begin(), adapters.end());
}

// The confirmed removal of a listener, moved onto the event service's thread.
using EvListenerRemoved = zel::quornet::service::detail::TargetedEvent<PacketReceiverManagerImpl, IPacketListener*>;

} // namespace

class PacketReceiverManagerImpl : public zel::quornet::service::INetListener, public zel::events::IEventHandler {
public:
    PacketReceiverManagerImpl(zel::events::IEventService* pEventService,
                              zel::quornet::service::IQuorNetService* pQuorNetService)
        : m_eventService(pEventService), m_quorNetService(pQuorNetService), m_peer(nullptr),
          m_lock("PacketReceiverManagerImpl")
    {
        zel::assert::assertNotNull(pEventService, "pEventService", kPacketReceiverManagerSource, __LINE__);
        zel::assert::assertNotNull(pQuorNetService, "pQuorNetService", kPacketReceiverManagerSource, __LINE__);
        m_eventService->addEventHandler(this);
        m_quorNetService->addNetListener(this);
    }

    ~PacketReceiverManagerImpl() override
    {
        m_quorNetService->removeNetListener(this);
        m_eventService->removeEventHandler(this);
        // Every adapter still listed may yet be called by the network thread:
        // the attached ones are detached now, the others wait for the
        // confirmation of an earlier removal that will not reach us.
        std::vector<AdapterPtr> pending;
        {
            PolicyLock lock(m_lock);
            for (const AdapterPtr& adapter : m_adapters) {
                adapter->retire();
                try {
                    adapter->detach();
                } catch (...) {
                    // The peer's removal tells its net listeners; the adapter is kept all the same.
                }
                pending.push_back(adapter);
            }
            m_adapters.clear();
        }
        keepForever(std::move(pending));
    }

    void setPeer(IPeer* pPeer)
    {
        PolicyLock lock(m_lock);
        m_peer = pPeer;
        for (const AdapterPtr& adapter : m_adapters) {
            adapter->setPeer(pPeer);
        }
    }

    void setServicePeer(const std::shared_ptr<IServicePeer>& servicePeer)
    {
        PolicyLock lock(m_lock);
        m_servicePeer = servicePeer;
        for (const AdapterPtr& adapter : m_adapters) {
            if (adapter->getReceiver() != nullptr) {
                adapter->attach(servicePeer);
            }
        }
    }

    void addReceiver(IPacketReceiver* receiver)
    {
        PolicyLock lock(m_lock);
        if (find(receiver) != m_adapters.end()) {
            return;
        }
        auto adapter = std::make_shared<PacketListenerAdapter>(m_lock, m_peer, receiver);
        m_adapters.push_back(adapter);
        adapter->attach(m_servicePeer);
    }

    void removeReceiver(IPacketReceiver* receiver)
    {
        PolicyLock lock(m_lock);
        const auto found = find(receiver);
        if (found == m_adapters.end()) {
            return;
        }
        const AdapterPtr adapter = *found;
        adapter->retire();
        if (!adapter->detach()) {
            m_adapters.erase(std::find(m_adapters.begin(), m_adapters.end(), adapter));
        }
    }

    void peerConnected(const std::shared_ptr<IServicePeer>& /*peer*/) override {}
    void peerDisconnected(const std::shared_ptr<IServicePeer>& /*peer*/) override {}
    void serviceError(int /*result*/) override {}
    void packetListenerRemoved(IPacketListener* listener) override
    {
        if (m_eventService->isOwnThread()) {
            forget(listener);
        } else {
            m_eventService->dispatch(new EvListenerRemoved(this, listener));
        }
    }

    bool handle(const zel::events::Event& event) override
    {
        const auto* removed = dynamic_cast<const EvListenerRemoved*>(&event);
        if (removed == nullptr) {
            return false;
        }
        // Also the removals of the other peers' managers: the class stays
        // ours.
        if (removed->getTarget() == this) {
            forget(removed->getValue());
        }
        return true;
    }

private:
    std::vector<AdapterPtr>::iterator find(IPacketReceiver* receiver)
    {
        return std::find_if(m_adapters.begin(), m_adapters.end(),
                            [receiver](const AdapterPtr& a) { return a->getReceiver() == receiver; });
    }

    void forget(IPacketListener* listener)
    {
        PolicyLock lock(m_lock);
        const auto found = std::find_if(m_adapters.begin(), m_adapters.end(), [listener](const AdapterPtr& a) {
            return a.get() == listener && a->getReceiver() == nullptr && !a->isAttached();
        });
        if (found != m_adapters.end()) {
            m_adapters.erase(found);
        }
    }

    zel::events::IEventService* m_eventService;
    zel::quornet::service::IQuorNetService* m_quorNetService;
    IPeer* m_peer;
    std::shared_ptr<IServicePeer> m_servicePeer;
    std::vector<AdapterPtr> m_adapters;
    zel::thread::CriticalSection m_lock;
};

PacketReceiverManager::PacketReceiverManager(zel::events::IEventService* pEventService,
                                             zel::quornet::service::IQuorNetService* pQuorNetService)
    : m_impl(new PacketReceiverManagerImpl(pEventService, pQuorNetService))
{
}

PacketReceiverManager::~PacketReceiverManager() = default;

void PacketReceiverManager::setPeer(IPeer* pPeer)
{
    m_impl->setPeer(pPeer);
}

void PacketReceiverManager::setServicePeer(const std::shared_ptr<IServicePeer>& servicePeer)
{
    m_impl->setServicePeer(servicePeer);
}

void PacketReceiverManager::addReceiver(IPacketReceiver* receiver)
{
    m_impl->addReceiver(receiver);
}

void PacketReceiverManager::removeReceiver(IPacketReceiver* receiver)
{
    m_impl->removeReceiver(receiver);
}

} // namespace zel::quornet::peer::detail
