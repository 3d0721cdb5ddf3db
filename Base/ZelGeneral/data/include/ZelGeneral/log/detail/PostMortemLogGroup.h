// zel::log::detail::PostMortemLogGroup: an event-driven log group
// (AbstractEventLogGroup.h) with no trigger of its own: while started it
// records every change of its datapoints, and at any moment it holds the
// newest changes of each, up to the configured size. Which of them a reader
// finds is decided by when the group is started and stopped and when it is
// read.
//
//     PostMortemLogGroup group(PostMortemLogGroupConfig("Crash", 100), timerService->getTimeStampProvider());
#ifndef ZELGENERAL_LOG_DETAIL_POSTMORTEMLOGGROUP_H
#define ZELGENERAL_LOG_DETAIL_POSTMORTEMLOGGROUP_H

#include "ZelGeneral/log/detail/AbstractEventLogGroup.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"

namespace zel::log::detail {

class PostMortemLogGroup : public AbstractEventLogGroup {
public:
    // The configuration must be a PostMortemLogGroupConfig; any other kind
    // throws std::bad_cast.
    PostMortemLogGroup(const LogGroupConfig& config, zel::time::ITimeStampProvider* timeStampProvider);
    ~PostMortemLogGroup() override;

    const PostMortemLogGroupConfig& getConfig() const override { return *m_pConfig; }

private:
    const PostMortemLogGroupConfig* m_pConfig;
};

} // namespace zel::log::detail

#endif
