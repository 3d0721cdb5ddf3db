/*
 * Computes a limited proportional-integral output from an error, once per sample time. Mode 0
 * keeps a separate integral; other modes add a change to the last output, so both rely on the
 * state that reset() clears.
 */
#include "HydDrive/ZelPiRegulator.h"

#include <algorithm>

ZelPiRegulator::ZelPiRegulator(double sampleTime, ZelPiRegulatorData& data, int mode)
    : m_sampleTime(sampleTime), m_data(data), m_mode(mode)
{
}

void ZelPiRegulator::setLimits(double maximum, double minimum)
{
    m_maximum = maximum;
    m_minimum = minimum;
}

void ZelPiRegulator::setParameters(const ZelPiRegulatorData& data)
{
    m_data.gain = data.gain;
    m_data.integrationTime =
        data.integrationTime == 0.0 || data.integrationTime >= 1000000.0 ? 1e100 : data.integrationTime;
}

void ZelPiRegulator::reset()
{
    m_lastError = 0.0;
    m_lastOutput = 0.0;
    m_integral = 0.0;
}

double ZelPiRegulator::update(double error)
{
    const double increment = m_sampleTime / m_data.integrationTime * error;
    const double proportional = m_data.gain * error;
    double output = 0.0;
    if (m_mode == 0) {
        m_integral += increment;
        output = m_integral + proportional;
        if (output > m_maximum || output < m_minimum) {
            // Keeps the integral from winding up at a limit. With a maximum of 10, a proportional
            // part of 12 clears it; a part of -3 with an integral of 14 sets it to 10.
            const double limit = output > m_maximum ? m_maximum : m_minimum;
            const bool beyond = output > m_maximum ? proportional > limit : proportional < limit;
            const bool integralBeyond = output > m_maximum ? m_integral > limit : m_integral < limit;
            if (beyond) {
                m_integral = 0.0;
            } else if (integralBeyond) {
                m_integral = limit;
            }
            output = limit;
        }
    } else {
        output = m_data.gain * (increment + error - m_lastError) + m_lastOutput;
        output = std::min(std::max(output, m_minimum), m_maximum);
    }
    m_lastOutput = output;
    m_lastError = error;
    return output;
}
