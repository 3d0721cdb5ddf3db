// rb::motorcontrol::IMotorResources: which systems of the rig run: the
// rotation, feed and auxiliary system, derived from the motors, and the
// lube system (true when the rig uses none).
#ifndef MOTORCONTROLFSM_IMOTORRESOURCES_H
#define MOTORCONTROLFSM_IMOTORRESOURCES_H

namespace rb::motorcontrol {

class IMotorResources {
public:
    virtual bool isRotationSystemStarted() = 0;
    virtual bool isFeedSystemStarted() = 0;
    virtual bool isAuxilarySystemStarted() = 0;
    virtual bool isLubeSystemStarted() = 0;

protected:
    ~IMotorResources() = default;
};

} // namespace rb::motorcontrol

#endif
