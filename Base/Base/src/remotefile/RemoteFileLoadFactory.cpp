#include "Base/remotefile/RemoteFileLoadFactory.h"

#include <atomic>
#include <exception>

#include "QuorNet/quornet/peer/IPeerManager.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/quornet/service/IAddressResolver.h"

namespace rir {
namespace remotefile {

namespace {
std::atomic<RemoteFileLoadFactory*> g_remoteFileLoadFactory{nullptr};
}

RemoteFileLoadFactory::RemoteFileLoadFactory(zel::remotefile::IRemoteFileHandlerProvider& networkProvider,
                                             zel::remotefile::IRemoteFileHandlerProvider& canProvider,
                                             const zel::quornet::service::IAddressResolver& resolver,
                                             zel::quornet::peer::IPeerManager& peers)
    : m_networkProvider(networkProvider),
      m_canProvider(canProvider),
      m_resolver(resolver),
      m_peers(peers),
      m_mutex("RemoteFileLoadFactory"),
      m_cache(),
      m_cached(0)
{
}

RemoteFileLoadFactory* RemoteFileLoadFactory::instance() { return g_remoteFileLoadFactory.load(); }

void RemoteFileLoadFactory::install(RemoteFileLoadFactory* factory) { g_remoteFileLoadFactory.store(factory); }

RemoteFileLoadChoice RemoteFileLoadFactory::createCanLoad(std::int32_t options) { return choice(false, options); }

RemoteFileLoadChoice RemoteFileLoadFactory::createNetworkLoad(std::int32_t options) { return choice(true, options); }

RemoteFileLoadChoice RemoteFileLoadFactory::createLoadForNodes(const ZelList<long int>& nodes, bool& network,
                                                               std::int32_t options)
{
    MutexLock lock(m_mutex);
    network = true;
    for (auto* at = nodes.getHead(); at != nullptr && network; at = at->next) {
        network = chooseNetwork(at->value);
    }
    return choice(network, options);
}

RemoteFileLoadChoice RemoteFileLoadFactory::createLoadForNode(long int node, bool& network, std::int32_t options)
{
    MutexLock lock(m_mutex);
    network = chooseNetwork(node);
    return choice(network, options);
}

bool RemoteFileLoadFactory::chooseNetwork(long int node)
{
    for (std::size_t i = 0; i < m_cached; ++i) {
        if (m_cache[i].node == node) {
            return m_cache[i].network;
        }
    }
    const bool network = isConnectedPeer(node);
    if (m_cached == kCacheSize) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, static_cast<std::int32_t>(node));
        return network;
    }
    m_cache[m_cached++] = CachedNode{node, network};
    return network;
}

bool RemoteFileLoadFactory::isConnectedPeer(long int node) const
{
    zel::quornet::service::AddressPtr address;
    try {
        address = m_resolver.getAddress(static_cast<std::int32_t>(node));
    } catch (const std::exception&) {
        // A node without an address is reached over CAN.
        return false;
    }
    if (!address) {
        return false;
    }
    const std::shared_ptr<zel::quornet::peer::IPeer> peer = m_peers.getPeerByAddress(address);
    return peer != nullptr && peer->isAvailable();
}

RemoteFileLoadChoice RemoteFileLoadFactory::choice(bool network, std::int32_t options)
{
    return RemoteFileLoadChoice{network ? &m_networkProvider : &m_canProvider, network, options};
}

} // namespace remotefile
} // namespace rir
