// rb::drillControl::IRpmAndTorqueCalculator: the drill string's signed
// rotation speed (rpm) and torque of the last sync cycle.
#ifndef DRILLCONTROL_IRPMANDTORQUECALCULATOR_H
#define DRILLCONTROL_IRPMANDTORQUECALCULATOR_H

namespace rb::drillControl {

class IRpmAndTorqueCalculator {
public:
    virtual double getRpm() const = 0;
    virtual double getTorque() const = 0;

protected:
    ~IRpmAndTorqueCalculator() = default;
};

} // namespace rb::drillControl

#endif
