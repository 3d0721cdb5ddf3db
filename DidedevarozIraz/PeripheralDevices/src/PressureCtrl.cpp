/*
 * Writes a low, normal or high pressure value, or 0, to an output datapoint. The three values and
 * the forced flag are local copies that onDatapointChanged() refreshes, and setLevel() picks among
 * them.
 */
#include "PeripheralDevices/PressureCtrl.h"

PressureCtrl::PressureCtrl(zel::datapoint::LongDatapoint& output, zel::datapoint::LongDatapoint& high,
                           zel::datapoint::LongDatapoint& normal, zel::datapoint::LongDatapoint& low,
                           zel::datapoint::BoolDatapoint& forced, zel::datapoint::BoolDatapoint& emergencyStop)
    : m_output(output), m_followed(this)
{
    m_followed.copy(high, m_high);
    m_followed.copy(normal, m_normal);
    m_followed.copy(low, m_low);
    m_followed.copy(forced, m_forced);
    m_followed.follow(emergencyStop, [this, &emergencyStop]() {
        const bool stop = emergencyStop.get();
        // The change from false to true sets the output to 0; a repeated true writes nothing.
        if (stop && !m_emergencyStop) {
            m_emergencyStop = stop;
            setLevel(0);
        }
        m_emergencyStop = stop;
    });
}

void PressureCtrl::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

void PressureCtrl::setLevel(int level)
{
    if (m_forced) {
        return;
    }
    // The copy is taken at the call, so a later change of a pressure value reaches the output with
    // the next setLevel().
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
