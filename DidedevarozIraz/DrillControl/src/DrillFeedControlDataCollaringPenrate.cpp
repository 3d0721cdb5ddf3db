/*
 * Keeps the state of collaring under penetration rate control, separately for pressure and flow
 * mode. A start or restart goes through begin, recordActuation notes the actuation while collaring
 * is active, and finishCollaring stores the setpoint that the next restart in that mode uses.
 */
#include "DrillControl/DrillFeedControlDataCollaringPenrate.h"

namespace rb::drillControl::drillFeedControl {

DrillFeedControlDataCollaringPenrate::DrillFeedControlDataCollaringPenrate(IPenetrationRateControlFSM& penRateControl,
                                                                           zel::datapoint::BoolDatapoint& activeDebug)
    : m_penRateControl(penRateControl), m_activeDebug(activeDebug)
{
}

void DrillFeedControlDataCollaringPenrate::set(bool active, bool firstPending)
{
    m_firstPending = firstPending;
    m_active = active;
    m_activeDebug.set(active);
    m_penRateControl.setCollaring(active);
    // The indication outlasts collaring: it is cleared when collaring is off and pressure
    // regulation is on, whichever comes last.
    if (active) {
        m_indicated = true;
    } else if (m_pressureRegulation) {
        m_indicated = false;
    }
}

void DrillFeedControlDataCollaringPenrate::begin(bool pressureMode, double penRate, bool firstPending)
{
    m_pressureMode = pressureMode;
    m_collaringPenRate = penRate;
    set(true, firstPending);
}

void DrillFeedControlDataCollaringPenrate::startPressureCollaring(double penRate)
{
    m_pressureCollaringStarted = true;
    begin(true, penRate, true);
}

// Without a pending first actuation, getStartActuation returns offset plus value straight away.
void DrillFeedControlDataCollaringPenrate::startPressureCollaringNoFirstActuation(double penRate)
{
    m_pressureCollaringStarted = true;
    begin(true, penRate, false);
}

void DrillFeedControlDataCollaringPenrate::restartPressureCollaring() { begin(true, m_pressureSetpoint, true); }

void DrillFeedControlDataCollaringPenrate::startFlowCollaring(double penRate)
{
    m_flowCollaringStarted = true;
    begin(false, penRate, true);
}

void DrillFeedControlDataCollaringPenrate::restartFlowCollaring() { begin(false, m_flowSetpoint, true); }

// A setpoint more than 20 percent above the reference is pulled back by a quarter of the gap: 20
// against 10 becomes 20 - 10 / 4 = 17.5, while 11 stays.
void DrillFeedControlDataCollaringPenrate::finishCollaring(double setpoint, double reference)
{
    if (!m_active) {
        return;
    }
    if (1.2 * reference < setpoint) {
        setpoint -= (setpoint - reference) / 4.0;
    }
    (m_pressureMode ? m_pressureSetpoint : m_flowSetpoint) = setpoint;
    set(false, false);
}

void DrillFeedControlDataCollaringPenrate::setPressureRegulation(bool on)
{
    m_pressureRegulation = on;
    if (on && !m_active) {
        m_indicated = false;
    }
}

void DrillFeedControlDataCollaringPenrate::reset()
{
    m_pressureActuation = 0.0;
    m_flowActuation = 0.0;
    m_pressureSetpoint = 0.0;
    m_flowSetpoint = 0.0;
    m_pressureCollaringStarted = false;
    m_flowCollaringStarted = false;
    // Checked so that the controller and the debug datapoint are not written when collaring is
    // already off.
    if (m_active) {
        set(false, false);
    }
}

void DrillFeedControlDataCollaringPenrate::recordActuation(double actuation)
{
    if (m_active) {
        (m_pressureMode ? m_pressureActuation : m_flowActuation) = actuation;
    }
}

// The first call after a start returns the actuation recorded in this mode, or the fallback if
// none above zero exists. That call uses up the pending mark, so later ones return offset plus
// value.
double DrillFeedControlDataCollaringPenrate::getStartActuation(double value, double fallback, double offset)
{
    const double recorded = m_pressureMode ? m_pressureActuation : m_flowActuation;
    double result = fallback;
    if (m_firstPending && recorded > 0.0) {
        result = recorded;
    } else if (!m_firstPending) {
        result = offset + value;
    }
    m_firstPending = false;
    return result;
}

} // namespace rb::drillControl::drillFeedControl
