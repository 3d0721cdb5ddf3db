/*
 * Offers creation of log groups and file writers, each optionally switched by a database item. The
 * constructor wires up an active context with its own event log group, the shared log server and
 * the shared worker pool, and hands them to the implementation object. The create methods only
 * build the matching configuration or writer and pass it to addGroup or addWriter there.
 */
#include "ZelGeneral/log/LogService.h"

#include <boost/make_shared.hpp>

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/detail/ColumnTextFileWriter.h"
#include "ZelGeneral/log/detail/EventTextFileWriter.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"
#include "ZelGeneral/log/detail/LogServiceImpl.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/thread/WorkerThreadPool.h"

namespace zel::log {

namespace {

constexpr std::int32_t kOwnEventLogSize = 100;

} // namespace

LogService::LogService(const char* name, const ProcessIdent& ident, TaskPriority priority) : m_pImpl()
{
    // Has to come first: the context below needs an event log group, and the group comes from this
    // server. If the server cannot be built, for instance because its process idents are not set,
    // the exception leaves this constructor.
    ILogDatapointServer* server = SingletonLogDatapointServer::instance();
    zel::datapoint::IGroup* eventLog =
        server->getGroup(detail::EventLogGroupConfig(ZelString(name), kOwnEventLogSize));
    auto context = std::make_shared<zel::activecxt::ActiveContext>(name, ident, priority, eventLog, true);
    zel::thread::IWorkerThreadPool* pool = Singleton<zel::thread::SingletonWorkerThreadPool>::getInstance();
    m_pImpl.reset(new detail::LogServiceImpl(context, server, pool));
    // Started last, when m_pImpl already shares the context. If creating the implementation
    // throws, the context is released without having been started.
    context->start();
}

LogService::~LogService()
{
    // Takes down the controllers, which unsubscribe from their control items, and the writers. The
    // groups remain with the log server.
    m_pImpl.reset();
}

ILogGroup* LogService::createCyclicGroup(const ZelString& name, std::int32_t size, std::int32_t period,
                                         const DataBaseIdent& controlItem)
{
    // The configuration is a temporary that lives until addGroup returns. The group belongs to the
    // log server, not to the caller.
    return m_pImpl->addGroup(detail::CyclicLogGroupConfig(name, size, period), controlItem);
}

ILogGroup* LogService::createEventGroup(const ZelString& name, std::int32_t size, const DataBaseIdent& controlItem)
{
    return m_pImpl->addGroup(detail::EventLogGroupConfig(name, size), controlItem);
}

ILogGroup* LogService::createSyncGroup(const ZelString& name, std::int32_t size, const DataBaseIdent& controlItem)
{
    return m_pImpl->addGroup(detail::SyncLogGroupConfig(name, size), controlItem);
}

ILogGroup* LogService::createPostMortemGroup(const ZelString& name, std::int32_t size,
                                             const DataBaseIdent& controlItem)
{
    return m_pImpl->addGroup(detail::PostMortemLogGroupConfig(name, size), controlItem);
}

detail::ILogWriter* LogService::createColumnTextFileWriter(ILogGroup* group, const ZelFileInfo& file,
                                                           const char* separator, const DataBaseIdent& controlItem)
{
    // addWriter takes a boost::shared_ptr, hence boost::make_shared here. The returned writer
    // belongs to the implementation and must not be used after this service is gone.
    return m_pImpl->addWriter(boost::make_shared<detail::ColumnTextFileWriter>(group, file, separator), controlItem);
}

detail::ILogWriter* LogService::createEventTextFileWriter(ILogGroup* group, const ZelFileInfo& file,
                                                          const char* separator, const DataBaseIdent& controlItem)
{
    return m_pImpl->addWriter(boost::make_shared<detail::EventTextFileWriter>(group, file, separator), controlItem);
}

} // namespace zel::log
