/*
 * Builds and owns the process-wide log server together with its timing and sync contexts, and
 * registers it with the multi datapoint server. Both process idents have to be set before the
 * first call of instance, and start has to follow to run the contexts. The contexts need an event
 * log group before the server that creates such groups exists, so a proxy first leads to a plain
 * collecting group and is switched to the real one at the end of the build. Datapoint and group
 * requests then go straight to the inner LogDatapointServer.
 */
#include "ZelGeneral/log/SingletonLogDatapointServer.h"

#include <mutex>

#include "Hw/TaskPriorities.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/ActiveSyncContext.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/log/LazyDatapointServer.h"
#include "ZelGeneral/log/ProxyGroup.h"
#include "ZelGeneral/log/detail/GroupImpl.h"
#include "ZelGeneral/log/detail/LogDatapointServer.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"

namespace zel::log {

using namespace zel::datapoint;

namespace {

constexpr TaskPriority kTimingPriority = TaskPriority::kTimingContext;
constexpr TaskPriority kSyncPriority = TaskPriority::kLogDatapointSyncContext;
constexpr std::int32_t kEventLogSize = 1000;
// Marks an ident as not set yet. An ident stored with this process id would still count as
// missing.
constexpr std::int32_t kDatapointServerNotSetProcessId = -3;
// Where the failures of the server's set-up are reported.
constexpr const char* kSingletonLogServerSource = "SingletonLogDatapointServer";

struct Idents {
    std::mutex mutex;
    ProcessIdent timing{kDatapointServerNotSetProcessId, -1, -2};
    ProcessIdent sync{kDatapointServerNotSetProcessId, -1, -2};
};

Idents& idents()
{
    // Deliberately not deleted, so the idents and their mutex stay usable while other static
    // objects are being destroyed.
    static Idents* const stored = new Idents();
    return *stored;
}

bool isSet(const ProcessIdent& ident)
{
    return ident.getProcessId() != kDatapointServerNotSetProcessId;
}

} // namespace

void SingletonLogDatapointServer::setProcessIdents(const ProcessIdent& timingIdent, const ProcessIdent& syncIdent)
{
    Idents& stored = idents();
    std::lock_guard<std::mutex> lock(stored.mutex);
    // One stored ident is enough to refuse, so the pair is set together and only once.
    if (isSet(stored.timing) || isSet(stored.sync)) {
        throw zel::exception::IllegalStateException(kSingletonLogServerSource, 97,
                                                    "The process idents of this log server were already set.");
    }
    stored.timing = timingIdent;
    stored.sync = syncIdent;
}

SingletonLogDatapointServer* SingletonLogDatapointServer::instance()
{
    return Singleton<SingletonLogDatapointServer>::getInstance();
}

SingletonLogDatapointServer::SingletonLogDatapointServer()
    : m_pLazyDatapointServer(new LazyDatapointServer()),
      m_pCollectingGroup(),
      m_pEventLogGroup(),
      m_pTimingContext(),
      m_pSyncContext(),
      m_pLogDatapointServer()
{
    // Fetched outside the try block because the handler below needs it too.
    SingletonMultiDatapointServer* global = SingletonMultiDatapointServer::instance();
    try {
        build();
    } catch (...) {
        // Nothing of a failed build stays reachable: the process-wide server
        // forgets the stand-in, and the contexts that go with the members
        // take their datapoints out of the collecting group.
        global->removeServer(m_pLazyDatapointServer.get());
        global->removeServer(this);
        // The proxy is still null when the build failed early, for instance on missing idents;
        // then there is no group to switch back.
        if (m_pEventLogGroup != nullptr) {
            m_pEventLogGroup->setGroup(m_pCollectingGroup.get());
        }
        throw;
    }
}

void SingletonLogDatapointServer::build()
{
    ProcessIdent timingIdent;
    ProcessIdent syncIdent;
    {
        // Both idents are copied under one lock, so they come from the same setProcessIdents call,
        // and the lock is free again before the contexts are created.
        Idents& stored = idents();
        std::lock_guard<std::mutex> lock(stored.mutex);
        timingIdent = stored.timing;
        syncIdent = stored.sync;
    }
    if (!isSet(timingIdent) || !isSet(syncIdent)) {
        throw zel::exception::IllegalStateException(
            kSingletonLogServerSource, 309,
            "This class can not be instantiated without specifiedprocess idents. Use "
            "SingletonLogDatapointServer::setProcessIdents before calling SingletonLogDatapointServer::instance().");
    }
    SingletonMultiDatapointServer* global = SingletonMultiDatapointServer::instance();
    global->addServer(m_pLazyDatapointServer.get());

    const detail::EventLogGroupConfig config(ZelString("System event log"), kEventLogSize);
    m_pCollectingGroup.reset(new zel::datapoint::detail::GroupImpl<IGroup>(config));
    // Breaks a circle: the contexts need an event log group, the log server needs the contexts,
    // and the real group needs the log server. The contexts keep this proxy, so the later switch
    // reaches them without their knowing.
    m_pEventLogGroup.reset(new ProxyGroup(m_pCollectingGroup.get()));
    m_pTimingContext.reset(new zel::activecxt::ActiveContext("Timing context", timingIdent, kTimingPriority,
                                                             m_pEventLogGroup.get(), true));
    m_pSyncContext.reset(new zel::activecxt::ActiveSyncContext("LogDatapointSyncContext", syncIdent, kSyncPriority,
                                                               m_pEventLogGroup.get(), true));
    m_pLogDatapointServer.reset(new detail::LogDatapointServer(m_pTimingContext.get(), m_pSyncContext.get()));

    // The same configuration as the collecting group, now as a real event log group of 1000
    // entries, owned by the log server.
    IGroup* eventGroup = m_pLogDatapointServer->getGroup(config);
    zel::assert::assertNotNull(eventGroup, "pGroup", kSingletonLogServerSource, 72);
    // Hands over what the contexts have added so far. With three datapoints collected, indexes 0
    // to 2 are added in that order. Skipping this would leave them out of the real event log.
    for (std::int32_t i = 0; i < m_pCollectingGroup->size(); ++i) {
        eventGroup->add(m_pCollectingGroup->getElement(i));
    }
    // Switched only after the copy; later calls through the proxy reach the real group.
    m_pEventLogGroup->setGroup(eventGroup);

    global->removeServer(m_pLazyDatapointServer.get());
    global->addServer(this);
}

SingletonLogDatapointServer::~SingletonLogDatapointServer()
{
    // Unregistered first, so that the process-wide server no longer passes requests to an object
    // that is being taken apart.
    SingletonMultiDatapointServer::instance()->removeServer(this);
    // The contexts outlive the groups: the datapoints they take out of
    // their event log group on the way go to the collecting group then.
    m_pEventLogGroup->setGroup(m_pCollectingGroup.get());
    // Goes before the contexts because its groups still use them: a registered SyncLogGroup
    // removes itself from the sync context's event service in its destructor.
    m_pLogDatapointServer.reset();
    m_pSyncContext.reset();
    m_pTimingContext.reset();
}

void SingletonLogDatapointServer::start()
{
    // The constructor does not call start on either context, so this call is needed once the
    // server has been built.
    m_pSyncContext->start();
    m_pTimingContext->start();
}

IGroup* SingletonLogDatapointServer::getEventLogGroup() const
{
    // Returns the proxy, not the group behind it, so the pointer stays good across the switches
    // between collecting and real group.
    return m_pEventLogGroup.get();
}

bool SingletonLogDatapointServer::supports(const GroupConfig& config) const
{
    return m_pLogDatapointServer->supports(config);
}

bool SingletonLogDatapointServer::supports(const DatapointConfig& config) const
{
    return m_pLogDatapointServer->supports(config);
}

template <class K, class Config>
K& SingletonLogDatapointServer::datapointOf(const Config& config)
{
    return getDatapointOf<K>(*m_pLogDatapointServer, config);
}

// Every kind's request, instantiated here where the template is defined:
// the getters that call it are inline and may be compiled in any file.
#define ZEL_SINGLETON_LOG_SERVER_KIND(Kind, Config)                                                            \
    template zel::datapoint::Kind&                                                                              \
    SingletonLogDatapointServer::datapointOf<zel::datapoint::Kind, zel::datapoint::Config>(                     \
        const zel::datapoint::Config&);
ZEL_DATAPOINT_KINDS(ZEL_SINGLETON_LOG_SERVER_KIND)
#undef ZEL_SINGLETON_LOG_SERVER_KIND

IGroup* SingletonLogDatapointServer::getGroup(const GroupConfig& config)
{
    return m_pLogDatapointServer->getGroup(config);
}

} // namespace zel::log
