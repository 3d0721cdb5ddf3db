/*
 * Reduces two on/off datapoints to one command: 1 while only the first is on, 2 while only the
 * second is on, otherwise 0. SwitchPair subscribes its owner, not itself, so the owner has to hand
 * each notification to changed(), and command() works from the values stored there. The getters of
 * CraneRadioInput defined here report an assert and answer neutral.
 */
#include "Pipeloader/CraneRadioPipeloaderInputs.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder::pipeloader {

SwitchPair::SwitchPair(zel::datapoint::BoolDatapoint* first, zel::datapoint::BoolDatapoint* second,
                       zel::datapoint::IDatapointSubscriber* owner)
    : m_pFirst(first), m_pSecond(second), m_pOwner(owner)
{
    m_pFirst->subscribe(zel::datapoint::DatapointSubscription(false, true, m_pOwner));
    m_pSecond->subscribe(zel::datapoint::DatapointSubscription(false, true, m_pOwner));
}

// Uses both datapoints again, so they must outlive the pair.
SwitchPair::~SwitchPair()
{
    m_pFirst->unsubscribe(m_pOwner);
    m_pSecond->unsubscribe(m_pOwner);
}

int SwitchPair::command() const
{
    // Both on at once cancels out to 0, as does neither.
    if (m_first && !m_second) {
        return 1;
    }
    if (m_second && !m_first) {
        return 2;
    }
    return 0;
}

bool SwitchPair::changed(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pFirst) {
        m_first = m_pFirst->get();
    } else if (&datapoint == m_pSecond) {
        m_second = m_pSecond->get();
    } else {
        // Tells the owner that the notification belongs to some other datapoint.
        return false;
    }
    return true;
}

PipeloaderMotionCommand CraneRadioInput::getSwingCommand()
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
    return {};
}

PipeloaderMotionCommand CraneRadioInput::getZoomCommand()
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
    return {};
}

int CraneRadioInput::getClampCommand()
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
    return 0;
}

int CraneRadioInput::getPlungeCommand()
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
    return 0;
}

int CraneRadioInput::getGripperCommand()
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
    return 0;
}

} // namespace kalder::pipeloader
