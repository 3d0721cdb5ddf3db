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
#include "ZelGeneral/log/ILogDatapointServer.h"
#include "ZelGeneral/log/ILogGroup.h"

namespace zel {
namespace activecxt {
class ActiveContext;
class ActiveSyncContext;
} // namespace activecxt
namespace log {
namespace detail {

class LogDatapointServer : public ILogDatapointServer {
public:
    // Neither context is owned; both must outlive the server's groups.
    LogDatapointServer(zel::activecxt::ActiveContext* timingContext, zel::activecxt::ActiveSyncContext* syncContext);
    LogDatapointServer(const LogDatapointServer&) = delete;
    LogDatapointServer& operator=(const LogDatapointServer&) = delete;
    ~LogDatapointServer() override;

    bool supports(const zel::datapoint::GroupConfig& config) const override;
    bool supports(const zel::datapoint::DatapointConfig& config) const override;

    zel::datapoint::LongDatapoint& getLongDatapoint(const zel::datapoint::DatapointConfig& config) override;
    zel::datapoint::FloatDatapoint& getFloatDatapoint(const zel::datapoint::DatapointConfig& config) override;
    zel::datapoint::BoolDatapoint& getBoolDatapoint(const zel::datapoint::DatapointConfig& config) override;
    zel::datapoint::StringDatapoint& getStringDatapoint(const zel::datapoint::DatapointConfig& config) override;
    zel::datapoint::StringUCDatapoint& getStringUCDatapoint(const zel::datapoint::DatapointConfig& config) override;
    zel::datapoint::WordDatapoint& getWordDatapoint(const zel::datapoint::DatapointConfig& config) override;
    zel::datapoint::DWordDatapoint& getDWordDatapoint(const zel::datapoint::DatapointConfig& config) override;
    zel::datapoint::DoubleDatapoint& getDoubleDatapoint(const zel::datapoint::DatapointConfig& config) override;

    zel::datapoint::LongVectorDatapoint& getLongVectorDatapoint(
        const zel::datapoint::VectorDatapointConfig& config) override;
    zel::datapoint::FloatVectorDatapoint& getFloatVectorDatapoint(
        const zel::datapoint::VectorDatapointConfig& config) override;
    zel::datapoint::BoolVectorDatapoint& getBoolVectorDatapoint(
        const zel::datapoint::VectorDatapointConfig& config) override;
    zel::datapoint::WordVectorDatapoint& getWordVectorDatapoint(
        const zel::datapoint::VectorDatapointConfig& config) override;
    zel::datapoint::DWordVectorDatapoint& getDWordVectorDatapoint(
        const zel::datapoint::VectorDatapointConfig& config) override;
    zel::datapoint::DoubleVectorDatapoint& getDoubleVectorDatapoint(
        const zel::datapoint::VectorDatapointConfig& config) override;

    // The new group, also an ILogGroup.
    zel::datapoint::IGroup* getGroup(const zel::datapoint::GroupConfig& config) override;

private:
    template <class K>
    K& makeDatapoint(const zel::datapoint::DatapointConfig& config);
    template <class V>
    V& makeVectorDatapoint(const zel::datapoint::VectorDatapointConfig& config);
    void keep(const std::shared_ptr<zel::datapoint::Datapoint>& datapoint);

    zel::activecxt::ActiveContext* m_pTimingContext;
    zel::activecxt::ActiveSyncContext* m_pSyncContext;
    // The groups go first: their samplers are subscribed to datapoints.
    std::vector<std::shared_ptr<zel::datapoint::Datapoint>> m_datapoints;
    std::vector<std::shared_ptr<ILogGroup>> m_groups;
    zel::thread::CriticalSection m_lock;
};

} // namespace detail
} // namespace log
} // namespace zel

#endif
