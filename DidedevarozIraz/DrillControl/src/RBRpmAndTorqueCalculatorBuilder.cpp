/*
 * Assembles the rotation speed and torque calculation for one drive type. It first builds the
 * drive-specific part, hydraulic or VF, and then hands it as a raw pointer to the common
 * calculator, together with the result datapoints. The drive part stays owned by this object and
 * must live as long as the calculator uses it. m_pHyd is set for both supported types, so its
 * users need no special case for the VF drive.
 */
#include "DrillControl/RBRpmAndTorqueCalculatorBuilder.h"

#include <string>

#include "DrillControl/OwnUnitItems.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"

namespace rb::drillControl {

namespace {

// The fixed source name of the drive type check.
constexpr const char* kBuilderSource = "RBRpmAndTorqueCalculatorBuilder.cpp";

} // namespace

RBRpmAndTorqueCalculatorBuilder::RBRpmAndTorqueCalculatorBuilder(
    long driveType, bool useDualPulseRpmSensor, zel::datapoint::IDatapointServer* pDatapointServer,
    zel::events::IEventService* eventService, gearbox::IGearControl* gearControl,
    DriveMotorEfficiency* pDriveMotorEfficiency, IDualPulseRpmSensorHandler* pulses,
    IHydMotorSpecificTorque* specificTorque, const ITorqueLoss* torqueLoss)
{
    using rpmAndTorqueCalc::RpmAndTorqueCalculator;
    using rpmAndTorqueCalc::drives::HydDriveRpmAndTorqueCalculator;
    using rpmAndTorqueCalc::drives::VFDriveRpmAndTorqueCalculator;
    zel::assert::assertNotNull(pDatapointServer, "RBRpmAndTorqueCalculatorBuilder::pDatapointServer", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(pDriveMotorEfficiency, "RBRpmAndTorqueCalculatorBuilder::pDriveMotorEfficiency",
                               __FILE__, __LINE__);
    OwnUnitItems items(*pDatapointServer);
    IGeneralDriveRpmAndTorqueCalculations* drive = nullptr;
    if (driveType == 0) {
        // Both variants read the same two pressures; they differ in the source of the speed, which
        // is either the pulse handler or the DBI_INP_V_HYD_RPM item.
        if (useDualPulseRpmSensor) {
            m_hyd = std::make_unique<HydDriveRpmAndTorqueCalculator>(
                specificTorque, pDriveMotorEfficiency, gearControl, pulses,
                items.floatPoint(DBI_INP_V_ROTATION_PRESSURE_FWD), items.floatPoint(DBI_INP_V_ROTATION_PRESSURE_REW));
        } else {
            m_hyd = std::make_unique<HydDriveRpmAndTorqueCalculator>(
                specificTorque, pDriveMotorEfficiency, gearControl, items.floatPoint(DBI_INP_V_HYD_RPM),
                items.floatPoint(DBI_INP_V_ROTATION_PRESSURE_FWD), items.floatPoint(DBI_INP_V_ROTATION_PRESSURE_REW));
        }
        drive = m_hyd.get();
        m_pHyd = m_hyd.get();
    } else if (driveType == 1) {
        m_vf = std::make_unique<VFDriveRpmAndTorqueCalculator>(
            items.longPoint(DBI_VF_DRIVE_RAW_RPM),
            items.longPoint(DBI_VF_DRIVE_RAW_TORQUE),
            items.floatPoint(DBI_DC_VF_DRIVE_MAX_TORQUE));
        drive = m_vf.get();
        // A VF drive has no hydraulic calculation, so the dummy fills m_pHyd in place of a null
        // pointer.
        m_dummy = std::make_unique<IHydDriveRpmAndTorqueCalculationsDummy>();
        m_pHyd = m_dummy.get();
    } else {
        // An unknown type has to stop here: drive would still be null, and the calculator below
        // requires it.
        throw zel::exception::IllegalStateException(
            kBuilderSource, 88, "no rotation speed and torque calculation for drive type " + std::to_string(driveType));
    }
    m_calculator = std::make_unique<RpmAndTorqueCalculator>(
        eventService, drive, pDriveMotorEfficiency, gearControl, torqueLoss,
        items.floatPoint(DBI_DRI_ACTUAL_STRING_RPM), items.floatPoint(DBI_DRI_STRING_RPM),
        items.floatPoint(DBI_DRI_ACTUAL_TORQUE));
}

RBRpmAndTorqueCalculatorBuilder::~RBRpmAndTorqueCalculatorBuilder() = default;

} // namespace rb::drillControl
