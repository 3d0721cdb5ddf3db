/*
 * Builds an event log group from a PostMortemLogGroupConfig; a configuration of another class
 * throws std::bad_cast, and m_pConfig is taken from AbstractLogGroup::getConfig, not from the
 * argument.
 */
#include "ZelGeneral/log/detail/PostMortemLogGroup.h"

namespace zel::log::detail {

PostMortemLogGroup::PostMortemLogGroup(const LogGroupConfig& config,
                                       zel::time::ITimeStampProvider* timeStampProvider)
    : AbstractEventLogGroup(config, dynamic_cast<const PostMortemLogGroupConfig&>(config).getSize(),
                            timeStampProvider, "PostMortemLogGroupLock"),
      m_pConfig(&dynamic_cast<const PostMortemLogGroupConfig&>(AbstractLogGroup::getConfig()))
{
}

PostMortemLogGroup::~PostMortemLogGroup() = default;

} // namespace zel::log::detail
