/*
 * Publishes three events through the shared data object on each call of execute(), in the fixed
 * order execute, level 2, level 3.
 */
#include "Stingers/PwmStingerManager.h"

namespace kalder::stinger {

void PwmStingerManager::execute()
{
    const boost::intrusive_ptr<zel::events::Event> execute = EvExecute::prototype();
    const boost::intrusive_ptr<zel::events::Event> level2 = EvExecuteLevel_2::prototype();
    const boost::intrusive_ptr<zel::events::Event> level3 = EvExecuteLevel_3::prototype();
    m_pData->publishEvent(execute);
    m_pData->publishEvent(level2);
    m_pData->publishEvent(level3);
}

} // namespace kalder::stinger
