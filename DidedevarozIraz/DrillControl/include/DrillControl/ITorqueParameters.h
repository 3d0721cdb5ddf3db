// rb::drillControl::ITorqueParameters: the step by which the operator's
// torque keys change the drilling torque limit.
#ifndef DRILLCONTROL_ITORQUEPARAMETERS_H
#define DRILLCONTROL_ITORQUEPARAMETERS_H

namespace rb::drillControl {

class ITorqueParameters {
public:
    // The torque step for the gear (0 none, 1, 2, 3).
    virtual double getTorqueStep(long gear) = 0;

protected:
    ~ITorqueParameters() = default;
};

} // namespace rb::drillControl

#endif
