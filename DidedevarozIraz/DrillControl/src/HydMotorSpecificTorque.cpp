/*
 * Keeps the latest specific torque of two motors from their datapoints and combines them according
 * to the gear. Changes arrive through onDatapointChanged(), and getSpecificTorque() works on those
 * copies.
 */
#include "DrillControl/HydMotorSpecificTorque.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kHydMotorSpecificTorqueSource = "HydMotorSpecificTorque";

} // namespace

namespace rb::drillControl {

HydMotorSpecificTorque::HydMotorSpecificTorque(bool threeGears, bool motor2AloneInGear2,
                                               gearbox::IGearControl* gearControl,
                                               zel::datapoint::FloatDatapoint& motor1,
                                               zel::datapoint::FloatDatapoint& motor2)
    : m_threeGears(threeGears),
      m_motor2AloneInGear2(motor2AloneInGear2),
      m_pGearControl(gearControl),
      m_motor1(motor1),
      m_motor2(motor2)
{
    zel::assert::assertNotNull(m_pGearControl, "HydMotorSpecificTorque::m_pGearControl", __FILE__, __LINE__);
    m_followed.add({&m_motor1, &m_motor2});
}

double HydMotorSpecificTorque::getSpecificTorque(long gear) const
{
    switch (gear) {
    case 1:
        return m_s1 + m_s2;
    case 2:
        // With 3 for motor 1 and 2 for motor 2, three gears give 5, 5 and 3. With two gears, gear
        // 2 runs on one motor and gives 2 or 3, depending on m_motor2AloneInGear2.
        if (m_threeGears) {
            return m_s1 + m_s2;
        }
        return m_motor2AloneInGear2 ? m_s2 : m_s1;
    case 3:
        return m_s1;
    default:
        DebugInfo::reportAssertValue(kHydMotorSpecificTorqueSource, 84, static_cast<std::int32_t>(gear));
        return 0.0;
    }
}

void HydMotorSpecificTorque::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    // The received flag is kept apart from the value, because a received 0 looks the same as a
    // motor that has not reported yet.
    if (&datapoint == &m_motor1) {
        m_s1 = m_motor1.get();
        m_motor1Received = true;
    } else if (&datapoint == &m_motor2) {
        m_s2 = m_motor2.get();
        m_motor2Received = true;
    }
}

} // namespace rb::drillControl
