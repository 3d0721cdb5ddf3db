#include "ZelGeneral/log/detail/EventLogGroup.h"

namespace zel::log::detail {

EventLogGroup::EventLogGroup(const LogGroupConfig& config, zel::time::ITimeStampProvider* timeStampProvider)
    : AbstractEventLogGroup(config, dynamic_cast<const EventLogGroupConfig&>(config).getSize(), timeStampProvider,
                            "EventLogGroupLock"),
      m_pConfig(&dynamic_cast<const EventLogGroupConfig&>(AbstractLogGroup::getConfig()))
{
}

EventLogGroup::~EventLogGroup() = default;

} // namespace zel::log::detail
