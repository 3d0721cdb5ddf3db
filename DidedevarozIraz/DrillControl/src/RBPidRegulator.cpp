/*
 * Computes a limited control output from an error in incremental form, and manages two such
 * regulators, pilot and ream, tuned from datapoints. calculate adds a correction to the stored
 * output, so the output and the last errors are state carried between cycles; reset clears that
 * history. FeedPilotReamRegulator forwards changed gains, times and limits to both regulators,
 * while the reaming datapoint picks the one that its reset and limit methods act on.
 */
#include "DrillControl/RBPidRegulator.h"

#include <cmath>

namespace rb::drillControl::drillFeedControl {

RBPidRegulator::RBPidRegulator(double cycleTimeMs)
{
    setSampleTimeMs(cycleTimeMs);
}

double RBPidRegulator::calculate(double timeFactor)
{
    // An error inside the deadband holds the output and leaves the error history untouched. The
    // negated comparison also catches a NaN error, which would otherwise stay in m_output through
    // later cycles.
    if (!(std::fabs(m_error) > m_deadband)) {
        return m_output;
    }
    const double h = m_sampleTime * timeFactor;
    // Only changes are summed: with gain 2, error 5, previous error 3, h 0.1 and integral time 1,
    // the step is 2 * (2 + 0.5) = 5 before any derivative part.
    const double proportional = m_error - m_previousError;
    const double integral = (h / m_integralTime) * m_error;
    double derivative = 0.0;
    // The second difference needs two earlier errors, so the first two calculations after a reset
    // go without the derivative part.
    if (m_sampleCount >= 2) {
        derivative = (m_derivativeTime / h) * (m_error - 2.0 * m_previousError + m_errorBefore);
    } else {
        ++m_sampleCount;
    }
    m_output += m_gain * (proportional + integral + derivative);
    // The limited value is stored, not just returned. The integral part accumulates in m_output,
    // so it cannot wind up beyond the limits.
    if (m_maxOutput < m_output) {
        m_output = m_maxOutput;
    } else if (m_minOutput > m_output) {
        m_output = m_minOutput;
    }
    m_errorBefore = m_previousError;
    m_previousError = m_error;
    return m_output;
}

void RBPidRegulator::reset(double output)
{
    m_error = 0.0;
    m_previousError = 0.0;
    m_errorBefore = 0.0;
    m_sampleCount = 0;
    m_output = output;
}

void RBPidRegulator::setSampleTimeMs(double ms)
{
    if (ms > 0.0) {
        m_sampleTime = ms / 1000.0;
    }
}

void RBPidRegulator::setIntegralTime(double ti)
{
    // calculate divides by this time, so zero and negative values leave the old one in place.
    if (ti > 0.0) {
        m_integralTime = ti;
    }
}

void RBPidRegulator::setDeadband(double value)
{
    if (value >= 0.0) {
        m_deadband = value;
    }
}

void RBPidRegulator::setOutput(double value)
{
    if (value > m_maxOutput) {
        m_output = m_maxOutput;
    } else if (value < m_minOutput) {
        m_output = m_minOutput;
    } else {
        m_output = value;
    }
}

FeedPilotReamRegulator::FeedPilotReamRegulator(RBPidRegulator& pilot, RBPidRegulator& ream,
                                               zel::datapoint::LongDatapoint& reamingOn,
                                               zel::datapoint::FloatVectorDatapoint& maxActuation,
                                               zel::datapoint::FloatVectorDatapoint& minActuation,
                                               zel::datapoint::FloatVectorDatapoint& gain,
                                               zel::datapoint::FloatVectorDatapoint& integralTime,
                                               zel::datapoint::FloatVectorDatapoint& derivativeTime)
    : m_pilot(pilot),
      m_ream(ream),
      m_pActive(&pilot),
      m_dpGain(gain),
      m_dpIntegralTime(integralTime),
      m_dpDerivativeTime(derivativeTime),
      m_dpMinActuation(minActuation),
      m_dpMaxActuation(maxActuation),
      m_dpReamingOn(reamingOn)
{
    // Element 0 of each vector belongs to the pilot regulator and element 1 to the ream regulator.
    for (zel::datapoint::FloatVectorDatapoint* vector :
         {&m_dpGain, &m_dpIntegralTime, &m_dpDerivativeTime, &m_dpMinActuation, &m_dpMaxActuation}) {
        m_followed.add({&vector->getElement(0), &vector->getElement(1)});
    }
    m_followed.follow(m_dpReamingOn);
}

bool FeedPilotReamRegulator::isElementOf(zel::datapoint::Datapoint& datapoint,
                                         zel::datapoint::FloatVectorDatapoint& vector)
{
    return &datapoint == &vector.getElement(0) || &datapoint == &vector.getElement(1);
}

double FeedPilotReamRegulator::element(zel::datapoint::FloatVectorDatapoint& vector, std::int32_t index)
{
    return vector.getElement(index).get();
}

double FeedPilotReamRegulator::resetTo(double value)
{
    if (value > m_pActive->getMaxOutput()) {
        value = m_pActive->getMaxOutput();
    } else if (value < m_pActive->getMinOutput()) {
        value = m_pActive->getMinOutput();
    }
    m_pActive->reset(value);
    m_pActive->setOutput(value);
    return value;
}

void FeedPilotReamRegulator::limitMaxOutput(double value)
{
    // A temporary limit may only tighten the configured maximum: with 80 configured, 50 is applied
    // and 90 is ignored. restoreMaxOutput brings the configured value back.
    if (!(element(m_dpMaxActuation, m_modeIndex == 1 ? 1 : 0) < value)) {
        m_pActive->setMaxOutput(value);
    }
}

void FeedPilotReamRegulator::restoreMaxOutput()
{
    m_pActive->setMaxOutput(element(m_dpMaxActuation, m_modeIndex == 1 ? 1 : 0));
}

void FeedPilotReamRegulator::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    RBPidRegulator* regulators[] = {&m_pilot, &m_ream};
    if (isElementOf(datapoint, m_dpGain)) {
        for (std::int32_t i = 0; i < 2; ++i) {
            regulators[i]->setGain(element(m_dpGain, i));
        }
    } else if (isElementOf(datapoint, m_dpIntegralTime)) {
        for (std::int32_t i = 0; i < 2; ++i) {
            regulators[i]->setIntegralTime(element(m_dpIntegralTime, i));
        }
    } else if (isElementOf(datapoint, m_dpDerivativeTime)) {
        for (std::int32_t i = 0; i < 2; ++i) {
            regulators[i]->setDerivativeTime(element(m_dpDerivativeTime, i));
        }
    } else if (isElementOf(datapoint, m_dpMinActuation)) {
        for (std::int32_t i = 0; i < 2; ++i) {
            const double minimum = element(m_dpMinActuation, i);
            // A minimum must stay below the regulator's current maximum. If that is 50 and 60 is
            // entered, the 60 is not passed on and the datapoint is set to 49 instead.
            if (regulators[i]->getMaxOutput() > minimum) {
                regulators[i]->setMinOutput(minimum);
            } else {
                m_dpMinActuation.getElement(i).set(static_cast<float>(regulators[i]->getMaxOutput() - 1.0));
            }
        }
    } else if (isElementOf(datapoint, m_dpMaxActuation)) {
        for (std::int32_t i = 0; i < 2; ++i) {
            const double maximum = element(m_dpMaxActuation, i);
            if (regulators[i]->getMinOutput() < maximum) {
                regulators[i]->setMaxOutput(maximum);
            } else {
                m_dpMaxActuation.getElement(i).set(static_cast<float>(regulators[i]->getMinOutput() + 1.0));
            }
        }
    } else if (&datapoint == &m_dpReamingOn) {
        m_modeIndex = m_dpReamingOn.get();
        // Only mode 1 selects ream; other values mean pilot. The chosen regulator starts from
        // output 0 with no history, so nothing from its last use carries over.
        m_pActive = m_modeIndex == 1 ? &m_ream : &m_pilot;
        m_pActive->reset(0.0);
    }
}

} // namespace rb::drillControl::drillFeedControl
