#include "Stingers/PwmStinger/StingerForcedOutput.h"

#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder {
namespace stinger {

StingerForcedOutput::StingerForcedOutput(zel::datapoint::BoolDatapoint* forcedOutput, PwmStinger* inner)
    : m_pForcedOutput(forcedOutput), m_pInner(inner)
{
    m_pForcedOutput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

StingerForcedOutput::~StingerForcedOutput()
{
    m_pForcedOutput->unsubscribe(this);
}

bool StingerForcedOutput::setOutput(int current)
{
    if (m_forced) {
        return false;
    }
    return m_pInner->setOutput(current);
}

void StingerForcedOutput::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pForcedOutput) {
        m_forced = m_pForcedOutput->get();
    }
}

} // namespace stinger
} // namespace kalder
