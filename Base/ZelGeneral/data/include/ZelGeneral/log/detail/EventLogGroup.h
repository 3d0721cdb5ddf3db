// zel::log::detail::EventLogGroup: the log group of the event logs, an
// event-driven group (AbstractEventLogGroup.h): every change of each of its
// datapoints while it is started is one entry of the time it was recorded,
// the new value and the datapoint; each datapoint keeps its newest entries
// up to the configured size.
//
//     EventLogGroup group(EventLogGroupConfig("System log", 1000), timerService->getTimeStampProvider());
//     group.add(&stateText);
//     group.start();
#ifndef ZELGENERAL_LOG_DETAIL_EVENTLOGGROUP_H
#define ZELGENERAL_LOG_DETAIL_EVENTLOGGROUP_H

#include "ZelGeneral/log/detail/AbstractEventLogGroup.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"

namespace zel::log::detail {

class EventLogGroup : public AbstractEventLogGroup {
public:
    // The configuration must be an EventLogGroupConfig; any other kind
    // throws std::bad_cast.
    EventLogGroup(const LogGroupConfig& config, zel::time::ITimeStampProvider* timeStampProvider);
    ~EventLogGroup() override;

    const EventLogGroupConfig& getConfig() const override { return *m_pConfig; }

private:
    const EventLogGroupConfig* m_pConfig;
};

} // namespace zel::log::detail

#endif
