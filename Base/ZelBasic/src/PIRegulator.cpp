/*
 * Computes a PI control output from the error, in one of two forms chosen at construction. The
 * incremental form adds a change to the last output; the other keeps a running integral and adds
 * the proportional part. Both limit the output to m_minimum and m_maximum. The parameters are read
 * afresh on each update(), so a change to a shared record acts from the next call. update() is
 * meant to run once per sample time, which scales the integral step.
 */
#include "ZelBasic/PIRegulator.h"

#include "ZelBasic/DebugInfo.h"

#include <cmath>

PIRegulator::PIRegulator(double sampleTime, PIRegulatorParams* params, bool incremental)
    : m_params(params), m_sampleTime(sampleTime), m_incremental(incremental)
{
    // A record passed in stays the caller's and must outlive the regulator. For null the regulator
    // makes and owns a default one.
    if (m_params == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        m_ownParams = std::make_unique<PIRegulatorParams>();
        m_params = m_ownParams.get();
    }
}

PIRegulator::PIRegulator(double sampleTime, double integrationTime, double gain, bool incremental)
    : m_ownParams(std::make_unique<PIRegulatorParams>(integrationTime, gain)),
      m_params(m_ownParams.get()),
      m_sampleTime(sampleTime),
      m_incremental(incremental)
{
}

// Writes through m_params, so a shared record changes for its other users as well.
void PIRegulator::setParameters(const PIRegulatorParams& values)
{
    *m_params = values;
    const double ti = values.integrationTime;
    if (std::isnan(ti) || ti == 0.0 || ti >= 1000000.0) {
        // So large a time makes the integral step vanish in effect, which switches integral action
        // off without a special case.
        m_params->integrationTime = 1e100;
    }
}

void PIRegulator::setLimits(double maximum, double minimum)
{
    m_maximum = maximum;
    m_minimum = minimum;
}

// Clears the running state only; parameters and limits stay.
void PIRegulator::reset()
{
    m_lastError = 0.0;
    m_lastOutput = 0.0;
    m_integral = 0.0;
}

double PIRegulator::update(double e)
{
    if (std::isnan(e)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        // Leaves the state untouched, since a NaN added to it would stay in all later outputs.
        return m_lastOutput;
    }
    const double k = m_params->gain;
    const double ti = m_params->integrationTime;
    // An integration time of 0 (or not a number) given at construction or
    // written into a shared record means no integral action; it must not
    // turn the integral into an infinity or NaN that never goes away.
    const double increment = (ti == 0.0 || std::isnan(ti)) ? 0.0 : m_sampleTime / ti * e;
    double output;
    if (m_incremental) {
        // With gain 2, sample time 0.1, integration time 1 and wide limits, an error of 1 after
        // reset() gives 2 * (0.1 + 1 - 0) + 0 = 2.2, and the same error again gives 2.4. The last
        // output is the limited one, so nothing builds up beyond the limits.
        const double u = k * (increment + e - m_lastError) + m_lastOutput;
        if (u > m_maximum) {
            output = m_maximum;
        } else if (u < m_minimum) {
            output = m_minimum;
        } else {
            output = u;
        }
        m_lastError = e;
    } else {
        m_integral += increment;
        const double p = k * e;
        const double u = m_integral + p;
        if (u > m_maximum) {
            // Keeps the integral from winding up while the output is at its limit. With a maximum
            // of 10, a proportional part of 12 clears the integral; a part of -2 with an integral
            // of 15 cuts the integral to 10; a part of 4 with 8 leaves it at 8.
            if (p >= m_maximum) {
                m_integral = 0.0;
            } else if (m_integral > m_maximum) {
                m_integral = m_maximum;
            }
            output = m_maximum;
        } else if (u < m_minimum) {
            if (p <= m_minimum) {
                m_integral = 0.0;
            } else if (m_integral < m_minimum) {
                m_integral = m_minimum;
            }
            output = m_minimum;
        } else {
            output = u;
        }
    }
    m_lastOutput = output;
    return output;
}
