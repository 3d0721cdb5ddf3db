// zel::log::SingletonLogDatapointServer: the process's log datapoint server
// (detail/LogDatapointServer.h) with its two active contexts, the "Timing
// context" (priority 50), whose timer service drives the cyclic groups and
// dates the samples of every group, and the "LogDatapointSyncContext" (an
// active sync context, priority 38), whose sync cycle drives the sync
// groups. Both start with the system.
//
//     SingletonLogDatapointServer::setProcessIdents(timingIdent, syncIdent);   // once, at start-up
//     SingletonMultiDatapointServer::instance()->addServer(SingletonLogDatapointServer::instance());
//     ...
//     SingletonLogDatapointServer::instance()->start();
//
// Building it registers it with the process-wide MultiDatapointServer. While
// its contexts are built, a LazyDatapointServer stands in for it there, and
// the datapoints the contexts log collect in a plain group; once the server
// exists they move, in their order, into its event group "System event log"
// (1000 entries), which the contexts keep as their event log group from then
// on. Every request is forwarded to the LogDatapointServer.
//
// setProcessIdents a second time throws zel::exception::IllegalStateException
// "The process idents of this log server were already set."; instance()
// before it throws IllegalStateException "This class can not be instantiated
// without specifiedprocess idents. Use
// SingletonLogDatapointServer::setProcessIdents before calling
// SingletonLogDatapointServer::instance()." and makes nothing, so that a
// later call may succeed. The server lives until the process ends.
#ifndef ZELGENERAL_LOG_SINGLETONLOGDATAPOINTSERVER_H
#define ZELGENERAL_LOG_SINGLETONLOGDATAPOINTSERVER_H

#include <memory>

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/datapoint/DatapointServerKinds.h"
#include "ZelGeneral/log/ILogDatapointServer.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel {
namespace activecxt {
class ActiveContext;
class ActiveSyncContext;
} // namespace activecxt
namespace datapoint {
class LazyDatapointServer;
}
namespace log {

class ProxyGroup;
namespace detail {
class LogDatapointServer;
}

class SingletonLogDatapointServer
    : public zel::datapoint::DatapointServerKinds<SingletonLogDatapointServer, ILogDatapointServer> {
public:
    static void setProcessIdents(const ProcessIdent& timingIdent, const ProcessIdent& syncIdent);
    static SingletonLogDatapointServer* instance();

    // Starts the sync context, then the timing context.
    void start();
    // The event log group of the server's own contexts, the "System event
    // log" once the server is built.
    zel::datapoint::IGroup* getEventLogGroup() const;

    bool supports(const zel::datapoint::GroupConfig& config) const override;
    bool supports(const zel::datapoint::DatapointConfig& config) const override;

    zel::datapoint::IGroup* getGroup(const zel::datapoint::GroupConfig& config) override;

private:
    friend class Singleton<SingletonLogDatapointServer>;
    friend class zel::datapoint::DatapointServerKinds<SingletonLogDatapointServer, ILogDatapointServer>;

    SingletonLogDatapointServer();
    ~SingletonLogDatapointServer() override;
    SingletonLogDatapointServer(const SingletonLogDatapointServer&) = delete;
    SingletonLogDatapointServer& operator=(const SingletonLogDatapointServer&) = delete;

    void build();
    template <class K, class Config>
    K& datapointOf(const Config& config);

    std::unique_ptr<zel::datapoint::LazyDatapointServer> m_pLazyDatapointServer;
    std::unique_ptr<zel::datapoint::IGroup> m_pCollectingGroup;
    std::unique_ptr<ProxyGroup> m_pEventLogGroup;
    std::unique_ptr<zel::activecxt::ActiveContext> m_pTimingContext;
    std::unique_ptr<zel::activecxt::ActiveSyncContext> m_pSyncContext;
    std::unique_ptr<detail::LogDatapointServer> m_pLogDatapointServer;
};

} // namespace log
} // namespace zel

#endif
