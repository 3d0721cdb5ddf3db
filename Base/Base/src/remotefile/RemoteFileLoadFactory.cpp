#include "Base/remotefile/RemoteFileLoadFactory.h"

#include <atomic>
#include <exception>

#include "QuorNet/quornet/peer/IPeerManager.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/quornet/service/IAddressResolver.h"
#include "ZelGeneral/remotefile/RemoteFileLoad.h"

namespace rir::remotefile {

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
      m_networkFiles(&networkProvider),
      m_canFiles(&canProvider),
      m_mutex("RemoteFileLoadFactory"),
      m_cache(),
      m_cached(0)
{
}

RemoteFileLoadFactory* RemoteFileLoadFactory::instance() { return g_remoteFileLoadFactory.load(); }

void RemoteFileLoadFactory::install(RemoteFileLoadFactory* factory) { g_remoteFileLoadFactory.store(factory); }

RemoteFileLoadFactory::LoadPtr RemoteFileLoadFactory::createCanLoad(std::int32_t options) { return load(false, options); }

RemoteFileLoadFactory::LoadPtr RemoteFileLoadFactory::createNetworkLoad(std::int32_t options) { return load(true, options); }

RemoteFileLoadFactory::LoadPtr RemoteFileLoadFactory::createLoadForNodes(const ZelList<long int>& nodes, bool& network,
                                                               std::int32_t options)
{
    MutexLock lock(m_mutex);
    network = true;
    for (auto* at = nodes.getHead(); at != nullptr && network; at = at->next) {
        network = chooseNetwork(at->value);
    }
    return load(network, options);
}

RemoteFileLoadFactory::LoadPtr RemoteFileLoadFactory::createLoadForNode(long int node, bool& network, std::int32_t options)
{
    MutexLock lock(m_mutex);
    network = chooseNetwork(node);
    return load(network, options);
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
        DebugInfo::reportAssertValue(__FILE__, __LINE__, node);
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

RemoteFileLoadFactory::LoadPtr RemoteFileLoadFactory::load(bool network, std::int32_t options)
{
    return std::make_shared<zel::remotefile::RemoteFileLoad>(network ? &m_networkFiles : &m_canFiles, options != 0);
}

} // namespace rir::remotefile
