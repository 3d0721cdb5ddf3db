// rb::IHydDriveRpmAndTorqueCalculations: the hydraulic drive's conversions
// between the rotation pressure difference and the string torque.
#ifndef DRILLCONTROL_IHYDDRIVERPMANDTORQUECALCULATIONS_H
#define DRILLCONTROL_IHYDDRIVERPMANDTORQUECALCULATIONS_H

#include "DrillControl/IGeneralDriveRpmAndTorqueCalculations.h"

namespace rb {

class IHydDriveRpmAndTorqueCalculations : public IGeneralDriveRpmAndTorqueCalculations {
public:
    // The torque of a pressure in a gear (1 to 3) and back; 0 for another
    // gear or while the ratio or the specific torque is not known.
    virtual double pressureToTorque(double pressure, long gear) = 0;
    virtual double torqueToPressure(double torque, long gear) = 0;
    virtual double torqueToPressureInCurrentGear(double torque) = 0;
    // The pressure difference times the active efficiency.
    virtual double getEffectivePressure() = 0;

protected:
    ~IHydDriveRpmAndTorqueCalculations() = default;
};

// The hydraulic calculations of a drive that has none: every answer is 0.
// Also the base of calculations that give only some answers of their own.
class IHydDriveRpmAndTorqueCalculationsDummy : public IHydDriveRpmAndTorqueCalculations {
public:
    virtual ~IHydDriveRpmAndTorqueCalculationsDummy() = default;
    double calculateRpm(double) override { return 0.0; }
    double calculateTorque(double) override { return 0.0; }
    double pressureToTorque(double, long) override { return 0.0; }
    double torqueToPressure(double, long) override { return 0.0; }
    double torqueToPressureInCurrentGear(double) override { return 0.0; }
    double getEffectivePressure() override { return 0.0; }
};

} // namespace rb

#endif
