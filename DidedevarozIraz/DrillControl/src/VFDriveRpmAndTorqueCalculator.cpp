/*
 * Converts the drive's raw speed and torque readings into values behind the gear: speed is divided
 * by the gear ratio and torque multiplied by it.
 */
#include "DrillControl/VFDriveRpmAndTorqueCalculator.h"

#include <cmath>

#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kVFDriveCalculatorSource = "VFDriveRpmAndTorqueCalculator";

} // namespace

namespace rb::drillControl::rpmAndTorqueCalc::drives {

VFDriveRpmAndTorqueCalculator::VFDriveRpmAndTorqueCalculator(zel::datapoint::LongDatapoint& rawRpm,
                                                             zel::datapoint::LongDatapoint& rawTorque,
                                                             zel::datapoint::FloatDatapoint& maxTorque)
    : m_rawRpm(rawRpm), m_rawTorque(rawTorque), m_maxTorqueDp(maxTorque)
{
    m_followed.copy(m_maxTorqueDp, m_maxTorque);
}

double VFDriveRpmAndTorqueCalculator::calculateRpm(double gearRatio)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative ratios;
    // the caller then gets 0 instead of a division by zero.
    if (!(gearRatio > 0.0)) {
        DebugInfo::reportAssert(kVFDriveCalculatorSource, 42);
        return 0.0;
    }
    return static_cast<double>(m_rawRpm.get()) / gearRatio;
}

double VFDriveRpmAndTorqueCalculator::calculateTorque(double gearRatio)
{
    // The raw reading is scaled by 3000 to the maximum torque, and the sign is dropped. A raw
    // -1500 with a maximum of 10000 and a ratio of 2 gives 10000.
    return std::fabs(static_cast<double>(m_rawTorque.get()) / 3000.0 * m_maxTorque * gearRatio);
}

void VFDriveRpmAndTorqueCalculator::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

} // namespace rb::drillControl::rpmAndTorqueCalc::drives
