// rb::drillControl::RBDriveMotorEfficiencyBuilder: builds the efficiencies
// of the configured drive: 1.0 for an electric drive; for a hydraulic drive
// by its variant: 32, 64 and 512 give 0.87 (first gear) and 0.92 (higher
// gears), 256 gives 0.92 and 0.93, any other 0.97 for both.
#ifndef DRILLCONTROL_RBDRIVEMOTOREFFICIENCYBUILDER_H
#define DRILLCONTROL_RBDRIVEMOTOREFFICIENCYBUILDER_H

#include <memory>

#include "DrillControl/DriveMotorEfficiency.h"
#include "RBInterface/IConfiguration.h"

namespace rb::drillControl {

class RBDriveMotorEfficiencyBuilder {
public:
    // A null configuration throws zel::assert::AssertNotNullFailure.
    explicit RBDriveMotorEfficiencyBuilder(const IConfiguration* pConf);

    DriveMotorEfficiency* getDriveMotorEfficiency() const { return m_efficiency.get(); }

private:
    std::unique_ptr<DriveMotorEfficiency> m_efficiency;
};

} // namespace rb::drillControl

#endif
