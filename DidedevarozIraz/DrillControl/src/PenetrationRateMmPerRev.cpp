/*
 * Computes the millimetres drilled per chuck revolution in two ways. The double pulse sensor
 * divides the advance by counted revolutions, while the single pulse sensor divides the
 * penetration rate by the rotation speed. Both smooth the rotation value first, return 0 when
 * there is no usable movement or rotation, and cap the result at kMmPerRevLimit.
 */
#include "DrillControl/PenetrationRateMmPerRev.h"

#include <algorithm>

#include "ZelBasic/AssertionFailure.h"

namespace rb::drillControl {

namespace {

constexpr double kMmPerRevLimit = 500.0;
constexpr double kMmPerRevEpsilon = 0.00001;

} // namespace

PenetrationRateMmPerRevDoublePulseSensor::PenetrationRateMmPerRevDoublePulseSensor(
    IChuckRotationMeasurement* pChuckRotation, zel::datapoint::FloatDatapoint& cutoff)
    : m_pChuckRotation(pChuckRotation), m_lowPass(cutoff, 2)
{
    zel::assert::assertNotNull(m_pChuckRotation, "PenetrationRateMmPerRevDoublePulseSensor::m_pChuckRotation",
                               __FILE__, __LINE__);
    m_pChuckRotation->reset();
}

void PenetrationRateMmPerRevDoublePulseSensor::reset()
{
    m_lowPass.reset();
    m_pChuckRotation->reset();
}

double PenetrationRateMmPerRevDoublePulseSensor::compute(double positionAdvance, double)
{
    m_revolutions = m_pChuckRotation->getRevolutionsCountingDown();
    double filtered = 0.0;
    if (m_revolutions > 0.0) {
        filtered = m_lowPass.filter(m_revolutions);
        // Restarting the count after reading makes the next call see only new revolutions,
        // matching an advance that is also measured per cycle.
        m_pChuckRotation->reset();
    } else {
        filtered = m_lowPass.filter(0.0);
    }
    // The epsilon on the divisor prevents a division by almost zero. An advance of 6 mm over 0.5
    // filtered revolutions gives 12 mm per revolution.
    if (positionAdvance > kMmPerRevEpsilon && filtered > kMmPerRevEpsilon) {
        return std::min(positionAdvance / filtered, kMmPerRevLimit);
    }
    return 0.0;
}

PenetrationRateMmPerRevSinglePulseSensor::PenetrationRateMmPerRevSinglePulseSensor(
    zel::datapoint::FloatDatapoint& rpm, zel::datapoint::FloatDatapoint& cutoff)
    : m_rpm(rpm), m_lowPass(cutoff, 2)
{
}

double PenetrationRateMmPerRevSinglePulseSensor::compute(double, double rateMh)
{
    const double speed = m_rpm.get();
    // The filter runs before the checks, so it keeps following the speed even while the rate is 0.
    // Negative speeds enter as 0.
    const double rpm = m_lowPass.filter(speed > 0.0 ? speed : 0.0);
    if (rateMh > 0.0 && rpm > kMmPerRevEpsilon) {
        // Metres per hour become millimetres per minute and are then divided by revolutions per
        // minute: 12 m/h is 200 mm/min, which at 50 rpm gives 4 mm per revolution.
        return std::min(rateMh * 1000.0 / 60.0 / rpm, kMmPerRevLimit);
    }
    return 0.0;
}

} // namespace rb::drillControl
