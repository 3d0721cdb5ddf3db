// The actuators of the wrenches as WrenchControl drives them.
//
// IWrenchPart: a jaw part of a worktable wrench; close and open return true
// when they energised an output.
// IWrenchLock: the hydraulic lock shared by the two upper parts, which call
// it with their user number (front 0, rear 1).
// IDriveheadWrench: command takes 0 (no request), 1 (engage) or 2 (retract)
// and returns true when it set a current.
#ifndef WRENCHES_WRENCHINTERFACES_H
#define WRENCHES_WRENCHINTERFACES_H

namespace kalder::wrenches {

class IWrenchPart {
public:
    virtual ~IWrenchPart() = default;
    virtual bool close() = 0;
    virtual bool open() = 0;
    virtual void stop() = 0;
    virtual bool isClosed() = 0;
    virtual bool isOpened() = 0;
};

class IWrenchLock {
public:
    virtual ~IWrenchLock() = default;
    virtual bool lock(int user) = 0;
    virtual bool unlock(int user) = 0;
    virtual void stop(int user) = 0;
    virtual bool isLocked() = 0;
    virtual bool isUnlocked() = 0;
};

class IDriveheadWrench {
public:
    static constexpr int kNoRequest = 0;
    static constexpr int kEngage = 1;
    static constexpr int kRetract = 2;

    virtual ~IDriveheadWrench() = default;
    virtual bool command(int request) = 0;
    virtual bool isEngaged() = 0;
    virtual bool isRetracted() = 0;
};

} // namespace kalder::wrenches

#endif
