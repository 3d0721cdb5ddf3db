#include "ZelGeneral/remotefile/RemoteFileHandlerProvider.h"

#include "Hw/OsEventPool.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/event/SystemEventDispatcherProxyFactory.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/InstalledProcessIdent.h"
#include "ZelGeneral/remotefile/EthernetMultiCopyRemoteFiles.h"
#include "ZelGeneral/remotefile/LocalDiskFile.h"
#include "ZelGeneral/remotefile/RemoteFileHandler.h"

namespace zel::remotefile {

namespace {

constexpr const char* kContextName = "Remote file handler context";
constexpr TaskPriority kContextPriority = TaskPriority::kRemoteFileHandlerContext;
constexpr std::int32_t kContextEventLogSize = 1000;

// The provider's context: made once, by the one construction, and kept to
// the end of the process.
zel::activecxt::ActiveContext* g_handlerContext = nullptr;

InstalledProcessIdent& stored()
{
    static InstalledProcessIdent ident;
    return ident;
}

// The stored ident; not set yet throws.
ProcessIdent checkedIdent()
{
    return stored().getInstalled(
        __FILE__, __LINE__,
        "The remote file handler provider needs its process ident. Use "
        "RemoteFileHandlerProvider::setProcessIdent before calling RemoteFileHandlerProvider::instance().");
}

} // namespace

void RemoteFileHandlerProvider::setProcessIdent(const ProcessIdent& ident)
{
    stored().installOnce(ident, __FILE__, __LINE__, "The process ident of the registry was already set.");
}

RemoteFileHandlerProvider* RemoteFileHandlerProvider::instance()
{
    return Singleton<RemoteFileHandlerProvider>::getInstance();
}

RemoteFileHandlerProvider::RemoteFileHandlerProvider()
{
    const ProcessIdent ident = checkedIdent();
    const zel::log::detail::EventLogGroupConfig logConfig(ZelString(kContextName), kContextEventLogSize);
    zel::datapoint::IGroup* eventLog = zel::log::SingletonLogDatapointServer::instance()->getGroup(logConfig);
    // Lives until the process ends, like everything it serves.
    auto* context = new zel::activecxt::ActiveContext(kContextName, ident, kContextPriority, eventLog, true);
    g_handlerContext = context;
    events::IEventService* service = context->getEventService();

    m_localFiles = new LocalDiskFile();
    m_handler = new RemoteFileHandler(
        m_localFiles,
        makeRemoteFileCalls(service, events::detail::SystemEventDispatcherProxyFactory::instance(),
                            Singleton<zel::thread::SingletonOsEventPool>::getInstance()),
        events::SystemEventRegistry::instance());
    m_handler->attach(service);
    m_multiCopy = new EthernetMultiCopyRemoteFiles(this);
    context->start();
}

IRemoteFile* RemoteFileHandlerProvider::getRemoteFile()
{
    return m_handler;
}

IMultiCopyRemoteFiles* RemoteFileHandlerProvider::getMultiCopy()
{
    return m_multiCopy;
}

} // namespace zel::remotefile
