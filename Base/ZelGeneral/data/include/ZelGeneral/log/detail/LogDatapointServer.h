// zel::log::detail::LogDatapointServer: serves the log configurations.
//
//     LogDatapointConfig        a new LogDatapoint of the requested kind
//     LogVectorDatapointConfig  a new LogVectorDatapoint (vector getters)
//     CyclicLogGroupConfig      a new CyclicLogGroup on the timing context's
//                               timer service
//     EventLogGroupConfig,      a new EventLogGroup or PostMortemLogGroup
//     PostMortemLogGroupConfig  dated by that timer service's time stamps
//     SyncLogGroupConfig        a new SyncLogGroup driven by the sync
//                               context's event service
//
// Every request makes a new datapoint or group, also for a configuration
// asked before. The server owns what it makes and keeps it until it is
// destroyed; users keep plain pointers. Other configurations throw
// zel::datapoint::NotSupportedConfigException (a bare LogGroupConfig is
// supported but names no group kind); a LogVectorDatapointConfig given to a
// scalar getter, or a LogDatapointConfig to a vector getter, throws
// std::bad_cast. Requests may come from any thread.
#ifndef ZELGENERAL_LOG_DETAIL_LOGDATAPOINTSERVER_H
#define ZELGENERAL_LOG_DETAIL_LOGDATAPOINTSERVER_H

#include <memory>
#include <vector>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/datapoint/DatapointServerKinds.h"
#include "ZelGeneral/log/ILogDatapointServer.h"
#include "ZelGeneral/log/ILogGroup.h"

namespace zel {
namespace activecxt {
class ActiveContext;
class ActiveSyncContext;
} // namespace activecxt
namespace log::detail {

class LogDatapointServer : public zel::datapoint::DatapointServerKinds<LogDatapointServer, ILogDatapointServer> {
public:
    // Neither context is owned; both must outlive the server's groups.
    LogDatapointServer(zel::activecxt::ActiveContext* timingContext, zel::activecxt::ActiveSyncContext* syncContext);
    LogDatapointServer(const LogDatapointServer&) = delete;
    LogDatapointServer& operator=(const LogDatapointServer&) = delete;
    ~LogDatapointServer() override;

    bool supports(const zel::datapoint::GroupConfig& config) const override;
    bool supports(const zel::datapoint::DatapointConfig& config) const override;

    // The new group, also an ILogGroup.
    zel::datapoint::IGroup* getGroup(const zel::datapoint::GroupConfig& config) override;

private:
    friend class zel::datapoint::DatapointServerKinds<LogDatapointServer, ILogDatapointServer>;

    template <class K>
    K& datapointOf(const zel::datapoint::DatapointConfig& config);
    template <class V>
    V& datapointOf(const zel::datapoint::VectorDatapointConfig& config);
    void keep(const std::shared_ptr<zel::datapoint::Datapoint>& datapoint);

    zel::activecxt::ActiveContext* m_pTimingContext;
    zel::activecxt::ActiveSyncContext* m_pSyncContext;
    // The groups go first: their samplers are subscribed to datapoints.
    std::vector<std::shared_ptr<zel::datapoint::Datapoint>> m_datapoints;
    std::vector<std::shared_ptr<ILogGroup>> m_groups;
    zel::thread::CriticalSection m_lock;
};

} // namespace log::detail
} // namespace zel

#endif
