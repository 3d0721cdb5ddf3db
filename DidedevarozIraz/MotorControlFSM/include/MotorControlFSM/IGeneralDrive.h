// IGeneralDrive: the switch-on sequence of the rotation drive's command
// object. getSwitchOnState: 1 switch-on disabled, 2 ready to switch on,
// 3 switched on, 4 operation enabled, 5 fault.
#ifndef MOTORCONTROLFSM_IGENERALDRIVE_H
#define MOTORCONTROLFSM_IGENERALDRIVE_H

#include <cstdint>

namespace rb::motorcontrol {

class IGeneralDrive {
public:
    virtual std::int32_t getSwitchOnState() = 0;
    virtual void requestReadyToSwitchOn() = 0;
    virtual void gotoSwitchedOn() = 0;
    virtual void gotoOperationEnabled() = 0;
    virtual void enableOperation() = 0;
    virtual void disableOperation() = 0;
    virtual void returnToSwitchedOn() = 0;
    virtual void returnToSwitchOnDisabled() = 0;
    virtual void abortToSwitchOnDisabled() = 0;

protected:
    ~IGeneralDrive() = default;
};

} // namespace rb::motorcontrol

#endif
