#include "Base/remotefile/SystemRemoteFileLoadFactory.h"

#include <mutex>

#include "Base/quornet/peer/SystemPeerManager.h"
#include "Base/quornet/service/AddressResolverFactory.h"
#include "Base/remotefile/RemoteFileLoadFactory.h"
#include "ZelGeneral/remotefile/CanFileHandlerProvider.h"
#include "ZelGeneral/remotefile/RemoteFileHandlerProvider.h"

namespace rir::remotefile {

namespace {

// The process's provider of one kind, asked at each use: the network's
// (RemoteFileHandlerProvider) or the CAN bus's (CanFileHandlerProvider, made
// at its first use).
template <class Provider>
class SystemFiles : public zel::remotefile::IRemoteFileHandlerProvider {
public:
    zel::remotefile::IRemoteFile* getRemoteFile() override { return Provider::instance()->getRemoteFile(); }
    zel::remotefile::IMultiCopyRemoteFiles* getMultiCopy() override { return Provider::instance()->getMultiCopy(); }
};

} // namespace

RemoteFileLoadFactory* installSystemRemoteFileLoadFactory()
{
    static std::mutex made;
    std::lock_guard<std::mutex> lock(made);
    static RemoteFileLoadFactory* factory = nullptr;
    if (factory == nullptr) {
        static SystemFiles<zel::remotefile::RemoteFileHandlerProvider> network;
        static SystemFiles<zel::remotefile::CanFileHandlerProvider> can;
        factory = new RemoteFileLoadFactory(network, can, zel::quornet::service::getSystemAddressResolver(),
                                            *zel::quornet::peer::SystemPeerManager::instance());
        RemoteFileLoadFactory::install(factory);
    }
    return factory;
}

} // namespace rir::remotefile
