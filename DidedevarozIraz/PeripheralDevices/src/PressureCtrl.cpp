#include "PeripheralDevices/PressureCtrl.h"

#include "ZelGeneral/datapoint/DatapointSubscription.h"

PressureCtrl::PressureCtrl(zel::datapoint::LongDatapoint& output, zel::datapoint::LongDatapoint& high,
                           zel::datapoint::LongDatapoint& normal, zel::datapoint::LongDatapoint& low,
                           zel::datapoint::BoolDatapoint& forced, zel::datapoint::BoolDatapoint& emergencyStop)
    : m_output(output),
      m_highDp(high),
      m_normalDp(normal),
      m_lowDp(low),
      m_forcedDp(forced),
      m_emergencyStopDp(emergencyStop)
{
    m_highDp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_normalDp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_lowDp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_forcedDp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_emergencyStopDp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

PressureCtrl::~PressureCtrl()
{
    m_highDp.unsubscribe(this);
    m_normalDp.unsubscribe(this);
    m_lowDp.unsubscribe(this);
    m_forcedDp.unsubscribe(this);
    m_emergencyStopDp.unsubscribe(this);
}

void PressureCtrl::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_highDp) {
        m_high = m_highDp.get();
    } else if (&datapoint == &m_normalDp) {
        m_normal = m_normalDp.get();
    } else if (&datapoint == &m_lowDp) {
        m_low = m_lowDp.get();
    } else if (&datapoint == &m_forcedDp) {
        m_forced = m_forcedDp.get();
    } else if (&datapoint == &m_emergencyStopDp) {
        const bool stop = m_emergencyStopDp.get();
        if (stop && !m_emergencyStop) {
            m_emergencyStop = stop;
            setLevel(0);
        }
        m_emergencyStop = stop;
    }
}

void PressureCtrl::setLevel(int level)
{
    if (m_forced) {
        return;
    }
    switch (level) {
    case 1:
        m_output.set(m_low);
        break;
    case 2:
        m_output.set(m_normal);
        break;
    case 3:
        m_output.set(m_high);
        break;
    default:
        m_output.set(0);
        break;
    }
}
