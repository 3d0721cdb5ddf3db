// rb::drillControl::rpmAndTorqueCalc::drives::HydDriveRpmAndTorqueCalculator:
// string speed and torque of the hydraulic rotation drive. The speed comes
// from the dual pulse sensor or from the motor speed input (93 pulses a
// revolution); the torque is |forward - reverse pressure| x active
// efficiency x specific torque x gear ratio.
#ifndef DRILLCONTROL_HYDDRIVERPMANDTORQUECALCULATOR_H
#define DRILLCONTROL_HYDDRIVERPMANDTORQUECALCULATOR_H

#include "DrillControl/IDriveMotorEfficiency.h"
#include "DrillControl/IHydDriveRpmAndTorqueCalculations.h"
#include "DrillControl/IHydMotorSpecificTorque.h"
#include "Gearbox/IGearControl.h"
#include "PeripheralDevices/IDualPulseRpmSensorHandler.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl::rpmAndTorqueCalc::drives {

class HydDriveRpmAndTorqueCalculator final : public IHydDriveRpmAndTorqueCalculations {
public:
    // Speed from the motor speed input. The specific torque and the
    // efficiency must not be null (zel::assert::AssertNotNullFailure).
    HydDriveRpmAndTorqueCalculator(IHydMotorSpecificTorque* specificTorque, IDriveMotorEfficiencyUser* efficiency,
                                   gearbox::IGearControl* gearControl, zel::datapoint::FloatDatapoint& motorRpm,
                                   zel::datapoint::FloatDatapoint& forwardPressure,
                                   zel::datapoint::FloatDatapoint& reversePressure);
    // Speed from the dual pulse sensor, which must not be null either.
    HydDriveRpmAndTorqueCalculator(IHydMotorSpecificTorque* specificTorque, IDriveMotorEfficiencyUser* efficiency,
                                   gearbox::IGearControl* gearControl, IDualPulseRpmSensorHandler* pulses,
                                   zel::datapoint::FloatDatapoint& forwardPressure,
                                   zel::datapoint::FloatDatapoint& reversePressure);

    double calculateRpm(double gearRatio) override;
    double calculateTorque(double gearRatio) override;
    double pressureToTorque(double pressure, long gear) override;
    double torqueToPressure(double torque, long gear) override;
    double torqueToPressureInCurrentGear(double torque) override;
    double getEffectivePressure() override;

private:
    // Exactly one of the speed sources is set.
    HydDriveRpmAndTorqueCalculator(IHydMotorSpecificTorque* specificTorque, IDriveMotorEfficiencyUser* efficiency,
                                   gearbox::IGearControl* gearControl, zel::datapoint::FloatDatapoint* motorRpm,
                                   IDualPulseRpmSensorHandler* pulses, zel::datapoint::FloatDatapoint& forwardPressure,
                                   zel::datapoint::FloatDatapoint& reversePressure);

    double pressureDifference() const;
    double efficiencyOf(long gear) const;
    // A negative value is a failed check on reportLine; the conversion
    // needs a valid ratio and specific torque and a gear of 1 to 3.
    bool canConvert(double value, long gear, std::int32_t reportLine) const;

    IHydMotorSpecificTorque* m_pHydMotorSpecificTorque;
    IDriveMotorEfficiencyUser* m_pDriveMotorEfficiency;
    gearbox::IGearControl* m_pGearControl;
    IDualPulseRpmSensorHandler* m_pDualPulseRpmSensorHandler;
    zel::datapoint::FloatDatapoint* m_motorRpm;
    zel::datapoint::FloatDatapoint& m_forwardPressure;
    zel::datapoint::FloatDatapoint& m_reversePressure;
    bool m_useDualPulseSensor;
};

} // namespace rb::drillControl::rpmAndTorqueCalc::drives

#endif
