// rb::drillControl::DriveMotorEfficiency: the first-gear and higher-gear
// efficiencies of the rotation drive and which of them is active.
#ifndef DRILLCONTROL_DRIVEMOTOREFFICIENCY_H
#define DRILLCONTROL_DRIVEMOTOREFFICIENCY_H

#include "DrillControl/IDriveMotorEfficiency.h"

namespace rb::drillControl {

// The manager interface sets one flag, and the user interface reads two factors fixed at
// construction. The active factor is chosen afresh at each call, so a switch shows at the next
// read.
class DriveMotorEfficiency final : public IDriveMotorEfficiencyManager, public IDriveMotorEfficiencyUser {
public:
    DriveMotorEfficiency() = default;
    DriveMotorEfficiency(double firstGear, double higherGear) : m_firstGear(firstGear), m_higherGear(higherGear) {}

    void setMakeupOrBreakInActive(bool active) override { m_makeupOrBreakIn = active; }
    double getFirstGearEfficiency() const override { return m_firstGear; }
    double getHigherGearEfficiency() const override { return m_higherGear; }
    // The flag alone decides, not the gear: with 0.7 and 0.9 it gives 0.7 while set, 0.9
    // otherwise.
    double getActiveEfficiency() const override { return m_makeupOrBreakIn ? m_firstGear : m_higherGear; }

private:
    double m_firstGear = 1.0;
    double m_higherGear = 1.0;
    bool m_makeupOrBreakIn = false;
};

} // namespace rb::drillControl

#endif
