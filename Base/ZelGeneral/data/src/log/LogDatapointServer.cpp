/*
 * Creates datapoints and log groups from log configurations and keeps them in two lists, so that
 * callers get plain references and pointers while the server holds ownership. The dynamic class of
 * a configuration decides what is accepted and which group is built. Groups draw their time
 * source, and in one case their event service, from the two contexts given to the constructor. One
 * lock guards additions to both lists; the objects themselves are constructed before it is taken.
 */
#include "ZelGeneral/log/detail/LogDatapointServer.h"

#include <mutex>
#include <typeinfo>

#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/ActiveSyncContext.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/LogDatapointConfig.h"
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"
#include "ZelGeneral/log/detail/CyclicLogGroup.h"
#include "ZelGeneral/log/detail/EventLogGroup.h"
#include "ZelGeneral/log/detail/LogDatapoint.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"
#include "ZelGeneral/log/detail/PostMortemLogGroup.h"
#include "ZelGeneral/log/detail/SyncLogGroup.h"

namespace zel::log {

ILogDatapointServer::~ILogDatapointServer() = default;

namespace detail {

using namespace zel::datapoint;

namespace {

// Where the refusals of this server are reported.
constexpr const char* kLogDatapointServerSource = "LogDatapointServer";

// The configuration as the class the request needs; another log class
// throws std::bad_cast.
template <class Config, class Given>
const Config& as(const Given& config)
{
    return dynamic_cast<const Config&>(config);
}

} // namespace

// The caller keeps ownership of both contexts. They have to outlive this server and its groups,
// which is why SingletonLogDatapointServer resets this server before it resets the contexts.
LogDatapointServer::LogDatapointServer(zel::activecxt::ActiveContext* timingContext,
                                       zel::activecxt::ActiveSyncContext* syncContext)
    : m_pTimingContext(timingContext), m_pSyncContext(syncContext), m_datapoints(), m_groups(),
      m_lock("LogDatapointServer")
{
}

LogDatapointServer::~LogDatapointServer() = default;

bool LogDatapointServer::supports(const GroupConfig& config) const
{
    return dynamic_cast<const LogGroupConfig*>(&config) != nullptr;
}

bool LogDatapointServer::supports(const DatapointConfig& config) const
{
    return dynamic_cast<const LogDatapointConfig*>(&config) != nullptr ||
           dynamic_cast<const LogVectorDatapointConfig*>(&config) != nullptr;
}

void LogDatapointServer::keep(const std::shared_ptr<Datapoint>& datapoint)
{
    // Requests may come from several threads, and push_back can move the list's storage, so
    // additions are serialized.
    std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
    m_datapoints.push_back(datapoint);
}

template <class K>
K& LogDatapointServer::datapointOf(const DatapointConfig& config)
{
    // supports accepts scalar and vector log configurations alike, so the cast in as still decides
    // whether the class fits a scalar request.
    if (!supports(config)) {
        throw NotSupportedConfigException(kLogDatapointServerSource, 189, config);
    }
    // The datapoint works on its own clone, so the caller may pass a temporary configuration or
    // change it afterwards.
    const std::shared_ptr<const LogDatapointConfig> copy(as<LogDatapointConfig>(config).clone());
    auto datapoint = std::make_shared<LogDatapoint<K>>(copy);
    // Keeping comes before returning: without the entry in m_datapoints the shared pointer would
    // delete the datapoint at the end of this method and leave the reference dangling.
    keep(datapoint);
    return *datapoint;
}

template <class V>
V& LogDatapointServer::datapointOf(const VectorDatapointConfig& config)
{
    // The cast selects the DatapointConfig overload of supports, the one that knows the log
    // configuration classes.
    if (!supports(static_cast<const DatapointConfig&>(config))) {
        throw NotSupportedConfigException(kLogDatapointServerSource, 206, config);
    }
    const std::shared_ptr<const LogVectorDatapointConfig> copy(as<LogVectorDatapointConfig>(config).clone());
    auto datapoint = std::make_shared<LogVectorDatapoint<V>>(copy);
    keep(datapoint);
    return *datapoint;
}

// Every kind's request, instantiated here where the template is defined:
// the getters that call it are inline and may be compiled in any file.
#define ZEL_LOG_SERVER_KIND(Kind, Config)                                                                      \
    template zel::datapoint::Kind& LogDatapointServer::datapointOf<zel::datapoint::Kind>(                       \
        const zel::datapoint::Config&);
ZEL_DATAPOINT_KINDS(ZEL_LOG_SERVER_KIND)
#undef ZEL_LOG_SERVER_KIND

IGroup* LogDatapointServer::getGroup(const GroupConfig& config)
{
    zel::time::ITimerService* timers = m_pTimingContext->getTimerService();
    std::shared_ptr<ILogGroup> group;
    // The classes are tried in this order and the first match wins. A configuration that fits none
    // of them ends in the exception below, with m_groups unchanged.
    if (const auto* cyclic = dynamic_cast<const CyclicLogGroupConfig*>(&config)) {
        group = std::make_shared<CyclicLogGroup>(*cyclic, timers);
    } else if (const auto* event = dynamic_cast<const EventLogGroupConfig*>(&config)) {
        group = std::make_shared<EventLogGroup>(*event, timers->getTimeStampProvider());
    } else if (const auto* postMortem = dynamic_cast<const PostMortemLogGroupConfig*>(&config)) {
        group = std::make_shared<PostMortemLogGroup>(*postMortem, timers->getTimeStampProvider());
    } else if (const auto* sync = dynamic_cast<const SyncLogGroupConfig*>(&config)) {
        // The sync group alone needs the second context: it listens on that context's event
        // service but takes its time stamps from the timing context, like the other groups.
        group = std::make_shared<SyncLogGroup>(*sync, m_pSyncContext->getEventService(),
                                               timers->getTimeStampProvider());
    } else {
        throw NotSupportedConfigException(kLogDatapointServerSource, 174, config);
    }
    // Locked only now, so the group constructors run without holding the server's lock.
    std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
    m_groups.push_back(group);
    // Ownership stays in m_groups; the pointer is valid as long as this server holds the group,
    // and the caller must not delete it.
    return group.get();
}

} // namespace detail
} // namespace zel::log
