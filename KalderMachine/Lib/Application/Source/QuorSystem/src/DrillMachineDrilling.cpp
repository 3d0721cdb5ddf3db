// The drill machine assembly's drill calculations, the main drill state
// machine, the motor machines and the operator buttons, in the assembly order
// of the machine.
#include "KMQuorSystem/DrillMachineAssembly.h"

#include "Base/config/SystemConfiguration.h"
#include "DrillControl/AccumulatedHlmCalculator.h"
#include "DrillControl/AutomaticRodCounter.h"
#include "DrillControl/PenetrationRateFilter.h"
#include "DrillControl/PenetrationRateMmPerRev.h"
#include "DrillControl/RBCompensationTableBuilder.h"
#include "DrillControl/ThrustCylinderCalculations.h"
#include "DrillControl/ThrustCylinderSensors.h"
#include "Hw/ZelFineStopWatch.h"
#include "KMConfiguration/KMConf.h"
#include "KMDiagnostics/LubePumpControl.h"
#include "KMInterface/KMItemIds.h"
#include "MainDrillFSM/ThrustLeverChangeSpeed.h"
#include "MainDrillFSM/TraversePositions.h"
#include "PeripheralDevices/ChuckRotationMeasurement.h"
#include "PeripheralDevices/ChuckSensor.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/SymbolIds.h"

namespace {

constexpr long kChuckSensorOffset = 50;
constexpr int kTraversePositions = 10;
constexpr std::int32_t kRodCountMinimumDelta = 500;
constexpr int kJogAutoTraverseKey = 122;
constexpr int kKeyLedNumber = 89;
constexpr double kBackOffFlowPercent = 80.0;
constexpr double kQuickStopRampTime = 1.0;
constexpr std::int32_t kDriveMotorKey = 33;
constexpr std::int32_t kThrustMotorKey = 34;
constexpr std::int32_t kThrustUnloadTimeMs = 200;
constexpr std::int32_t kLubeMotorKey = 122;
// The motors' symbols on the status bar (raise-boring symbol ids 3, 1 and
// 2) and the status bar's field kinds of their places: lube, thrust, drive.
constexpr std::int32_t kLubeBarSymbol = RB_SYMB_2;
constexpr std::int32_t kThrustBarSymbol = RB_SYMB_0;
constexpr std::int32_t kDriveBarSymbol = RB_SYMB_1;
constexpr std::int32_t kLubeBarKind = 1;
constexpr std::int32_t kThrustBarKind = 2;
constexpr std::int32_t kDriveBarKind = 3;
constexpr std::int32_t kNoBarPlace = -1;

} // namespace

