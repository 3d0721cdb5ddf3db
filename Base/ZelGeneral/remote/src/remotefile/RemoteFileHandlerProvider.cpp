#include "ZelGeneral/remotefile/RemoteFileHandlerProvider.h"

#include <mutex>

#include <boost/shared_ptr.hpp>

#include "Hw/OsEventPool.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/event/SystemEventDispatcherProxyFactory.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"
#include "ZelGeneral/process/ProcessIdent.h"
#include "ZelGeneral/remotefile/EthernetMultiCopyRemoteFiles.h"
#include "ZelGeneral/remotefile/LocalDiskFile.h"
#include "ZelGeneral/remotefile/RemoteFileCalls.h"
#include "ZelGeneral/remotefile/RemoteFileHandler.h"

namespace zel {
namespace remotefile {

namespace {

constexpr const char* kContextName = "Remote file handler context";
constexpr std::int32_t kContextPriority = 50;
constexpr std::int32_t kContextEventLogSize = 1000;
constexpr std::int32_t kNotSetProcessId = -3;

struct StoredIdent {
    std::mutex mutex;
    ProcessIdent ident{kNotSetProcessId, -1, -2};
};

// The provider's context: made once, by the one construction, and kept to
// the end of the process.
zel::activecxt::ActiveContext* g_handlerContext = nullptr;

StoredIdent& stored()
{
    static StoredIdent* const ident = new StoredIdent();
    return *ident;
}

// The stored ident; not set yet throws.
ProcessIdent checkedIdent()
{
    StoredIdent& s = stored();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.ident.getProcessId() == kNotSetProcessId) {
        throw zel::exception::IllegalStateException(
            __FILE__, __LINE__,
            "The remote file handler provider needs its process ident. Use "
            "RemoteFileHandlerProvider::setProcessIdent before calling RemoteFileHandlerProvider::instance().");
    }
    return s.ident;
}

template <class Call>
boost::shared_ptr<Call> makeCall(events::IEventService* service)
{
    return boost::shared_ptr<Call>(new Call(service, events::detail::SystemEventDispatcherProxyFactory::instance(),
                                            Singleton<zel::thread::SingletonOsEventPool>::getInstance()));
}

} // namespace

void RemoteFileHandlerProvider::setProcessIdent(const ProcessIdent& ident)
{
    StoredIdent& s = stored();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.ident.getProcessId() != kNotSetProcessId) {
        throw zel::exception::IllegalStateException(__FILE__, __LINE__,
                                                    "The process ident of the registry was already set.");
    }
    s.ident = ident;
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

    auto openCall = makeCall<RemoteFileOpenCall>(service);
    auto closeCall = makeCall<RemoteFileCloseCall>(service);
    auto writeCall = makeCall<RemoteFileWriteCall>(service);
    auto readCall = makeCall<RemoteFileReadCall>(service);
    auto eraseCall = makeCall<RemoteFileEraseCall>(service);
    auto sizeCall = makeCall<RemoteFileGetFileSizeCall>(service);
    auto dirCreateCall = makeCall<RemoteDirCreateCall>(service);
    auto getTimeCall = makeCall<RemoteFileGetFileTimeCall>(service);
    auto setTimeCall = makeCall<RemoteFileSetFileTimeCall>(service);

    m_localFiles = new LocalDiskFile();
    m_handler = new RemoteFileHandler(m_localFiles, openCall, closeCall, writeCall, readCall, eraseCall, sizeCall,
                                      dirCreateCall, getTimeCall, setTimeCall,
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

} // namespace remotefile
} // namespace zel
