// rb::drillControl::ITorqueLoss: the torque the drive loses in a gear at a
// signed string speed, subtracted from the calculated torque.
#ifndef DRILLCONTROL_ITORQUELOSS_H
#define DRILLCONTROL_ITORQUELOSS_H

namespace rb::drillControl {

class ITorqueLoss {
public:
    virtual double getTorqueLoss(long gear, double rpm) const = 0;

protected:
    ~ITorqueLoss() = default;
};

} // namespace rb::drillControl

#endif
