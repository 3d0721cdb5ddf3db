/*
 * Chooses a pair of motor efficiencies, one for first gear and one for higher gears, from the
 * configured drive type and variant, and wraps them in a DriveMotorEfficiency.
 */
#include "DrillControl/RBDriveMotorEfficiencyBuilder.h"

#include "ZelBasic/AssertionFailure.h"

namespace rb::drillControl {

RBDriveMotorEfficiencyBuilder::RBDriveMotorEfficiencyBuilder(const IConfiguration* pConf)
{
    zel::assert::assertNotNull(pConf, "RBDriveMotorEfficiencyBuilder::pConf", __FILE__, __LINE__);
    // Drive types other than 0 keep 1.0 for both; type 0 with variant 64 gets 0.87 and 0.92.
    double firstGear = 1.0;
    double higherGear = 1.0;
    if (pConf->getDriveType() == 0) {
        switch (pConf->getDriveVariant()) {
        case 32:
        case 64:
        case 512:
            firstGear = 0.87;
            higherGear = 0.92;
            break;
        case 256:
            firstGear = 0.92;
            higherGear = 0.93;
            break;
        default:
            firstGear = 0.97;
            higherGear = 0.97;
            break;
        }
    }
    m_efficiency = std::make_unique<DriveMotorEfficiency>(firstGear, higherGear);
}

} // namespace rb::drillControl
