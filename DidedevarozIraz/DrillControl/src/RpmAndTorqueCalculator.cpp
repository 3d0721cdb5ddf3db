/*
 * Computes speed and torque from the drive and publishes them to datapoints. Each calculate call
 * takes the engaged gear's ratio, asks the drive calculation for both values and subtracts an
 * optional torque loss. Separately, makeup and break-in events set flags that are merged and
 * passed to the efficiency manager.
 */
#include "DrillControl/RpmAndTorqueCalculator.h"

#include <cmath>

#include "ZelBasic/AssertionFailure.h"

namespace rb::drillControl::rpmAndTorqueCalc {

RpmAndTorqueCalculator::RpmAndTorqueCalculator(zel::events::IEventService* pEventService,
                                               IGeneralDriveRpmAndTorqueCalculations* drive,
                                               IDriveMotorEfficiencyManager* efficiency,
                                               gearbox::IGearControl* gearControl, const ITorqueLoss* torqueLoss,
                                               zel::datapoint::FloatDatapoint& actualRpm,
                                               zel::datapoint::FloatDatapoint& rpm,
                                               zel::datapoint::FloatDatapoint& torque)
    : m_pDriveRpmAndTorqueCalc(drive),
      m_pDriveMotorEfficiency(efficiency),
      m_pGearControl(gearControl),
      m_pTorqueLoss(torqueLoss),
      m_actualRpm(actualRpm),
      m_rpmDp(rpm),
      m_torqueDp(torque)
{
    zel::assert::assertNotNull(pEventService, "RpmAndTorqueCalculator::pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDriveRpmAndTorqueCalc, "RpmAndTorqueCalculator::m_pDriveRpmAndTorqueCalc",
                               __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDriveMotorEfficiency, "RpmAndTorqueCalculator::m_pDriveMotorEfficiency", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_pGearControl, "RpmAndTorqueCalculator::m_pGearControl", __FILE__, __LINE__);
    // Registration comes last, after the pointer checks, because the event handlers use
    // m_pDriveMotorEfficiency unchecked.
    m_eventEntry.enter(pEventService, this);
}

void RpmAndTorqueCalculator::calculate()
{
    // Without an engaged gear both results are published as 0 rather than left at their last
    // values.
    if (!m_pGearControl->isGearEngaged()) {
        m_rpm = 0.0;
        m_torque = 0.0;
    } else {
        const double ratio = m_pGearControl->getCurrentGearRatio();
        m_rpm = m_pDriveRpmAndTorqueCalc->calculateRpm(ratio);
        m_torque = m_pDriveRpmAndTorqueCalc->calculateTorque(ratio);
        if (m_pTorqueLoss != nullptr) {
            // The loss depends on the speed just computed, so this has to follow calculateRpm. A
            // loss of 5 on a torque of 3 gives 0, not -2.
            m_torque -= m_pTorqueLoss->getTorqueLoss(m_pGearControl->getCurrentGear(), m_rpm);
            if (m_torque < 0.0) {
                m_torque = 0.0;
            }
        }
    }
    // The sign survives only in the first datapoint: -120 is published there as -120 and in the
    // second as 120.
    m_actualRpm.set(static_cast<float>(m_rpm));
    m_rpmDp.set(static_cast<float>(std::fabs(m_rpm)));
    m_torqueDp.set(static_cast<float>(m_torque));
}

void RpmAndTorqueCalculator::handle(const EvMakeupProgress& event)
{
    m_makeupActive =
        event.getProgress() == EvMakeupProgress::kStarted || event.getProgress() == EvMakeupProgress::kStopping;
    // The two flags are combined, so the end of one process does not clear the state while the
    // other is still running.
    m_pDriveMotorEfficiency->setMakeupOrBreakInActive(m_makeupActive || m_breakInActive);
}

void RpmAndTorqueCalculator::handle(const EvBreakInProgress& event)
{
    m_breakInActive = event.isInProgress();
    m_pDriveMotorEfficiency->setMakeupOrBreakInActive(m_makeupActive || m_breakInActive);
}

} // namespace rb::drillControl::rpmAndTorqueCalc
