/*
 * Maps a pressure to a current on a straight line between a minimum and a maximum current. The
 * limits come from datapoints, and the callback keeps the minimum below the maximum by writing a
 * conflicting value back corrected.
 */
#include "HydDrive/PressureValveLinearCurve.h"

#include <algorithm>


PressureValveLinearCurve::PressureValveLinearCurve(zel::datapoint::FloatDatapoint& minCurrent,
                                                   zel::datapoint::FloatDatapoint& maxCurrent,
                                                   zel::datapoint::FloatDatapoint& maxPressure)
    : m_minCurrentDp(minCurrent), m_maxCurrentDp(maxCurrent), m_maxPressureDp(maxPressure), m_followed(this)
{
    m_followed.follow(m_minCurrentDp);
    m_followed.follow(m_maxCurrentDp);
    m_followed.follow(m_maxPressureDp);
}

void PressureValveLinearCurve::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_minCurrentDp) {
        const double value = m_minCurrentDp.get();
        // With a maximum of 600, a minimum of 700 is written back as 599 and the stored minimum
        // stays. The very first limit is taken unchecked, having no received partner yet.
        if (m_limitsReceived && value >= m_maxCurrent) {
            m_minCurrentDp.set(static_cast<float>(m_maxCurrent - 1.0));
        } else {
            m_minCurrent = value;
            m_limitsReceived = true;
        }
    } else if (&datapoint == &m_maxCurrentDp) {
        const double value = m_maxCurrentDp.get();
        if (m_limitsReceived && value <= m_minCurrent) {
            m_maxCurrentDp.set(static_cast<float>(m_minCurrent + 1.0));
        } else {
            m_maxCurrent = value;
            m_limitsReceived = true;
        }
    } else if (&datapoint == &m_maxPressureDp) {
        m_maxPressure = std::max(1.0, static_cast<double>(m_maxPressureDp.get()));
    }
}

double PressureValveLinearCurve::getCurrent(double pressure)
{
    // The callback stores at least 1.0, so zero here means that no maximum pressure has arrived.
    if (m_maxPressure == 0.0) {
        return 0.0;
    }
    const double p = std::min(std::max(pressure, 0.0), 1.2 * m_maxPressure);
    // For 200 to 600 over a pressure of 300, 150 gives 400; 330 would give 640 and is held at 600.
    const double current = m_minCurrent + (m_maxCurrent - m_minCurrent) * p / m_maxPressure;
    return std::max(std::min(current, m_maxCurrent), 0.0);
}
