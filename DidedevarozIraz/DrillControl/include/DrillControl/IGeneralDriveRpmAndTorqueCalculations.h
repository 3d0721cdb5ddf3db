// rb::IGeneralDriveRpmAndTorqueCalculations: a rotation drive's string
// speed and torque at a total gear ratio (motor speed over string speed).
#ifndef DRILLCONTROL_IGENERALDRIVERPMANDTORQUECALCULATIONS_H
#define DRILLCONTROL_IGENERALDRIVERPMANDTORQUECALCULATIONS_H

namespace rb {

class IGeneralDriveRpmAndTorqueCalculations {
public:
    virtual double calculateRpm(double gearRatio) = 0;
    virtual double calculateTorque(double gearRatio) = 0;

protected:
    ~IGeneralDriveRpmAndTorqueCalculations() = default;
};

} // namespace rb

#endif
