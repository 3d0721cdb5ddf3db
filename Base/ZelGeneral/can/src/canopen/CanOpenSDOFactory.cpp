#include "ZelGeneral/canopen/CanOpenSDOFactory.h"

#include <atomic>

#include "ZelBasic/IllegalStateException.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/canopen/CanOpenSDOClientBroadcastLoad.h"
#include "ZelGeneral/canopen/CanOpenSDOClientDownload.h"
#include "ZelGeneral/canopen/CanOpenSDOClientProcess.h"
#include "ZelGeneral/canopen/CanOpenSDOClientUpload.h"
#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/CanRemoteFileServerActor.h"

namespace zel::can_open {

namespace {

const char kCanOpenSDOFactorySource[] = "CanOpenSDOFactory";
constexpr std::int32_t kAlreadyDefinedCheck = 47;
constexpr std::int32_t kNotDefinedCheck = 65;

std::atomic<ISDOMutexProvider*> g_provider{nullptr};

ISDOMutexProvider* definedProvider(ISDOMutexProvider* provider)
{
    if (provider == nullptr) {
        throw zel::exception::IllegalStateException(kCanOpenSDOFactorySource, kNotDefinedCheck,
                                                    std::string("The SDO Mutex Provider is not defined"));
    }
    return provider;
}

} // namespace

void setSdoMutexProvider(ISDOMutexProvider* provider)
{
    ISDOMutexProvider* none = nullptr;
    if (!g_provider.compare_exchange_strong(none, provider)) {
        throw zel::exception::IllegalStateException(kCanOpenSDOFactorySource, kAlreadyDefinedCheck,
                                                    std::string("The SDO Mutex Provider is already defined"));
    }
}

ISDOMutexProvider* getSdoMutexProvider()
{
    return g_provider.load();
}

CanOpenSDOFactory* CanOpenSDOFactory::instance()
{
    return Singleton<CanOpenSDOFactory>::getInstance();
}

CanOpenSDOFactory::CanOpenSDOFactory() : CanOpenSDOFactory(getSdoMutexProvider(), nullptr, nullptr) {}

CanOpenSDOFactory::CanOpenSDOFactory(ISDOMutexProvider* provider, ZelDataBase* database,
                                     zel::hw::IOsShell* osShell)
    : m_provider(definedProvider(provider)),
      m_database(database),
      m_osShell(osShell),
      m_mutex("CanOpenSDOFactory"),
      m_clientProcessStarted(false),
      m_clientProcess(nullptr)
{
}

CanOpenSDOFactory::~CanOpenSDOFactory() = default;

void CanOpenSDOFactory::createEngines()
{
    MutexLock lock(m_mutex);
    if (m_download == nullptr) {
        m_download = std::make_unique<CanOpenSDOClientDownload>(*m_provider, m_database, m_osShell);
        m_upload = std::make_unique<CanOpenSDOClientUpload>(*m_provider, m_database, m_osShell);
        m_broadcast = std::make_unique<CanOpenSDOClientBroadcastLoad>(*m_provider, m_database, m_osShell);
    }
}

ICanOpenSDOClientDownload& CanOpenSDOFactory::getDownloadClient()
{
    createEngines();
    return *m_download;
}

ICanOpenSDOClientUpload& CanOpenSDOFactory::getUploadClient()
{
    createEngines();
    return *m_upload;
}

ICanOpenSDOClientBroadcastLoad& CanOpenSDOFactory::getBroadcastLoadClient()
{
    createEngines();
    return *m_broadcast;
}

void CanOpenSDOFactory::startClient()
{
    createEngines();
    MutexLock lock(m_mutex);
    if (m_clientProcessStarted) {
        return;
    }
    m_clientProcessStarted = true;
    m_clientProcess = new CanOpenSDOClientProcess(m_clientDictionary, *m_download, *m_upload, m_broadcast.get(),
                                                  m_database);
}

void CanOpenSDOFactory::startServer(std::uint16_t net)
{
    MutexLock lock(m_mutex);
    if (net >= kNets || m_servers[net] != nullptr) {
        return;
    }
    const std::int32_t ownModule = ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
    m_fileServers[net] = std::make_unique<zel::remotefile::CanRemoteFileServerActor>(m_serverDictionary, net, m_osShell);
    m_servers[net] =
        std::make_unique<CanOpenSDOServerTask>(net, ownModule, m_serverDictionary, m_database, m_osShell);
}

CanOpenSDOServerTask* CanOpenSDOFactory::getServerTask(std::uint16_t net) const
{
    return net < kNets ? m_servers[net].get() : nullptr;
}

zel::remotefile::CanRemoteFileServerActor* CanOpenSDOFactory::getFileServer(std::uint16_t net) const
{
    return net < kNets ? m_fileServers[net].get() : nullptr;
}

} // namespace zel::can_open
