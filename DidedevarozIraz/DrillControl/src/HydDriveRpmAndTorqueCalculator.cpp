/*
 * Converts between hydraulic pressure, torque and rpm for a drive with a hydraulic motor and a
 * gearbox. One group of methods works on the present state, using the active efficiency and the
 * current specific torque; the other takes a gear number and looks up efficiency, specific torque
 * and ratio for it. The rpm comes either from a datapoint or from a dual pulse sensor, a choice
 * fixed at construction. Input that cannot be converted gives 0.0, in some cases with a report.
 */
#include "DrillControl/HydDriveRpmAndTorqueCalculator.h"

#include <cmath>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace {

// Goes into the reports together with a fixed number for each place, so those numbers do not shift
// when lines are added.
constexpr const char* kHydDriveCalculatorSource = "HydDriveRpmAndTorqueCalculator";

} // namespace

namespace rb::drillControl::rpmAndTorqueCalc::drives {

// The datapoint comes in as a reference, so its address is not null and the shared constructor
// picks the datapoint as the rpm source.
HydDriveRpmAndTorqueCalculator::HydDriveRpmAndTorqueCalculator(IHydMotorSpecificTorque* specificTorque,
                                                               IDriveMotorEfficiencyUser* efficiency,
                                                               gearbox::IGearControl* gearControl,
                                                               zel::datapoint::FloatDatapoint& motorRpm,
                                                               zel::datapoint::FloatDatapoint& forwardPressure,
                                                               zel::datapoint::FloatDatapoint& reversePressure)
    : HydDriveRpmAndTorqueCalculator(specificTorque, efficiency, gearControl, &motorRpm, nullptr, forwardPressure,
                                     reversePressure)
{
}

// Passing nullptr for the datapoint is what selects the pulse sensor in the shared constructor.
HydDriveRpmAndTorqueCalculator::HydDriveRpmAndTorqueCalculator(IHydMotorSpecificTorque* specificTorque,
                                                               IDriveMotorEfficiencyUser* efficiency,
                                                               gearbox::IGearControl* gearControl,
                                                               IDualPulseRpmSensorHandler* pulses,
                                                               zel::datapoint::FloatDatapoint& forwardPressure,
                                                               zel::datapoint::FloatDatapoint& reversePressure)
    : HydDriveRpmAndTorqueCalculator(specificTorque, efficiency, gearControl, nullptr, pulses, forwardPressure,
                                     reversePressure)
{
}

HydDriveRpmAndTorqueCalculator::HydDriveRpmAndTorqueCalculator(IHydMotorSpecificTorque* specificTorque,
                                                               IDriveMotorEfficiencyUser* efficiency,
                                                               gearbox::IGearControl* gearControl,
                                                               zel::datapoint::FloatDatapoint* motorRpm,
                                                               IDualPulseRpmSensorHandler* pulses,
                                                               zel::datapoint::FloatDatapoint& forwardPressure,
                                                               zel::datapoint::FloatDatapoint& reversePressure)
    : m_pHydMotorSpecificTorque(specificTorque),
      m_pDriveMotorEfficiency(efficiency),
      m_pGearControl(gearControl),
      m_pDualPulseRpmSensorHandler(pulses),
      m_motorRpm(motorRpm),
      m_forwardPressure(forwardPressure),
      m_reversePressure(reversePressure),
      m_useDualPulseSensor(motorRpm == nullptr)
{
    zel::assert::assertNotNull(m_pHydMotorSpecificTorque, "HydDriveRpmAndTorqueCalculator::m_pHydMotorSpecificTorque",
                               __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDriveMotorEfficiency, "HydDriveRpmAndTorqueCalculator::m_pDriveMotorEfficiency",
                               __FILE__, __LINE__);
    // The handler is null by design when the rpm comes from the datapoint, so it is checked just
    // for the sensor variant.
    if (m_useDualPulseSensor) {
        zel::assert::assertNotNull(m_pDualPulseRpmSensorHandler,
                                   "HydDriveRpmAndTorqueCalculator::m_pDualPulseRpmSensorHandler", __FILE__, __LINE__);
    }
    zel::assert::assertNotNull(m_pGearControl, "HydDriveRpmAndTorqueCalculator::m_pGearControl", __FILE__, __LINE__);
}

// The sign is dropped, so both directions of rotation give a positive pressure: 80 forward against
// 200 reverse is 120.
double HydDriveRpmAndTorqueCalculator::pressureDifference() const
{
    const float difference = m_forwardPressure.get() - m_reversePressure.get();
    return std::fabs(static_cast<double>(difference));
}

// Gears other than 1 share one efficiency. The range of gear is not checked here; both callers run
// canConvert() first.
double HydDriveRpmAndTorqueCalculator::efficiencyOf(long gear) const
{
    return gear == 1 ? m_pDriveMotorEfficiency->getFirstGearEfficiency()
                     : m_pDriveMotorEfficiency->getHigherGearEfficiency();
}

// Shared precondition of the two conversions for a given gear. A negative value is reported under
// the caller's number, while an invalid ratio, an invalid specific torque or a gear outside 1 to 3
// is refused without a report, so callers get 0.0 silently in those cases.
bool HydDriveRpmAndTorqueCalculator::canConvert(double value, long gear, std::int32_t reportLine) const
{
    if (value < 0.0) {
        DebugInfo::reportAssert(kHydDriveCalculatorSource, reportLine);
        return false;
    }
    return m_pGearControl->isRatioValid() && m_pHydMotorSpecificTorque->isValid() && gear >= 1 && gear <= 3;
}

double HydDriveRpmAndTorqueCalculator::calculateRpm(double gearRatio)
{
    // Written as a negated comparison so that a NaN ratio is refused along with zero and negative
    // ones.
    if (!(gearRatio > 0.0)) {
        DebugInfo::reportAssert(kHydDriveCalculatorSource, 65);
        return 0.0;
    }
    if (m_useDualPulseSensor) {
        return m_pDualPulseRpmSensorHandler->getRpm() / gearRatio;
    }
    // The factors apply to the datapoint alone; the sensor handler's value is just divided by the
    // ratio. A reading of 93 with ratio 2 gives 93 / 93 * 60 / 2 = 30.
    return m_motorRpm->get() / 93.0 * 60.0 / gearRatio;
}

// Uses the efficiency and specific torque of the present state, so gearRatio must belong to the
// gear now in use. A ratio of 0 gives a torque of 0.
double HydDriveRpmAndTorqueCalculator::calculateTorque(double gearRatio)
{
    return pressureDifference() * m_pDriveMotorEfficiency->getActiveEfficiency() *
           m_pHydMotorSpecificTorque->getCurrentSpecificTorque() * gearRatio;
}

// With efficiency 0.9, pressure 100, specific torque 2 and ratio 3 the result is 540.
double HydDriveRpmAndTorqueCalculator::pressureToTorque(double pressure, long gear)
{
    if (!canConvert(pressure, gear, 93)) {
        return 0.0;
    }
    return efficiencyOf(gear) * pressure * m_pHydMotorSpecificTorque->getSpecificTorque(gear) *
           m_pGearControl->getGearRatio(gear);
}

// Inverse of pressureToTorque(): with the same figures the divisor is 0.9 * 2 * 3 = 5.4, and 540
// leads back to 100.
double HydDriveRpmAndTorqueCalculator::torqueToPressure(double torque, long gear)
{
    if (!canConvert(torque, gear, 121)) {
        return 0.0;
    }
    const double divisor =
        efficiencyOf(gear) * m_pHydMotorSpecificTorque->getSpecificTorque(gear) * m_pGearControl->getGearRatio(gear);
    // A specific torque or ratio of 0 leaves no pressure that gives the torque.
    return divisor != 0.0 ? torque / divisor : 0.0;
}

// Leaves the efficiency out, so the result compares with getEffectivePressure() and not with the
// raw pressure difference. A torque of 540 at ratio 3 and specific torque 2 gives 90, which is a
// difference of 100 at efficiency 0.9.
double HydDriveRpmAndTorqueCalculator::torqueToPressureInCurrentGear(double torque)
{
    const double ratio = m_pGearControl->getCurrentGearRatio();
    // Without an engaged gear the specific torque counts as 0.0, which leads into the refusal
    // below and keeps the division from running.
    const double specific =
        m_pGearControl->isGearEngaged() ? m_pHydMotorSpecificTorque->getCurrentSpecificTorque() : 0.0;
    if (specific == 0.0 || !m_pGearControl->isRatioValid() || ratio == 0.0) {
        DebugInfo::reportAssert(kHydDriveCalculatorSource, 155);
        return 0.0;
    }
    return torque / (ratio * specific);
}

double HydDriveRpmAndTorqueCalculator::getEffectivePressure()
{
    return pressureDifference() * m_pDriveMotorEfficiency->getActiveEfficiency();
}

} // namespace rb::drillControl::rpmAndTorqueCalc::drives
