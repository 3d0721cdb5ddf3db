// rb::drillControl::IRotationDirection: the operator's rotation switch
// supervised against the box-hole rotation input and the running rotation
// motor. Direction 2 means not valid.
#ifndef DRILLCONTROL_IROTATIONDIRECTION_H
#define DRILLCONTROL_IROTATIONDIRECTION_H

namespace rb::drillControl {

class IRotationDirection {
public:
    virtual void setRotationDirection(int direction) = 0;
    virtual int getRotationDirection() const = 0;
    virtual long getAcceptedSwitch() const = 0;
    // The rotation switch item changed to the value.
    virtual void onRotationSwitchChanged(long newValue) = 0;
    virtual bool isSwitchConsistent() = 0;
    virtual bool isRotationInverted() = 0;

protected:
    ~IRotationDirection() = default;
};

} // namespace rb::drillControl

#endif
