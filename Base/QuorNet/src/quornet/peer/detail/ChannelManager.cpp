#include "QuorNet/quornet/peer/detail/ChannelManager.h"

#include <string>

#include <boost/shared_ptr.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/memory/detail/ObjectPool.h"

namespace zel::quornet::peer::detail {

using zel::quornet::service::ChannelId;
using zel::quornet::service::IChannel;
using zel::quornet::service::IConfigurableChannel;
using zel::quornet::service::IServicePeer;
using zel::quornet::service::kChannelCount;

namespace {

// Holds the service peer once it is known.
struct ServicePeerProxy {
    std::shared_ptr<IServicePeer> servicePeer;
};

// The pool's items are the service peer's channels, in id order; the
// pool's references do not delete them.
class ChannelCreationPolicy {
public:
    explicit ChannelCreationPolicy(std::shared_ptr<ServicePeerProxy> proxy) : m_proxy(std::move(proxy)), m_next(0)
    {
    }

    boost::shared_ptr<IConfigurableChannel> create()
    {
        IConfigurableChannel& channel = m_proxy->servicePeer->getChannel(static_cast<ChannelId>(m_next));
        m_next = (m_next + 1) % kChannelCount;
        return boost::shared_ptr<IConfigurableChannel>(&channel, [](IConfigurableChannel*) {});
    }

private:
    std::shared_ptr<ServicePeerProxy> m_proxy;
    std::uint32_t m_next;
};

using ChannelPool = zel::memory::ObjectPool<IConfigurableChannel, ChannelCreationPolicy,
                                            zel::memory::NoReset<IConfigurableChannel>, zel::thread::CriticalSection>;

const zel::thread::CriticalSection& sharedLock()
{
    // Never destroyed: channels may be released until the very end.
    static const zel::thread::CriticalSection* const lock = new zel::thread::CriticalSection("ChannelManagerImpl");
    return *lock;
}

} // namespace

class ChannelManagerImpl {
public:
    ChannelManagerImpl()
        : m_proxy(std::make_shared<ServicePeerProxy>()),
          m_pool(std::make_shared<ChannelPool>(kChannelCount, 0, ChannelCreationPolicy(m_proxy),
                                               zel::memory::NoReset<IConfigurableChannel>(), sharedLock()))
    {
    }

    std::shared_ptr<IChannel> createChannel(std::uint32_t flags, std::uint32_t priority)
    {
        if (!m_proxy->servicePeer) {
            throw zel::exception::IllegalStateException("Base/QuorNet/Source/quornet/peer/detail/ChannelManager",
                                                        __LINE__, std::string("Service peer not set"));
        }
        IConfigurableChannel* channel = m_pool->checkOut();
        std::shared_ptr<ChannelPool> pool = m_pool;
        std::shared_ptr<IConfigurableChannel> lease(channel, [pool](IConfigurableChannel* item) { pool->checkIn(item); });
        lease->setFlags(flags);
        lease->setPriority(priority);
        return lease;
    }

    std::uint32_t getChannelsInUse() { return m_pool->getCheckedOutCount(); }

    void setServicePeer(const std::shared_ptr<IServicePeer>& servicePeer)
    {
        if (!m_proxy->servicePeer) {
            m_proxy->servicePeer = servicePeer;
        }
    }

private:
    std::shared_ptr<ServicePeerProxy> m_proxy;
    std::shared_ptr<ChannelPool> m_pool;
};

ChannelManager::ChannelManager() : m_impl(new ChannelManagerImpl()) {}

ChannelManager::~ChannelManager() = default;

std::shared_ptr<IChannel> ChannelManager::createChannel(std::uint32_t flags, std::uint32_t priority)
{
    return m_impl->createChannel(flags, priority);
}

std::uint32_t ChannelManager::getChannelsInUse()
{
    return m_impl->getChannelsInUse();
}

void ChannelManager::setServicePeer(const std::shared_ptr<IServicePeer>& servicePeer)
{
    m_impl->setServicePeer(servicePeer);
}

} // namespace zel::quornet::peer::detail
