// rir::remotefile::RemoteFileLoadFactory: chooses for each node, at its
// first request, whether its files are reached over the network or over
// CAN, and keeps that choice for the life of the program.
//
//     RemoteFileLoadFactory factory(networkProvider, canProvider, resolver, peers);
//     RemoteFileLoadFactory::install(&factory);        // start-up, kept
//     bool network = false;
//     auto load = RemoteFileLoadFactory::instance()->createLoadForNode(10, network, 1);
//     load->copyFromRemote(local, 10, remote, nullptr);
//
// The loads go through a RemoteFileFactory over the chosen provider (its
// multi-copy for a list of nodes); a load lives on its own, but the
// factory that made it must outlive it.
//
// A node's choice: the resolver's address of the node, then the peer
// manager's peer at that address; a peer that is available means the
// network, anything else (no address, no peer, a peer not connected) CAN,
// without an error. The cache holds kCacheSize nodes (the modules of the
// rig); a further node is a failed check and is chosen afresh at each
// request, with a failed check each time. A list is scanned in its order
// and the first node over CAN ends the scan.
//
// Callers may come from any thread: the whole choice runs under the
// factory's mutex "RemoteFileLoadFactory". The providers, the resolver and
// the peer manager are not owned and outlive the factory.
#ifndef BASE_REMOTEFILE_REMOTEFILELOADFACTORY_H
#define BASE_REMOTEFILE_REMOTEFILELOADFACTORY_H

#include <cstddef>

#include "Base/remotefile/IRemoteFileLoadFactory.h"
#include "Hw/ZelMutex.h"
#include "ZelGeneral/remotefile/IRemoteFileHandlerProvider.h"
#include "ZelGeneral/remotefile/RemoteFileFactory.h"

namespace zel::quornet {
namespace peer {
class IPeerManager;
}
namespace service {
class IAddressResolver;
}
} // namespace zel::quornet

namespace rir::remotefile {

class RemoteFileLoadFactory : public IRemoteFileLoadFactory {
public:
    static constexpr std::size_t kCacheSize = 8;

    RemoteFileLoadFactory(zel::remotefile::IRemoteFileHandlerProvider& networkProvider,
                          zel::remotefile::IRemoteFileHandlerProvider& canProvider,
                          const zel::quornet::service::IAddressResolver& resolver,
                          zel::quornet::peer::IPeerManager& peers);
    RemoteFileLoadFactory(const RemoteFileLoadFactory&) = delete;
    RemoteFileLoadFactory& operator=(const RemoteFileLoadFactory&) = delete;

    // The program's factory (null until start-up installs one; not owned).
    static RemoteFileLoadFactory* instance();
    static void install(RemoteFileLoadFactory* factory);

    LoadPtr createCanLoad(std::int32_t options) override;
    LoadPtr createNetworkLoad(std::int32_t options) override;
    LoadPtr createLoadForNodes(const ZelList<long int>& nodes, bool& network, std::int32_t options) override;
    LoadPtr createLoadForNode(long int node, bool& network, std::int32_t options) override;

    // The remote file access of each transport (the file times of the
    // console ask it directly).
    zel::remotefile::IRemoteFileHandlerProvider& canProvider() { return m_canProvider; }
    zel::remotefile::IRemoteFileHandlerProvider& networkProvider() { return m_networkProvider; }

private:
    struct CachedNode {
        long int node;
        bool network;
    };

    // Under the mutex.
    bool chooseNetwork(long int node);
    bool isConnectedPeer(long int node) const;
    LoadPtr load(bool network, std::int32_t options);

    zel::remotefile::IRemoteFileHandlerProvider& m_networkProvider;
    zel::remotefile::IRemoteFileHandlerProvider& m_canProvider;
    const zel::quornet::service::IAddressResolver& m_resolver;
    zel::quornet::peer::IPeerManager& m_peers;
    zel::remotefile::RemoteFileFactory m_networkFiles;
    zel::remotefile::RemoteFileFactory m_canFiles;
    ZelMutex m_mutex;
    CachedNode m_cache[kCacheSize];
    std::size_t m_cached;
};

} // namespace rir::remotefile

#endif
