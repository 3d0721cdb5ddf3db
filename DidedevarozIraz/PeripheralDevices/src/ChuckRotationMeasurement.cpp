/*
 * Turns the pulse counter's movement since a stored reference into signed revolutions. The
 * reference is set by reset(); each query takes the difference to it and scales that by direction,
 * pulses per revolution and gear ratio. The ratio is read at query time, so a gear change rescales
 * all pulses since the reset.
 */
#include "PeripheralDevices/ChuckRotationMeasurement.h"

#include <cmath>

#include "PeripheralDevices/DualPulseRpmSensorHandler.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace rb {

namespace {

constexpr const char* kChuckRotationSource = "ChuckRotationMeasurement";

bool isCount(double value)
{
    return std::isfinite(value) && value >= -2147483648.0 && value <= 2147483647.0;
}

} // namespace

ChuckRotationMeasurement::ChuckRotationMeasurement(IDualPulseRpmSensorHandler* pulses,
                                                   gearbox::IGearControl* gearControl)
    : m_pPulses(pulses), m_pGearControl(gearControl)
{
    zel::assert::assertNotNull(m_pPulses, "ChuckRotationMeasurement::m_pPulses", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pGearControl, "ChuckRotationMeasurement::m_pGearControl", __FILE__, __LINE__);
}

void ChuckRotationMeasurement::reset()
{
    // Stored unchecked: a value that is no 32-bit count makes later queries report a failed check
    // and give 0.
    m_reference = m_pPulses->getPulseCount();
}

bool ChuckRotationMeasurement::pulsesSinceReference(std::int32_t& pulses) const
{
    const double count = m_pPulses->getPulseCount();
    if (!isCount(count) || !isCount(m_reference)) {
        pulses = 0;
        return false;
    }
    pulses = DualPulseRpmSensorHandler::countDifference(DualPulseRpmSensorHandler::toCount(count),
                                                        DualPulseRpmSensorHandler::toCount(m_reference));
    return true;
}

double ChuckRotationMeasurement::revolutions(std::int32_t pulses) const
{
    const double divisor =
        static_cast<double>(m_pPulses->getPulsesPerRevolution()) * m_pGearControl->getCurrentGearRatio();
    // A gear ratio or pulse number of 0 gives 0 revolutions, not an infinity or NaN.
    if (divisor == 0.0) {
        return 0.0;
    }
    // With 372 pulses per revolution, ratio 2 and direction -1, a fall of 372 pulses gives -372 *
    // -1 / 744 = 0.5.
    return static_cast<double>(pulses) * static_cast<double>(m_pPulses->getDirection()) / divisor;
}

// Counting down or up, the wrap of the counter past either end is the
// wrapping 32-bit difference: a wrap downwards gives c - r - 2^32, one
// upwards c - r + 2^32, both as small signed differences.
double ChuckRotationMeasurement::revolutionsSinceReference(std::int32_t reportLine) const
{
    std::int32_t pulses = 0;
    if (!pulsesSinceReference(pulses)) {
        DebugInfo::reportAssert(kChuckRotationSource, reportLine);
        return 0.0;
    }
    return revolutions(pulses);
}

} // namespace rb
