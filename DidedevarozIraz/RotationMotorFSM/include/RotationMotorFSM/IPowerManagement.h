// IPowerManagement: whether the drive's power may still grow.
#ifndef ROTATIONMOTORFSM_IPOWERMANAGEMENT_H
#define ROTATIONMOTORFSM_IPOWERMANAGEMENT_H

class IPowerManagement {
public:
    // True when the used current has reached the current limit.
    virtual bool isPowerLimitReached() = 0;

protected:
    ~IPowerManagement() = default;
};

#endif
