/*
 * Turns a requested pressure into a valve current by linear interpolation between two configured
 * points, either at once or as a ramp. Both ways end in applyPressure, which stores the set point
 * and writes the two output datapoints unless the output is forced. A ramp moves one step per
 * EvExecute, so its speed is right only if that event comes at the period given to the
 * constructor.
 */
#include "Stingers/Fsm/PressureRegulator.h"

#include <cmath>

namespace kalder::stinger {

PressureRegulator::PressureRegulator(zel::datapoint::LongDatapoint* currentOutput,
                                     zel::datapoint::BoolDatapoint* forcedOutput,
                                     zel::datapoint::LongDatapoint* minCurrent,
                                     zel::datapoint::FloatDatapoint* minPressure,
                                     zel::datapoint::LongDatapoint* maxCurrent,
                                     zel::datapoint::FloatDatapoint* maxPressure,
                                     zel::datapoint::FloatDatapoint* requestedPressureOutput,
                                     zel::datapoint::LongDatapoint* maxAllowedCurrent,
                                     zel::events::IEventService* eventService, double executionPeriodMs)
    : m_pCurrentOutput(currentOutput),
      m_pMinCurrent(minCurrent),
      m_pMinPressure(minPressure),
      m_pMaxCurrent(maxCurrent),
      m_pMaxPressure(maxPressure),
      m_pForcedOutput(forcedOutput),
      m_pRequestedPressureOutput(requestedPressureOutput),
      m_pMaxAllowedCurrent(maxAllowedCurrent),
      m_pEventService(eventService),
      m_cycleTime(executionPeriodMs / 1000.0),
      m_handler(*this)
{
    m_eventEntry.enter(m_pEventService, &m_handler);
    m_watch.copy(*m_pForcedOutput, m_forcedOutput);
    m_watch.copy(*m_pMinCurrent, m_minCurrent);
    m_watch.copy(*m_pMinPressure, m_minPressure);
    m_watch.copy(*m_pMaxCurrent, m_maxCurrent);
    m_watch.copy(*m_pMaxPressure, m_maxPressure);
    m_watch.copy(*m_pMaxAllowedCurrent, m_maxAllowedCurrent);
}

PressureRegulator::~PressureRegulator() = default;

void PressureRegulator::setPressure(double pressure)
{
    m_rampRunning = false;
    applyPressure(pressure);
}

// Refuses a new ramp while one is running; setPressure ends it first. Nothing is written here, the
// first output comes with the next step. The direction comes from the two pressures, not from the
// sign of the rate: 10 to 8 at 5 bar per second and a 100 ms cycle gives a step of -0.5.
bool PressureRegulator::startRamp(double from, double to, double barPerSecond)
{
    if (m_rampRunning) {
        return false;
    }
    m_rampTarget = to;
    m_rampRunning = true;
    m_setPoint = from;
    const double sign = to > from ? 1.0 : (to < from ? -1.0 : 0.0);
    m_rampStep = sign * std::fabs(barPerSecond) * m_cycleTime;
    return true;
}

void PressureRegulator::ExecuteHandler::handle(const EvExecute&)
{
    m_regulator.step();
}

void PressureRegulator::step()
{
    if (!m_rampRunning) {
        return;
    }
    // The end of the ramp is one jump of at most two steps, so it lands exactly on the target
    // without overshoot. With step 0.5 and target 10, 8.5 still goes to 9.0, but at 9.0 the test
    // 1.0 < 1.0 fails and 10 is applied.
    if (std::fabs(2.0 * m_rampStep) < std::fabs(m_setPoint - m_rampTarget)) {
        applyPressure(m_setPoint + m_rampStep);
    } else {
        m_rampRunning = false;
        applyPressure(m_rampTarget);
    }
}

std::int32_t PressureRegulator::computeCurrent(double pressure) const
{
    // Below the minimum pressure, and for a pressure that is not a number,
    // the valve is off.
    if (!(pressure >= m_minPressure)) {
        return 0;
    }
    const double p = pressure > m_maxPressure ? m_maxPressure : pressure;
    const double k = static_cast<double>(m_maxCurrent - m_minCurrent) / (m_maxPressure - m_minPressure);
    // The line is anchored at the maximum point. With currents 200 to 600 over 0 to 100 bar, k is
    // 4 and 50 bar gives 600 - 400 + 200 = 400.
    double current = std::trunc(m_maxCurrent - k * m_maxPressure + k * p);
    if (current > m_maxAllowedCurrent) {
        current = std::trunc(m_maxAllowedCurrent);
    }
    return static_cast<std::int32_t>(current);
}

void PressureRegulator::applyPressure(double pressure)
{
    m_setPoint = pressure;
    // While the output is forced neither datapoint is written and a running ramp ends, but the new
    // set point is kept.
    if (m_forcedOutput) {
        m_rampRunning = false;
        return;
    }
    m_pCurrentOutput->set(computeCurrent(pressure));
    m_pRequestedPressureOutput->set(static_cast<float>(pressure));
}

void PressureRegulator::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::stinger
