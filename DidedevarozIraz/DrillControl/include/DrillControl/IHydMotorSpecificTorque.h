// rb::drillControl::IHydMotorSpecificTorque: the specific torque of the
// hydraulic drive motors that turn in a gear.
#ifndef DRILLCONTROL_IHYDMOTORSPECIFICTORQUE_H
#define DRILLCONTROL_IHYDMOTORSPECIFICTORQUE_H

namespace rb::drillControl {

class IHydMotorSpecificTorque {
public:
    virtual double getSpecificTorque(long gear) const = 0;
    virtual double getCurrentSpecificTorque() const = 0;
    // Both motors' values have been received.
    virtual bool isValid() const = 0;

protected:
    ~IHydMotorSpecificTorque() = default;
};

} // namespace rb::drillControl

#endif
