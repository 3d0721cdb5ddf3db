#include "DrillControl/RBRpmAndTorqueCalculatorBuilder.h"

#include <string>

#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace rb::drillControl {

namespace {

zel::datapoint::DbDatapointConfig rpmBuilderElement(std::int32_t itemId)
{
    return zel::datapoint::DbDatapointConfig(DataBaseIdent::own(itemId));
}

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
    zel::datapoint::IDatapointServer& server = *pDatapointServer;
    auto floatPoint = [&server](std::int32_t id) -> zel::datapoint::FloatDatapoint& {
        return server.getFloatDatapoint(rpmBuilderElement(id));
    };
    IGeneralDriveRpmAndTorqueCalculations* drive = nullptr;
    if (driveType == 0) {
        if (useDualPulseRpmSensor) {
            m_hyd = std::make_unique<HydDriveRpmAndTorqueCalculator>(
                specificTorque, pDriveMotorEfficiency, gearControl, pulses,
                floatPoint(DBI_INP_V_ROTATION_PRESSURE_FWD), floatPoint(DBI_INP_V_ROTATION_PRESSURE_REW));
        } else {
            m_hyd = std::make_unique<HydDriveRpmAndTorqueCalculator>(
                specificTorque, pDriveMotorEfficiency, gearControl, floatPoint(DBI_INP_V_HYD_RPM),
                floatPoint(DBI_INP_V_ROTATION_PRESSURE_FWD), floatPoint(DBI_INP_V_ROTATION_PRESSURE_REW));
        }
        drive = m_hyd.get();
        m_pHyd = m_hyd.get();
    } else if (driveType == 1) {
        m_vf = std::make_unique<VFDriveRpmAndTorqueCalculator>(
            server.getLongDatapoint(rpmBuilderElement(DBI_VF_DRIVE_RAW_RPM)),
            server.getLongDatapoint(rpmBuilderElement(DBI_VF_DRIVE_RAW_TORQUE)),
            floatPoint(DBI_DC_VF_DRIVE_MAX_TORQUE));
        drive = m_vf.get();
        m_dummy = std::make_unique<IHydDriveRpmAndTorqueCalculationsDummy>();
        m_pHyd = m_dummy.get();
    } else {
        throw zel::exception::IllegalStateException(
            __FILE__, __LINE__, "no rotation speed and torque calculation for drive type " + std::to_string(driveType));
    }
    m_calculator = std::make_unique<RpmAndTorqueCalculator>(
        eventService, drive, pDriveMotorEfficiency, gearControl, torqueLoss, floatPoint(DBI_DRI_ACTUAL_STRING_RPM),
        floatPoint(DBI_DRI_STRING_RPM), floatPoint(DBI_DRI_ACTUAL_TORQUE));
}

RBRpmAndTorqueCalculatorBuilder::~RBRpmAndTorqueCalculatorBuilder() = default;

} // namespace rb::drillControl
