/*
 * Turns the raw thrust cylinder readings into smoothed pressures and a plausibility check. The
 * owner calls updateFilters() repeatedly; each call moves both two-stage smoothers on by one step,
 * so the smoothing time depends on how often it is called.
 */
#include "DrillControl/ThrustCylinderSensors.h"

#include "ZelBasic/AssertionFailure.h"

namespace rb::drillControl {

void TwoStageSmoother::update(double x, double k)
{
    // A factor outside 0 to 1 switches smoothing off: both stages take the input at once, which
    // leaves no old value behind.
    if (k > 1.0 || k < 0.0) {
        m_s1 = x;
        m_s2 = x;
        return;
    }
    // The second stage uses the first stage's new value, so the order matters. From 0 with k = 0.5
    // and x = 8, the stages become 4 and 2, then 6 and 4.
    m_s1 = (1.0 - k) * m_s1 + k * x;
    m_s2 = (1.0 - k) * m_s2 + k * m_s1;
}

ThrustCylinderSensors::ThrustCylinderSensors(zel::datapoint::FloatDatapoint* dpInpVCapPressure,
                                             zel::datapoint::LongDatapoint* dpInpRCapPressure,
                                             zel::datapoint::FloatDatapoint* dpInpVRodPressure,
                                             zel::datapoint::LongDatapoint* dpInpRRodPressure)
    : m_dpInpVCapPressure(dpInpVCapPressure),
      m_dpInpRCapPressure(dpInpRCapPressure),
      m_dpInpVRodPressure(dpInpVRodPressure),
      m_dpInpRRodPressure(dpInpRRodPressure)
{
    using zel::assert::assertNotNull;
    assertNotNull(m_dpInpVCapPressure, "ThrustCylinderSensors::m_dpInpVCapPressure", __FILE__, __LINE__);
    assertNotNull(m_dpInpRCapPressure, "ThrustCylinderSensors::m_dpInpRCapPressure", __FILE__, __LINE__);
    assertNotNull(m_dpInpVRodPressure, "ThrustCylinderSensors::m_dpInpVRodPressure", __FILE__, __LINE__);
    assertNotNull(m_dpInpRRodPressure, "ThrustCylinderSensors::m_dpInpRRodPressure", __FILE__, __LINE__);
}

void ThrustCylinderSensors::updateFilters()
{
    m_capSmoother.update(getCapPressure(), kSmoothingFactor);
    m_rodSmoother.update(getRodPressure(), kSmoothingFactor);
}

void ThrustCylinderSensors::resetFilters()
{
    m_capSmoother.reset();
    m_rodSmoother.reset();
}

bool ThrustCylinderSensors::areSensorsOk()
{
    const std::int32_t cap = m_dpInpRCapPressure->get();
    const std::int32_t rod = m_dpInpRRodPressure->get();
    // Both bounds are exclusive, so a reading that sits exactly on either one counts as a failed
    // sensor.
    return cap > kRawMin && cap < kRawMax && rod > kRawMin && rod < kRawMax;
}

} // namespace rb::drillControl