void DrillMachineAssembly::buildDrilling()
{
    using namespace rb::drillControl;
    auto* sensors = keep(new ThrustCylinderSensors(
        floatPoint(DBI_INP_V_THRUST_CYL_PRES_CAP), longPoint(DBI_INP_R_THRUST_CYL_PRES_CAP),
        floatPoint(DBI_INP_V_THRUST_CYL_PRES_ROD), longPoint(DBI_INP_R_THRUST_CYL_PRES_ROD)));
    auto* cylinders = keep(new ThrustCylinderCalculations(
        m_crossheadPos.get(), floatPoint(DBI_MACHINE_ROD_END_AREA), floatPoint(DBI_MACHINE_CAP_END_AREA),
        floatPoint(DBI_MACHINE_ROD_END_AREA_STEP2), floatPoint(DBI_MACHINE_CAP_END_AREA_STEP2),
        floatPoint(DBI_CROSSHEAD_POS_AT_AREA_CHANGE), false, true));
    auto* chuck = keep(new ChuckSensor(
        *floatPoint(DBI_INP_V_CHUCK_POS_1), *longPoint(DBI_INP_R_CHUCK_POS_1), *boolPoint(DBI_INP_OK_CHUCK_POS_1),
        *floatPoint(DBI_INP_V_CHUCK_POS_2), *longPoint(DBI_INP_R_CHUCK_POS_2), *boolPoint(DBI_INP_OK_CHUCK_POS_2),
        *floatPoint(DBI_CHUCK_POS_MEAN_VALUE), *floatPoint(DBI_CHUCK_MIN_DISTANCE), *floatPoint(DBI_CHUCK_MAX_DISTANCE),
        *boolPoint(DBI_KM_COMMON_FORCED_OUTPUT), longPoint(DBI_OUT_CHUCK_POS_CURR_UA), false, kChuckSensorOffset));
    m_heightPosFactory.reset(new HeightPosFactory(m_pConf->isCrossheadLengthSensorUsed(), true, true,
                                                  m_crossheadPos.get(), chuck, *m_pDatapoints));
    m_pHeightPos = m_heightPosFactory->getHeightPos();
    m_heightPosStorer.reset(new HeightPosStorer(m_pHeightPos, *floatPoint(DBI_HEIGHT_POS)));

    auto* filterMh = keep(new PenetrationRateFilter(*floatPoint(DBI_PEN_RATE_PENRATE_FILTER)));
    auto* longTermMh = keep(new PenetrationRateLongTermFilter(*floatPoint(DBI_PEN_RATE_PENRATE_FILTER),
                                                              *longPoint(DBI_PEN_RATE_MEAN_TIME_REAMING), m_ticks));
    auto* filterMmPerRev = keep(new PenetrationRateFilter(*floatPoint(DBI_PEN_RATE_PENRATE_FILTER)));
    auto* longTermMmPerRev = keep(new PenetrationRateLongTermFilter(
        *floatPoint(DBI_PEN_RATE_PENRATE_FILTER), *longPoint(DBI_PEN_RATE_MEAN_TIME_REAMING), m_ticks));
    auto* mmPerRev = keep(new PenetrationRateMmPerRevDoublePulseSensor(
        keep(new rb::ChuckRotationMeasurement(m_dualPulseSensor.get(), m_gearbox->getGearControl())),
        *floatPoint(DBI_PEN_RATE_ROTATED_LAPS_FILTER)));
    m_penetrationRate.reset(new PenetrationRateCalculation(
        m_pEvents, m_pTimers, m_pHeightPos, m_crossheadPos.get(), mmPerRev, m_drillDirection.get(),
        keep(new ZelFineStopWatch()), filterMh, longTermMh, filterMmPerRev, longTermMmPerRev,
        *floatPoint(DBI_PEN_RATE_MPERHOUR), *floatPoint(DBI_PEN_RATE_MPERHOUR_LONGTERM),
        *floatPoint(DBI_PEN_RATE_MMPERREV), *floatPoint(DBI_PEN_RATE_MMPERREV_LONGTERM),
        *longPoint(DBI_PEN_RATE_GUI_UPDATE_TIME), *floatPoint(DBI_PEN_RATE_CROSSHEAD_POS_FILTER)));
    m_holeLengthLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_HLM_DEBUG_PRINT_DESTINATION)));
    m_holeLength.reset(new HoleLengthMeasurement(
        m_pEvents, m_pHeightPos, m_crossheadPos.get(), m_drillDirection.get(), m_holeLengthLogger.get(),
        boolPoint(DBI_HLM_ON), floatPoint(DBI_HLM_POS_AT_MAKE), floatPoint(DBI_HLM_BACKED_BEFORE_BREAK),
        floatPoint(DBI_HLM_POS_AT_DEEPEST_DRILLED_WITH_CURRENT_PIPE), floatPoint(DBI_HOLE_LENGTH_M),
        boolPoint(kDbLoadingParameters)));
    keep(new AccumulatedHlmCalculator(m_pEvents, *boolPoint(kDbLoadingParameters), *longPoint(DBI_DRI_REAMING_ON),
                                      *floatPoint(DBI_HOLE_LENGTH_M), *floatPoint(DBI_TOTAL_HOLE_LENGTH_M),
                                      *floatPoint(DBI_TOTAL_HOLE_LENGTH_REAMING_M),
                                      *floatPoint(DBI_TOTAL_HOLE_LENGTH_PILOTING_M)));
    auto* rodCountLogger = keep(new ruDedu::tools::DebugLogger(longPoint(DBI_ARC_DEBUG_PRINT_DESTINATION)));
    keep(new AutomaticRodCounter(m_pEvents, m_crossheadPos.get(), m_drillDirection.get(), rodCountLogger,
                                 *boolPoint(DBI_AUTOMATIC_ROD_COUNT_ON), *longPoint(DBI_DRI_NUMBERS_OF_PIPES),
                                 *floatPoint(DBI_AUTOMATIC_ROD_COUNT_LAST_POS), kRodCountMinimumDelta));
    m_pTraversePositions = keep(
        new rb::autoTraverse::TraversePositions(kTraversePositions, *floatPoint(DBI_TRAVERSE_WRENCH_POS_TOLERANCE)));
    // The stops are positions of the crosshead.
    m_pTraversePositions->addPosition(floatPoint(DBI_LOWER_STOP_POS), true);
    m_pTraversePositions->addPosition(floatPoint(DBI_UPPER_STOP_POS), true);
    auto* torque = keep(new KMTorqueParameters(*floatPoint(DBI_DRI_ROTA_MAX_TORQUE)));
    auto* compensation = keep(new RBCompensationTableBuilder());
    PositionItems items{};
    items.swLimitDown = DBI_THRUST_SW_LIMIT_DOWN;
    items.swLimitUp = DBI_THRUST_SW_LIMIT_UP;
    items.minCrossheadPosTransport = DBI_MIN_CROSSHEAD_POS_TRANSPORT;
    items.realDerrickTiltAngle = DBI_REAL_DERRICK_TILT_ANGLE;
    items.minTiltAngleDrilling = DBI_MIN_TILT_ANGLE_DRILLING;
    items.drillDirectionUpwards = DBI_KM_DRILL_DIRECTION_UPWARDS;
    items.upperStopPos = DBI_UPPER_STOP_POS;
    items.lowerStopPos = DBI_LOWER_STOP_POS;
    items.upperBreakDistance = DBI_UPPER_BREAK_DISTANCE;
    items.lowerBreakDistance = DBI_LOWER_BREAK_DISTANCE;
    items.autoStopLimitUpwards = DBI_DRI_AUTO_STOP_LIMIT_UPWARDS_DRILLING;
    items.autoStopLimitDownwards = DBI_DRI_AUTO_STOP_LIMIT_DOWNWARDS_DRILLING;
    items.storeAsAutoStopPos = DBI_STORE_CURRENT_AS_AUTO_STOP_POS;
    items.storeAsSwLimitDown = DBI_STORE_CURRENT_AS_SW_LIMIT_DOWN;
    items.storeAsSwLimitUp = DBI_STORE_CURRENT_AS_SW_LIMIT_UP;
    m_position.reset(new PositionKalderMachine(items, DBI_DRI_REAMING_ON, DBI_DOWNREAMING_ACTIVE, m_crossheadPos.get(),
                                               m_drillDirection.get(), keep(new PositionWrench(*m_wrenchControl))));
    m_powerManagement.reset(
        new PowerManagement(DataBaseIdent::own(DBI_INP_V_USED_CURRENT),
                            m_pEventReport));
    m_powerLimit.reset(new PowerLimit(*m_powerManagement));
    m_rotationLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_RM_DEBUG_PRINT_DESTINATION)));
    m_jogRotationInput.reset(new JogRotationInput(*m_jogInputManager));
    // The rotation motor keeps the thrust as an opaque handle and never uses
    // it.
    m_rotationMotor = rb::application::rotmotor::buildRotationMotorFsm(
        m_motorStatusBar.get(), m_hydDriveCommand.get(), reinterpret_cast<::ThrustKalderMachine*>(m_thrust.get()),
        torque, m_gearbox->getGearControl(), m_diagnostics.get(), m_powerLimit.get(), m_jogRotationInput.get(),
        m_pEvents, m_pEventReport, m_rotationLogger.get(), m_rotationDirection.get(), kQuickStopRampTime,
        cycleTimeMs(), m_ticks);
    auto* leverSpeed = keep(new ThrustLeverChangeSpeed(
        *longPoint(DBI_DRI_FEED_PRES_MIN_CURRENT), *longPoint(DBI_DRI_FEED_PRES_MAX_CURRENT),
        *longPoint(DBI_DRI_FEED_FLOW_MIN_CURRENT), *longPoint(DBI_DRI_FEED_FLOW_MAX_CURRENT)));
    keep(new ruDedu::tools::DebugLogger(longPoint(DBI_DRILLFEED_CONTROL_FSM_DEBUG_PRINT_DESTINATION)));
    m_drillLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_DRILL_FSM_DEBUG_PRINT_DESTINATION)));
    m_jogFeedPermission.reset(new DiagnosticsJogFeedPermission(*m_diagnostics));

    ManAutDrillFSMBuilder::Inputs in;
    in.eventService = m_pEvents;
    in.rotationMotor = m_rotationMotor.get();
    in.datapointServer = m_pDatapoints;
    in.eventReport = m_pEventReport;
    in.debugLogger = m_drillLogger.get();
    in.feedValves = m_thrust.get();
    in.diagnostics = m_diagnostics.get();
    in.jogFeedPermission = m_jogFeedPermission.get();
    in.drillInputManager = m_drillInputManager.get();
    in.jogInputManager = m_jogInputManager.get();
    in.positionLimits = m_position.get();
    in.drillDirection = m_drillDirection.get();
    in.fastTraverseCurrent = m_fastTraverseCurrent.get();
    in.penetrationRateCalculation = m_penetrationRate.get();
    in.motorResources = m_motorResources.get();
    in.keyLed = kalder::misc::KeyLedFacade::instance();
    in.thrustCylinderCalculations = cylinders;
    in.thrustCylinderSensors = sensors;
    in.compensationTable = compensation->getCompensationTable();
    in.rotationDirection = m_rotationDirection.get();
    in.drillCommandBroker = m_drillCommandBroker.get();
    in.thrustLeverChangeSpeed = leverSpeed;
    in.heightPos = m_pHeightPos;
    in.crosshead = m_crossheadPos.get();
    in.traversePositions = m_pTraversePositions;
    in.rotationDrive = m_hydDriveCommand.get();
    in.lubeDiagnostics = m_lubeDiagnostics.get();
    in.jogAutoTraverseKey = kJogAutoTraverseKey;
    in.keyLedNumber = kKeyLedNumber;
    in.backOffFlowPercent = kBackOffFlowPercent;
    in.useAutoDrilling = m_pConf->isAutoDrillingUsed();
    in.drillFeedControlOption = m_pConf->isDrillFeedControlUsed();
    in.lengthSensorUsed = m_pConf->isCrossheadLengthSensorUsed();
    in.cycleTimeMs = cycleTimeMs();
    in.ticks = m_ticks;
    m_drillFsm = m_drillFsmBuilder.build(in);
}

