/*
 * Builds the pipeloader's sensors, position logic and actuators from the unit's datapoints and
 * runs them once per update(). Each cycle refreshes the angle, feeds the input's commands to the
 * actuators and collects whether one of them is moving. That result decides whether the auxiliary
 * valve is requested or released. Plunge and plunge gripper exist only with the plunge mechanism,
 * so each use of them depends on the same flag.
 */
#include "Pipeloader/PipeloaderControl.h"

#include "DrillControl/OwnUnitItems.h"
#include "KMInterface/KMItemIds.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"

using namespace kalder::pipeloader;

namespace {

// The range is exactly one turn wide (300 - (-60) = 360), so adding or subtracting 360 once brings
// any raw angle from -360 to 360 into it: 350 becomes -10.
constexpr double kUnwrapMinimum = -60.0;
constexpr double kUnwrapMaximum = 300.0;

} // namespace

// The parts are linked by plain pointers, so the order of construction matters: the position needs
// the arm sensors, and the indicator and both axes need the position.
PipeloaderControl::PipeloaderControl(zel::events::IEventService* eventService, rb::IEventReport* eventReport,
                                     IMovingMechanicsCommonDataSupplier* commonData,
                                     zel::datapoint::IDatapointServer* datapointServer, ::IAuxValve* auxValve,
                                     IKMPipeloaderInput* input, ruDedu::tools::IDebugLogger* debugLogger,
                                     bool plungeMechanism)
    : m_pDatapointServer(datapointServer),
      m_pEventService(eventService),
      m_pEventReport(eventReport),
      m_pCommonData(commonData),
      m_pInput(input),
      m_pAuxValve(auxValve),
      m_pDebugLogger(debugLogger),
      m_plungeMechanism(plungeMechanism)
{
    // Checked ahead of the next steps because the server is dereferenced right below to look up
    // the datapoints.
    zel::assert::assertNotNull(m_pDatapointServer, "PipeloaderControl::m_pDatapointServer", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pInput, "PipeloaderControl::m_pInput", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pAuxValve, "PipeloaderControl::m_pAuxValve", __FILE__, __LINE__);
    rb::drillControl::OwnUnitItems items(*m_pDatapointServer);

    // The last four arguments share one type, so the compiler cannot catch a swap: gain, raw
    // angle, calculated angle, gripper position.
    m_pArmSensors = std::make_unique<PipeloaderArmSensors>(
        kUnwrapMinimum, kUnwrapMaximum, &items.longPoint(DBI_PIPELOADER_PLACEMENT),
        &items.floatPoint(DBI_INP_K_PIPELOADER_SWING_ANGLE), &items.floatPoint(DBI_INP_V_PIPELOADER_SWING_ANGLE),
        &items.floatPoint(DBI_PIPELOADER_CALCULATED_SWING_ANGLE), &items.floatPoint(DBI_INP_V_PIPELOADER_GRIPPER_POS));
    // Points is filled by position, nine float datapoints and then six bool ones. An entry moved
    // within its group still compiles but feeds the wrong limit.
    m_pPosition = std::make_unique<PipeloaderPosition>(
        m_pArmSensors.get(),
        PipeloaderPosition::Points{
            &items.floatPoint(DBI_PIPELOADER_SWING_PLUNGE_POS),
            &items.floatPoint(DBI_PIPELOADER_SWING_DRILL_CENTER_POS),
            &items.floatPoint(DBI_PIPELOADER_SWING_AWAY_FROM_CROSSHEAD_ANGLE),
            &items.floatPoint(DBI_PIPELOADER_SWING_LOW_SPEED_AREA_SIZE), &items.floatPoint(DBI_PIPELOADER_ZOOM_MIN_POS),
            &items.floatPoint(DBI_PIPELOADER_ZOOM_MAX_POS), &items.floatPoint(DBI_PIPELOADER_ZOOM_MAX_POS_NEAR_PLUNGE),
            &items.floatPoint(DBI_PIPELOADER_ZOOM_LOW_SPEED_AREA_SIZE),
            &items.floatPoint(DBI_PIPELOADER_MAX_ZOOM_POS_AT_SWING),
            &items.boolPoint(DBI_PIPELOADER_USE_CURRENT_SWING_AS_PLUNGE_POS),
            &items.boolPoint(DBI_PIPELOADER_USE_CURRENT_SWING_AS_DRILL_CENTER_POS),
            &items.boolPoint(DBI_PIPELOADER_USE_CURRENT_SWING_TO_CONSIDER_AWAY_FROM_CROSSHEAD),
            &items.boolPoint(DBI_PIPELOADER_USE_CURRENT_AS_MIN_ZOOM_POS),
            &items.boolPoint(DBI_PIPELOADER_USE_CURRENT_AS_MAX_ZOOM_POS),
            &items.boolPoint(DBI_PIPELOADER_USE_CURRENT_AS_MAX_ZOOM_POS_NEAR_PLUNGE)},
        m_plungeMechanism);
    // One datapoint is shared by the indicator, the swing and the zoom, so they follow the same
    // emergency mode.
    zel::datapoint::BoolDatapoint* const emergencyMode = &items.boolPoint(DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE);
    m_pIndicator = std::make_unique<PipeloaderPositionIndicator>(m_pEventService, m_pEventReport, m_pPosition.get(),
                                                                 kPipeloaderPositionEvents, emergencyMode,
                                                                 m_plungeMechanism);
    // The inner braces hold the points of the valve axis, and the placement is added for the swing
    // alone. The currents go in as minimum before maximum, with the drill center direction before
    // the plunge direction.
    m_pSwing = std::make_unique<KMPipeloaderSwing>(
        m_pPosition.get(), m_pCommonData,
        KMPipeloaderSwing::Points{{&items.longPoint(DBI_OUT_R_PIPELOADER_SWING),
                                   &items.longPoint(DBI_PIPE_LOADER_SWING_TO_DRILLCENTER_MIN_CURRENT),
                                   &items.longPoint(DBI_PIPE_LOADER_SWING_TO_DRILLCENTER_MAX_CURRENT),
                                   &items.longPoint(DBI_PIPE_LOADER_SWING_TO_PLUNGE_MIN_CURRENT),
                                   &items.longPoint(DBI_PIPE_LOADER_SWING_TO_PLUNGE_MAX_CURRENT),
                                   &items.longPoint(DBI_PIPELOADER_SWING_LOW_AREA_SPEED_PROCENT), emergencyMode},
                                  &items.longPoint(DBI_PIPELOADER_PLACEMENT)},
        m_pDebugLogger);
    // Same layout as the inner swing points, with the extend currents ahead of the retract
    // currents.
    m_pZoom = std::make_unique<KMPipeloaderZoom>(
        m_pPosition.get(), m_pCommonData,
        KMPipeloaderZoom::Points{&items.longPoint(DBI_OUT_R_PIPELOADER_ZOOM),
                                 &items.longPoint(DBI_PIPE_LOADER_ZOOM_EXTEND_MIN_CURRENT),
                                 &items.longPoint(DBI_PIPE_LOADER_ZOOM_EXTEND_MAX_CURRENT),
                                 &items.longPoint(DBI_PIPE_LOADER_ZOOM_RETRACT_MIN_CURRENT),
                                 &items.longPoint(DBI_PIPE_LOADER_ZOOM_RETRACT_MAX_CURRENT),
                                 &items.longPoint(DBI_PIPELOADER_ZOOM_LOW_AREA_SPEED_PROCENT), emergencyMode},
        m_pDebugLogger);
    m_pClamp = std::make_unique<KMPipeloaderClamp>(&items.boolPoint(DBI_OUT_R_PIPELOADER_CLAMP_CLOSE),
                                                   &items.boolPoint(DBI_OUT_R_PIPELOADER_CLAMP_OPEN), m_pCommonData);
    if (m_plungeMechanism) {
        // This datapoint links the two parts: the plunge writes the end it has reached, and the
        // gripper reads it to decide whether it may open. Both must get the same one.
        zel::datapoint::LongDatapoint* const positionStorage = &items.longPoint(DBI_PLUNGE_POS_STORAGE);
        m_pPlunge = std::make_unique<KMPipeloaderPlunge>(
            &items.boolPoint(DBI_OUT_R_PIPELOADER_PLUNGE_UP), &items.boolPoint(DBI_OUT_R_PIPELOADER_PLUNGE_DOWN),
            &items.floatPoint(DBI_INP_V_PLUNGE_PRESSURE), &items.floatPoint(DBI_PLUNGE_PRESSURE_LIMIT), positionStorage,
            m_pCommonData);
        m_pPlungeGripper = std::make_unique<KMPipeloaderPlungeGripper>(&items.boolPoint(DBI_OUT_R_PLUNGE_GRIPPER_CLOSE),
                                                                       &items.boolPoint(DBI_OUT_R_PLUNGE_GRIPPER_OPEN),
                                                                       positionStorage, m_pCommonData);
    }
}

PipeloaderControl::~PipeloaderControl() = default;

void PipeloaderControl::update()
{
    // Comes first so that the position logic, which is built on these sensors, works with the
    // angle of this cycle.
    m_pArmSensors->update();
    bool active = m_pSwing->update(m_pInput->getSwingCommand());
    // The call stands left of || on purpose: with active first, a moving swing would skip the zoom
    // update and leave its last output standing. The lines below follow the same pattern.
    active = m_pZoom->update(m_pInput->getZoomCommand()) || active;
    m_pIndicator->update();
    active = applyCommand(*m_pClamp, m_pInput->getClampCommand()) || active;
    // The two pointers are empty without the mechanism. The plunge goes before the gripper, so the
    // end position is stored before the gripper command is applied.
    if (m_plungeMechanism) {
        active = applyCommand(*m_pPlunge, m_pInput->getPlungeCommand()) || active;
        active = applyCommand(*m_pPlungeGripper, m_pInput->getGripperCommand()) || active;
    }
    // A single moving part is enough to keep the request. A part that refuses its command returns
    // false and does not count, so a held lever alone does not keep the valve requested.
    if (active) {
        m_pAuxValve->request(kValveUser);
    } else {
        m_pAuxValve->release(kValveUser);
    }
}
