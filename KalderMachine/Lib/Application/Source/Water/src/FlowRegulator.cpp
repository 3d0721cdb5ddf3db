/*
 * A PID step for a flow, with its output held between the minimum and maximum. The caller sets
 * error and measurement and then calls step once per sample time, as the integral and derivative
 * assume that spacing.
 */
#include "Water/FlowRegulator.h"

#include <cmath>

#include "ZelBasic/DebugInfo.h"

namespace kalder::water {

FlowRegulator::FlowRegulator(double sampleTimeMs) : m_sampleTime(sampleTimeMs / 1000.0)
{
    if (!(m_sampleTime > 0.0)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

void FlowRegulator::reset(double measurement)
{
    m_integralSum = 0.0;
    m_previousMeasurement = measurement;
}

void FlowRegulator::setError(double error)
{
    m_error = std::fabs(error) > m_errorDeadband ? error : 0.0;
}

double FlowRegulator::step()
{
    m_integralSum += m_error;
    const double p = m_kp * m_error;
    const double i = m_ki * m_sampleTime * m_integralSum;
    // Taken from the measurement, not the error, so a new wanted value causes no jump.
    const double d = -(m_kd * (m_measurement - m_previousMeasurement) / m_sampleTime);
    double out = p + i + d;
    if (!std::isfinite(out)) {
        reset(0.0);
        return 0.0;
    }
    if (out > m_maxOutput) {
        // Keeps the integral from winding up at the limit: with ki 0.5, sample time 0.1 s and
        // maximum 1, the sum is cut to 20.
        if (p + d > m_maxOutput) {
            m_integralSum = 0.0;
        } else if (i > m_maxOutput && m_integralSum > m_maxOutput / (m_ki * m_sampleTime)) {
            m_integralSum = m_maxOutput / (m_ki * m_sampleTime);
        }
        out = m_maxOutput;
    } else if (out < m_minOutput) {
        if (p + d < m_minOutput) {
            m_integralSum = 0.0;
        } else if (i < m_minOutput && m_integralSum < m_minOutput / (m_ki * m_sampleTime)) {
            m_integralSum = m_minOutput / (m_ki * m_sampleTime);
        }
        out = m_minOutput;
    }
    m_previousMeasurement = m_measurement;
    return out;
}

} // namespace kalder::water
