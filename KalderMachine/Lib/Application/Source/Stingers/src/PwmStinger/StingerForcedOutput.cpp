/*
 * Blocks commands while the forced output flag is set: setOutput then returns false without
 * calling the PwmStinger, so it leaves that output as it is. The flag is a copy refreshed through
 * onDatapointChanged.
 */
#include "Stingers/PwmStinger/StingerForcedOutput.h"

namespace kalder::stinger {

StingerForcedOutput::StingerForcedOutput(zel::datapoint::BoolDatapoint* forcedOutput, PwmStinger* inner)
    : m_pForcedOutput(forcedOutput), m_pInner(inner)
{
    m_watch.copy(*m_pForcedOutput, m_forced);
}

StingerForcedOutput::~StingerForcedOutput() = default;

bool StingerForcedOutput::setOutput(int current)
{
    if (m_forced) {
        return false;
    }
    return m_pInner->setOutput(current);
}

void StingerForcedOutput::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::stinger
