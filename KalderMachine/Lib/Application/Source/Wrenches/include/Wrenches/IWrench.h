// IWrench: the worktable wrench in use and the drivehead wrench, as the
// position logic, the rig diagnostics and the drill context see them. The
// worktable wrench in use is the upper one while drilling upwards, else the
// lower one.
#ifndef WRENCHES_IWRENCH_H
#define WRENCHES_IWRENCH_H

class IWrench {
public:
    virtual ~IWrench() = default;
    // Both parts of the wrench in use closed.
    virtual bool isClosed() = 0;
    virtual bool isDriveheadWrenchEngaged() = 0;
    // Opening permitted (the operator's interlock cleared) until the
    // interlock item next changes.
    virtual void allowOpen(bool allow) = 0;
    virtual void engageDriveheadWrench() = 0;
    virtual void stopDriveheadWrench() = 0;
    virtual void releaseDriveheadWrench() = 0;
    virtual bool isDriveheadWrenchRetracted() = 0;
    virtual bool isOpenedAndDriveheadWrenchRetracted() = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void stop() = 0;
    // Both parts of the wrench in use opened.
    virtual bool isOpened() = 0;
    // Not offered by every wrench: a failed check where they are not.
    virtual bool unsupportedQuery() = 0;
    virtual void unsupportedCommandA(int value) = 0;
    virtual void unsupportedCommandB(int value) = 0;
};

#endif
