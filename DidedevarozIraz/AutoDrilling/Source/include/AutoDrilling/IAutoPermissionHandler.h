// rb::IAutoPermissionHandler: whether the machine permits automatic
// drilling now. rb::DefaultAutoPermissionHandler never does; the machine
// gives its own handler.
#ifndef AUTODRILLING_IAUTOPERMISSIONHANDLER_H
#define AUTODRILLING_IAUTOPERMISSIONHANDLER_H

namespace rb {

class IAutoPermissionHandler {
public:
    virtual bool isAutoDrillingPermitted() = 0;

protected:
    ~IAutoPermissionHandler() = default;
};

class DefaultAutoPermissionHandler : public IAutoPermissionHandler {
public:
    bool isAutoDrillingPermitted() override { return false; }
};

} // namespace rb

#endif