void DrillMachineAssembly::buildMotors()
{
    m_warningBeaconActions.reset(new KMWarningBeaconActions(m_warningLights.get()));
    m_warningBeaconRequests.reset(new WarningBeaconRequests());
    m_warningBeacon.reset(
        new WarningBeaconMachine(m_warningBeaconRequests.get(), m_warningBeaconActions.get(), m_ticks));
    m_motorKeyLed.reset(new MotorKeyLed(*kalder::misc::KeyLedFacade::instance()));
    m_driveMotorLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_DRIVEMOTOR_FSM_DEBUG_PRINT_DESTINATION)));
    m_driveSwitchOn.reset(new DriveSwitchOn(*m_hydDriveCommand));
    m_driveMotor.reset(new rb::motorcontrol::drive::DriveMotorControlFSM(
        m_warningBeaconRequests.get(), m_diagnostics.get(), m_pEventReport, m_pEvents, m_motorStatusBar.get(), 0,
        m_driveSwitchOn.get(), m_driveMotorLogger.get(), kDriveMotorKey, m_motorKeyLed.get(), m_ticks));
    m_thrustMotorLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_TMC_DEBUG_PRINT_DESTINATION)));
    m_thrustMotor.reset(new ThrustMotorControlFSM(
        m_warningBeaconRequests.get(), m_diagnostics.get(), m_pEventReport, m_pAuxValve, m_thrustMotorLogger.get(),
        m_motorStatusBar.get(), m_pEvents, m_motorKeyLed.get(), 1, kThrustMotorKey, kThrustUnloadTimeMs, 0, m_ticks));
    m_lubeMotorLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_LUBEMOTOR_FSM_DEBUG_PRINT_DESTINATION)));
    m_lubeMotor.reset(new LubeMotorControlFSM(m_motorStatusBar.get(), m_diagnostics.get(), m_pEventReport,
                                              m_pAuxValve, m_pEvents, m_lubeMotorLogger.get(), 0,
                                              m_pConf->hasLubePump(), m_pConf->hasLubeMotor(),
                                              m_pConf->isLubeLowTempSystemUsed(), kLubeMotorKey, m_motorKeyLed.get(),
                                              m_ticks));
    keep(new km::diagnostics::LubePumpControl(m_lubeMotor.get(), boolPoint(DBI_HYDDRIVE_RUNNING),
                                              boolPoint(DBI_THRUST_MOTOR_RUNNING),
                                              boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
}

void DrillMachineAssembly::buildButtons()
{
    m_drillStopWatch.reset(new DrillStopWatch(m_ticks));
    m_buttonThrustMotor.reset(new km::KMThrustMotor(*m_thrustMotor));
    m_buttonDriveMotor.reset(new km::KMDriveMotor(*m_driveMotor));
    m_buttonRotationMotor.reset(new km::KMRotationMotor(*m_rotationMotor));
    m_buttons.reset(new KMButtons(m_pEvents, m_pEventReport, m_buttonThrustMotor.get(), m_buttonDriveMotor.get(),
                                  m_buttonRotationMotor.get(), m_drillStopWatch.get(), m_kmMuckChuteOutputs.get(),
                                  m_pipeloaderButtons.get(), &m_wrenchFlags, m_drillCommandBroker.get(),
                                  m_remotePanelActivator.get(), m_pConf->options().isPipeloaderPlungeMechanismUsed(),
                                  m_pConf->getWaterSystemType() == 1, km::KMKeyLeds::instance(), m_ticks));
}

void DrillMachineAssembly::buildMotorStatusBar()
{
    // The lube's field (kind 1) is on the bar only with the drill feed
    // control; without it the lube has no place, and the index is not asked
    // for a field it does not have.
    const bool lubeField = m_pConf->isDrillFeedControlUsed();
    m_statusBarIndex.reset(new StatusBarIndex(lubeField, true, false, true));
    m_motorStatusBar.reset(new MotorStatusBarMail(
        kLubeBarSymbol, kThrustBarSymbol, kDriveBarSymbol,
        lubeField ? m_statusBarIndex->getIndex(kLubeBarKind) : kNoBarPlace,
        m_statusBarIndex->getIndex(kThrustBarKind), m_statusBarIndex->getIndex(kDriveBarKind), false,
        m_pConf->hasLubeMotor(), SystemConfiguration::installed()));
}
