// The drive efficiencies: IDriveMotorEfficiencyManager is told when a
// make-up or a break-out runs; IDriveMotorEfficiencyUser gives the
// efficiencies, the active one being the first-gear efficiency while a
// make-up or break-out runs and the higher-gear efficiency otherwise.
#ifndef DRILLCONTROL_IDRIVEMOTOREFFICIENCY_H
#define DRILLCONTROL_IDRIVEMOTOREFFICIENCY_H

namespace rb::drillControl {

class IDriveMotorEfficiencyManager {
public:
    virtual void setMakeupOrBreakInActive(bool active) = 0;

protected:
    ~IDriveMotorEfficiencyManager() = default;
};

class IDriveMotorEfficiencyUser {
public:
    virtual double getFirstGearEfficiency() const = 0;
    virtual double getHigherGearEfficiency() const = 0;
    virtual double getActiveEfficiency() const = 0;

protected:
    ~IDriveMotorEfficiencyUser() = default;
};

} // namespace rb::drillControl

#endif
