/*
 * Looks up the current for a pressure in the calibrated table. Each table element is followed as a
 * datapoint of its own, so the local copies and the curve are brought up to date element by
 * element, and getCurrent() answers from the curve once it has been found valid.
 */
#include "HydDrive/PressureValveNonLinearCurve.h"

#include <algorithm>


PressureValveNonLinearCurve::PressureValveNonLinearCurve(std::int32_t pointCount,
                                                         zel::datapoint::FloatVectorDatapoint& pressures,
                                                         zel::datapoint::FloatVectorDatapoint& currents,
                                                         zel::datapoint::FloatVectorDatapoint&,
                                                         zel::datapoint::FloatDatapoint& highestUsedPressure)
    : m_pointCount(pointCount),
      m_pressuresDp(pressures),
      m_currentsDp(currents),
      m_highestUsedPressureDp(highestUsedPressure),
      m_currents(pointCount, 0.0),
      m_pressures(pointCount, 0.0),
      m_curve(m_pressures, m_currents, LinearApproximationCurve::kZeroOutside, LinearApproximationCurve::kHoldEndValue),
      m_followed(this)
{
    m_followed.follow(m_highestUsedPressureDp);
    for (std::int32_t i = 0; i < m_pointCount; ++i) {
        m_followed.follow(m_pressuresDp.getElement(i));
        m_followed.follow(m_currentsDp.getElement(i));
    }
}

// A list of nothing but zeros counts as not filled; a single other value is enough.
bool PressureValveNonLinearCurve::holdsValues(const ZelVector<double>& values)
{
    for (std::int32_t i = 0; i < values.getSize(); ++i) {
        if (values[i] != 0.0) {
            return true;
        }
    }
    return false;
}

void PressureValveNonLinearCurve::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_highestUsedPressureDp) {
        m_highestUsedPressure = m_highestUsedPressureDp.get();
        return;
    }
    // The sender may be any element of either list, so it is searched by address and only the
    // matching copy is updated.
    for (std::int32_t i = 0; i < m_pointCount; ++i) {
        if (&datapoint == &m_currentsDp.getElement(i)) {
            m_currents[i] = m_currentsDp.getElement(i).get();
        } else if (&datapoint == &m_pressuresDp.getElement(i)) {
            m_pressures[i] = m_pressuresDp.getElement(i).get();
        }
    }
    // The curve is touched only when both lists hold values, because pressures without currents
    // would give a meaningless curve.
    if (holdsValues(m_currents) && holdsValues(m_pressures)) {
        m_curve.setX(m_pressures);
        m_curve.setY(m_currents);
        m_valid = m_curve.isValid();
    }
}

double PressureValveNonLinearCurve::getCurrent(double pressure)
{
    if (!m_valid) {
        return 0.0;
    }
    // Requests are held to the highest used pressure: with 200 stored, 250 is looked up as 200,
    // and negative ones as 0.
    return m_curve.getY(std::min(std::max(pressure, 0.0), m_highestUsedPressure));
}
