// IWrench: the end positions of the worktable and the drivehead wrench.
// IWrenchOverrides: the operator's overrides of the wrench supervision.
#ifndef DIAGNOSTICS_MACHINE_IWRENCH_H
#define DIAGNOSTICS_MACHINE_IWRENCH_H

namespace rb::diagnostics {

class IWrench {
public:
    virtual bool isWorktableWrenchEngaged() = 0;
    virtual bool isWorktableWrenchRetracted() = 0;
    virtual bool isDriveheadWrenchEngaged() = 0;
    virtual bool isDriveheadWrenchRetracted() = 0;

protected:
    ~IWrench() = default;
};

class IWrenchOverrides {
public:
    virtual bool isOverrideActive() = 0;
    virtual bool isJointOverrideActive() = 0;

protected:
    ~IWrenchOverrides() = default;
};

} // namespace rb::diagnostics

#endif
