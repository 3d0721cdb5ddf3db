/*
 * Remembers the last pressure actuation of a drilling phase so that bit force control can restart
 * with it. The order is arm, record as often as needed, commit, then activate; record and commit
 * do nothing unless armed.
 */
#include "DrillControl/DFCNetforceRestartLastActuations.h"

#include "ZelBasic/DebugInfo.h"

namespace rb::drillControl::drillFeedControl {

DFCNetforceRestartLastActuations::DFCNetforceRestartLastActuations(IBitForceControlFSM& bitForceControl,
                                                                   zel::datapoint::BoolDatapoint& activeDebug)
    : m_bitForceControl(bitForceControl), m_activeDebug(activeDebug)
{
}

void DFCNetforceRestartLastActuations::arm()
{
    clear();
    m_armed = true;
}

void DFCNetforceRestartLastActuations::activate()
{
    // Without a committed value there is nothing to restart from, so the control is left
    // untouched.
    if (!m_available) {
        DebugInfo::reportAssert("DFCNetforceRestartLastActuations", 56);
        return;
    }
    m_active = true;
    m_bitForceControl.setRestartWithLastActuation(true);
    m_bitForceControl.limitPressureActuation(m_actuation);
    m_activeDebug.set(true);
}

void DFCNetforceRestartLastActuations::deactivate()
{
    if (!m_active) {
        return;
    }
    m_active = false;
    m_bitForceControl.setRestartWithLastActuation(false);
    m_bitForceControl.restorePressureActuation();
    m_activeDebug.set(false);
}

// Disarming freezes the value: later record calls no longer change it.
void DFCNetforceRestartLastActuations::commit()
{
    if (m_armed) {
        m_available = true;
        m_armed = false;
    }
}

void DFCNetforceRestartLastActuations::record(double actuation)
{
    if (m_armed) {
        m_actuation = actuation;
    }
}

// An active restart is also undone at the bit force control, so clearing never leaves the limit in
// place.
void DFCNetforceRestartLastActuations::clear()
{
    m_available = false;
    m_armed = false;
    m_actuation = 0.0;
    if (m_active) {
        deactivate();
    }
}

} // namespace rb::drillControl::drillFeedControl
