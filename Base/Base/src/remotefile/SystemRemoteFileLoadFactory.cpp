#include "Base/remotefile/SystemRemoteFileLoadFactory.h"

#include <mutex>

#include "Base/quornet/peer/SystemPeerManager.h"
#include "Base/quornet/service/AddressResolverFactory.h"
#include "Base/remotefile/RemoteFileLoadFactory.h"
#include "ZelGeneral/remotefile/CanFileHandlerProvider.h"
#include "ZelGeneral/remotefile/RemoteFileHandlerProvider.h"

namespace rir::remotefile {

namespace {

// The network provider of the process, asked at each use.
class SystemNetworkFiles : public zel::remotefile::IRemoteFileHandlerProvider {
public:
    zel::remotefile::IRemoteFile* getRemoteFile() override
    {
        return zel::remotefile::RemoteFileHandlerProvider::instance()->getRemoteFile();
    }
    zel::remotefile::IMultiCopyRemoteFiles* getMultiCopy() override
    {
        return zel::remotefile::RemoteFileHandlerProvider::instance()->getMultiCopy();
    }
};

// The CAN provider of the process, made at its first use.
class SystemCanFiles : public zel::remotefile::IRemoteFileHandlerProvider {
public:
    zel::remotefile::IRemoteFile* getRemoteFile() override
    {
        return zel::remotefile::CanFileHandlerProvider::instance()->getRemoteFile();
    }
    zel::remotefile::IMultiCopyRemoteFiles* getMultiCopy() override
    {
        return zel::remotefile::CanFileHandlerProvider::instance()->getMultiCopy();
    }
};

} // namespace

RemoteFileLoadFactory* installSystemRemoteFileLoadFactory()
{
    static std::mutex made;
    std::lock_guard<std::mutex> lock(made);
    static RemoteFileLoadFactory* factory = nullptr;
    if (factory == nullptr) {
        static SystemNetworkFiles network;
        static SystemCanFiles can;
        factory = new RemoteFileLoadFactory(network, can, zel::quornet::service::getSystemAddressResolver(),
                                            *zel::quornet::peer::SystemPeerManager::instance());
        RemoteFileLoadFactory::install(factory);
    }
    return factory;
}

} // namespace rir::remotefile
