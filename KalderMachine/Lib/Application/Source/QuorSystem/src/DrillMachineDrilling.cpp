// The drill machine assembly's drill calculations, the main drill state
// machine, the motor machines and the operator buttons, in the assembly order
// of the machine.
#include "KMQuorSystem/DrillMachineAssembly.h"

#include "Base/config/SystemConfiguration.h"
#include "Base/items/BaseDbTable.h"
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
#include "KMQuorSystem/machine/ButtonParts.h"
#include "KMQuorSystem/machine/DrillInputParts.h"
#include "KMQuorSystem/machine/DrillingParts.h"
#include "KMQuorSystem/machine/MachineBaseParts.h"
#include "KMQuorSystem/machine/MotorParts.h"
#include "KMQuorSystem/machine/OperatingParts.h"
#include "KMQuorSystem/machine/PeripheralParts.h"
#include "KMQuorSystem/machine/PipeloadingParts.h"
#include "KMQuorSystem/machine/RotationDriveParts.h"
#include "KMQuorSystem/machine/SignalParts.h"
#include "KMQuorSystem/machine/SupervisionParts.h"
#include "KMQuorSystem/machine/WrenchParts.h"
#include "MainDrillFSM/ThrustLeverChangeSpeed.h"
#include "MainDrillFSM/TraversePositions.h"
#include "Misc/AuxValveKalderMachine.h"
#include "Misc/KeyLedFacade.h"
#include "PeripheralDevices/ChuckRotationMeasurement.h"
#include "PeripheralDevices/ChuckSensor.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/SymbolIds.h"

namespace {

constexpr long kChuckSensorOffset = 50;
constexpr int kTraversePositions = 10;
constexpr std::int32_t kRodCountMinimumDelta = 500;
// The number 122 is also that of kLubeMotorKey. The two constants go to different objects, the
// drill state machine and the lube motor machine, so a change to one does not carry over to the
// other.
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
// Stands in for a bar index when the lube field is absent.
constexpr std::int32_t kNoBarPlace = -1;

} // namespace

// Works from the measurements up to the control: cylinder and chuck sensors, height position,
// penetration rate, hole length and position limits, then the rotation motor, and last the drill
// state machine that takes nearly all of them. Parts needed only inside this method are held by
// m_parts and passed on as local pointers; those that other methods use are in m_drilling.
void DrillMachineAssembly::buildDrilling()
{
    using namespace rb::drillControl;
    auto* sensors = m_parts.keep(
        new ThrustCylinderSensors(floatPoint(DBI_INP_V_THRUST_CYL_PRES_CAP), longPoint(DBI_INP_R_THRUST_CYL_PRES_CAP),
                                  floatPoint(DBI_INP_V_THRUST_CYL_PRES_ROD), longPoint(DBI_INP_R_THRUST_CYL_PRES_ROD)));
    auto* cylinders = m_parts.keep(new ThrustCylinderCalculations(
        m_wrenching.crossheadPos.get(), floatPoint(DBI_MACHINE_ROD_END_AREA), floatPoint(DBI_MACHINE_CAP_END_AREA),
        floatPoint(DBI_MACHINE_ROD_END_AREA_STEP2), floatPoint(DBI_MACHINE_CAP_END_AREA_STEP2),
        floatPoint(DBI_CROSSHEAD_POS_AT_AREA_CHANGE), false, true));
    // A local record used to construct the sensor. It pairs a value, a raw reading and an OK flag
    // for each of the two chuck sensors, with one shared item for the mean position.
    ChuckSensor::Inputs chuckItems;
    chuckItems.value1 = floatPoint(DBI_INP_V_CHUCK_POS_1);
    chuckItems.raw1 = longPoint(DBI_INP_R_CHUCK_POS_1);
    chuckItems.ok1 = boolPoint(DBI_INP_OK_CHUCK_POS_1);
    chuckItems.value2 = floatPoint(DBI_INP_V_CHUCK_POS_2);
    chuckItems.raw2 = longPoint(DBI_INP_R_CHUCK_POS_2);
    chuckItems.ok2 = boolPoint(DBI_INP_OK_CHUCK_POS_2);
    chuckItems.meanPosition = floatPoint(DBI_CHUCK_POS_MEAN_VALUE);
    chuckItems.minDistance = floatPoint(DBI_CHUCK_MIN_DISTANCE);
    chuckItems.maxDistance = floatPoint(DBI_CHUCK_MAX_DISTANCE);
    chuckItems.forcedOutput = boolPoint(DBI_KM_COMMON_FORCED_OUTPUT);
    chuckItems.analogueOutput = longPoint(DBI_OUT_CHUCK_POS_CURR_UA);
    chuckItems.offset = kChuckSensorOffset;
    auto* chuck = m_parts.keep(new ChuckSensor(chuckItems));
    // The factory is kept as a member next to the height position it hands out. The crosshead
    // position and the chuck sensor go in as raw pointers, so both are made before it.
    m_drilling.heightPosFactory.reset(new HeightPosFactory(m_pConf->isCrossheadLengthSensorUsed(), true, true,
                                                           m_wrenching.crossheadPos.get(), chuck, *m_pDatapoints));
    m_drilling.heightPos = m_drilling.heightPosFactory->getHeightPos();
    m_drilling.heightPosStorer.reset(new HeightPosStorer(m_drilling.heightPos, *floatPoint(DBI_HEIGHT_POS)));

    // There are two pairs of filters, one for the rate per hour and one for the rate per
    // revolution. Both pairs are built on the same setting items, so a change of
    // DBI_PEN_RATE_PENRATE_FILTER or DBI_PEN_RATE_MEAN_TIME_REAMING concerns both rates.
    auto* filterMh = m_parts.keep(new PenetrationRateFilter(*floatPoint(DBI_PEN_RATE_PENRATE_FILTER)));
    auto* longTermMh = m_parts.keep(new PenetrationRateLongTermFilter(
        *floatPoint(DBI_PEN_RATE_PENRATE_FILTER), *longPoint(DBI_PEN_RATE_MEAN_TIME_REAMING), m_ticks));
    auto* filterMmPerRev = m_parts.keep(new PenetrationRateFilter(*floatPoint(DBI_PEN_RATE_PENRATE_FILTER)));
    auto* longTermMmPerRev = m_parts.keep(new PenetrationRateLongTermFilter(
        *floatPoint(DBI_PEN_RATE_PENRATE_FILTER), *longPoint(DBI_PEN_RATE_MEAN_TIME_REAMING), m_ticks));
    // keep() returns the pointer it is given, so the chuck rotation measurement can be created and
    // stored within the argument list. It takes the pulse sensor and the gear control from the
    // rotation drive, which therefore has to be built first.
    auto* mmPerRev = m_parts.keep(new PenetrationRateMmPerRevDoublePulseSensor(
        m_parts.keep(new rb::ChuckRotationMeasurement(m_rotationDrive.dualPulseSensor.get(),
                                                      m_rotationDrive.gearbox->getGearControl())),
        *floatPoint(DBI_PEN_RATE_ROTATED_LAPS_FILTER)));
    // The four filters made above are assigned below by name. The per-hour and per-revolution
    // pairs have the same types, so exchanging them would compile.
    PenetrationRateCalculation::Inputs rate;
    rate.eventService = m_pEvents;
    rate.timerService = m_pTimers;
    rate.heightPos = m_drilling.heightPos;
    rate.crossheadPos = m_wrenching.crossheadPos.get();
    rate.sensor = mmPerRev;
    rate.drillDirection = m_input.drillDirection.get();
    // This watch is created without m_ticks. A tick source passed to the assembly's constructor
    // therefore reaches the long-term filters but not this watch.
    rate.stopWatch = m_parts.keep(new ZelFineStopWatch());
    rate.filterMh = filterMh;
    rate.longTermFilterMh = longTermMh;
    rate.filterMmPerRev = filterMmPerRev;
    rate.longTermFilterMmPerRev = longTermMmPerRev;
    rate.rateMh = floatPoint(DBI_PEN_RATE_MPERHOUR);
    rate.rateMhLongTerm = floatPoint(DBI_PEN_RATE_MPERHOUR_LONGTERM);
    rate.mmPerRev = floatPoint(DBI_PEN_RATE_MMPERREV);
    rate.mmPerRevLongTerm = floatPoint(DBI_PEN_RATE_MMPERREV_LONGTERM);
    rate.updateTime = longPoint(DBI_PEN_RATE_GUI_UPDATE_TIME);
    rate.positionCutoff = floatPoint(DBI_PEN_RATE_CROSSHEAD_POS_FILTER);
    m_drilling.penetrationRate.reset(new PenetrationRateCalculation(rate));
    m_drilling.holeLengthLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_HLM_DEBUG_PRINT_DESTINATION)));
    // Uses the same height position, crosshead position and drill direction as the penetration
    // rate, so both work from one set of measurements.
    m_drilling.holeLength.reset(new HoleLengthMeasurement(
        m_pEvents, m_drilling.heightPos, m_wrenching.crossheadPos.get(), m_input.drillDirection.get(),
        m_drilling.holeLengthLogger.get(), boolPoint(DBI_HLM_ON), floatPoint(DBI_HLM_POS_AT_MAKE),
        floatPoint(DBI_HLM_BACKED_BEFORE_BREAK), floatPoint(DBI_HLM_POS_AT_DEEPEST_DRILLED_WITH_CURRENT_PIPE),
        floatPoint(DBI_HOLE_LENGTH_M), boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS)));
    // Connected to the hole length measurement through the item DBI_HOLE_LENGTH_M, which both are
    // given, and not through a pointer. Both also take the item that tells that parameters are
    // being loaded.
    m_parts.keep(new AccumulatedHlmCalculator(
        m_pEvents, *boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS), *longPoint(DBI_DRI_REAMING_ON),
        *floatPoint(DBI_HOLE_LENGTH_M),
        *floatPoint(DBI_TOTAL_HOLE_LENGTH_M), *floatPoint(DBI_TOTAL_HOLE_LENGTH_REAMING_M),
        *floatPoint(DBI_TOTAL_HOLE_LENGTH_PILOTING_M)));
    auto* rodCountLogger = m_parts.keep(new ruDedu::tools::DebugLogger(longPoint(DBI_ARC_DEBUG_PRINT_DESTINATION)));
    // Has no member because no other part refers to it: it is attached to the machine through the
    // event service, the position objects and its items.
    m_parts.keep(new AutomaticRodCounter(m_pEvents, m_wrenching.crossheadPos.get(), m_input.drillDirection.get(),
                                         rodCountLogger, *boolPoint(DBI_AUTOMATIC_ROD_COUNT_ON),
                                         *longPoint(DBI_DRI_NUMBERS_OF_PIPES),
                                         *floatPoint(DBI_AUTOMATIC_ROD_COUNT_LAST_POS), kRodCountMinimumDelta));
    // m_parts owns the object and m_drilling holds a plain pointer to it, which the drill state
    // machine and the automatic drilling both receive. The first argument is 10, and two positions
    // are added here.
    m_drilling.traversePositions = m_parts.keep(
        new rb::autoTraverse::TraversePositions(kTraversePositions, *floatPoint(DBI_TRAVERSE_WRENCH_POS_TOLERANCE)));
    // The stops are positions of the crosshead.
    m_drilling.traversePositions->addPosition(floatPoint(DBI_LOWER_STOP_POS), true);
    m_drilling.traversePositions->addPosition(floatPoint(DBI_UPPER_STOP_POS), true);
    auto* torque = m_parts.keep(new KMTorqueParameters(*floatPoint(DBI_DRI_ROTA_MAX_TORQUE)));
    auto* compensation = m_parts.keep(new RBCompensationTableBuilder());
    // The braces set the fields to zero first, so an id that is left out below would be 0 and not
    // a random value. The record holds item ids, not data points, so nothing is looked up at this
    // stage.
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
    // The wrench is reached through a PositionWrench, which is created in the argument list and
    // held by m_parts. It dereferences wrenchControl, one reason why the wrenches are built before
    // the drilling.
    m_drilling.position.reset(new PositionKalderMachine(items, DBI_DRI_REAMING_ON, DBI_DOWNREAMING_ACTIVE,
                                                        m_wrenching.crossheadPos.get(), m_input.drillDirection.get(),
                                                        m_parts.keep(new PositionWrench(*m_wrenching.wrenchControl))));
    m_drilling.powerManagement.reset(new PowerManagement(
        DataBaseIdent(DBI_INP_V_USED_CURRENT, DataBaseIdent::kOwnUnitAtConstruction, 0), m_pEventReport));
    // Wraps the power management made just above. The rotation motor is given this wrapper as its
    // powerManagement and not the wrapped object.
    m_drilling.powerLimit.reset(new PowerLimit(*m_drilling.powerManagement));
    m_drilling.rotationLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_RM_DEBUG_PRINT_DESTINATION)));
    // Dereferences the jog input manager, so the drill input has to be built before this method
    // runs.
    m_drilling.jogRotationInput.reset(new JogRotationInput(*m_input.jogInputManager));
    // The rotation motor keeps the thrust outputs and never uses them.
    rb::application::rotmotor::RMFSM::Inputs rotation;
    rotation.drive = m_rotationDrive.hydDriveCommand.get();
    // The same thrust object is passed to the drill state machine below as its feed valves.
    rotation.thrust = m_rotationDrive.thrust.get();
    rotation.torqueParameters = torque;
    rotation.gearControl = m_rotationDrive.gearbox->getGearControl();
    rotation.diagnostics = m_supervision.diagnostics.get();
    rotation.powerManagement = m_drilling.powerLimit.get();
    rotation.jogInput = m_drilling.jogRotationInput.get();
    rotation.eventService = m_pEvents;
    rotation.eventReport = m_pEventReport;
    rotation.debugLogger = m_drilling.rotationLogger.get();
    rotation.rotationDirection = m_base.rotationDirection.get();
    rotation.quickStopRampTime = kQuickStopRampTime;
    // The rotation motor and the drill state machine are both given cycleTimeMs(), so that the two
    // reckon with the same cycle.
    rotation.cycleTimeMs = cycleTimeMs();
    rotation.ticks = m_ticks;
    // Has to be made before the drill state machine, which takes the rotation motor by raw
    // pointer. buildButtons() dereferences it later.
    m_drilling.rotationMotor =
        rb::application::rotmotor::buildRotationMotorFsm(m_signals.motorStatusBar.get(), rotation);
    auto* leverSpeed = m_parts.keep(new ThrustLeverChangeSpeed(
        *longPoint(DBI_DRI_FEED_PRES_MIN_CURRENT), *longPoint(DBI_DRI_FEED_PRES_MAX_CURRENT),
        *longPoint(DBI_DRI_FEED_FLOW_MIN_CURRENT), *longPoint(DBI_DRI_FEED_FLOW_MAX_CURRENT)));
    m_parts.keep(new ruDedu::tools::DebugLogger(longPoint(DBI_DRILLFEED_CONTROL_FSM_DEBUG_PRINT_DESTINATION)));
    m_drilling.drillLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_DRILL_FSM_DEBUG_PRINT_DESTINATION)));
    m_drilling.jogFeedPermission.reset(new DiagnosticsJogFeedPermission(*m_supervision.diagnostics));

    // Brings together what the earlier steps made. The fields are set by name, so a missing
    // assignment does not show up when compiling; compare with the fields of Inputs when adding a
    // part.
    ManAutDrillFSMBuilder::Inputs in;
    in.eventService = m_pEvents;
    in.rotationMotor = m_drilling.rotationMotor.get();
    in.datapointServer = m_pDatapoints;
    in.eventReport = m_pEventReport;
    in.debugLogger = m_drilling.drillLogger.get();
    in.feedValves = m_rotationDrive.thrust.get();
    in.diagnostics = m_supervision.diagnostics.get();
    in.jogFeedPermission = m_drilling.jogFeedPermission.get();
    in.drillInputManager = m_input.drillInputManager.get();
    in.jogInputManager = m_input.jogInputManager.get();
    in.positionLimits = m_drilling.position.get();
    in.drillDirection = m_input.drillDirection.get();
    in.fastTraverseCurrent = m_input.fastTraverseCurrent.get();
    in.penetrationRateCalculation = m_drilling.penetrationRate.get();
    in.motorResources = m_base.motorResources.get();
    in.keyLed = kalder::misc::KeyLedFacade::instance();
    in.thrustCylinderCalculations = cylinders;
    in.thrustCylinderSensors = sensors;
    // The table comes from the compensation builder, which m_parts keeps, so the builder stays in
    // existence together with the drill state machine.
    in.compensationTable = compensation->getCompensationTable();
    in.rotationDirection = m_base.rotationDirection.get();
    in.drillCommandBroker = m_input.drillCommandBroker.get();
    in.thrustLeverChangeSpeed = leverSpeed;
    in.heightPos = m_drilling.heightPos;
    in.crosshead = m_wrenching.crossheadPos.get();
    in.traversePositions = m_drilling.traversePositions;
    in.rotationDrive = m_rotationDrive.hydDriveCommand.get();
    in.lubeDiagnostics = m_supervision.lubeDiagnostics.get();
    in.jogAutoTraverseKey = kJogAutoTraverseKey;
    in.keyLedNumber = kKeyLedNumber;
    in.backOffFlowPercent = kBackOffFlowPercent;
    // The same configuration question decides in buildMachine() whether buildAutoDrilling() is
    // called. The two have to stay in step, so that the drill state machine and the automatic
    // drilling parts are set up for the same mode.
    in.useAutoDrilling = m_pConf->isAutoDrillingUsed();
    in.drillFeedControlOption = m_pConf->isDrillFeedControlUsed();
    in.lengthSensorUsed = m_pConf->isCrossheadLengthSensorUsed();
    in.cycleTimeMs = cycleTimeMs();
    in.ticks = m_ticks;
    // Sets the drill state machine that buildAutoShutDown() and buildAutoDrilling() ask for its
    // data supplier. The builder stays in m_drilling, because the automatic drilling later fetches
    // the feed control from it.
    m_drilling.drillFsm = m_drilling.drillFsmBuilder.build(in);
}

// Builds the warning beacon and then the drive, thrust and lube machines. The three motors share
// the status bar, the key LED object, the diagnostics and the event service, which is why the
// shared parts are made first.
void DrillMachineAssembly::buildMotors()
{
    m_motors.warningBeaconActions.reset(new KMWarningBeaconActions(m_signals.warningLights.get()));
    // The link between the motors and the beacon: the drive and thrust machines are given this
    // object and not the beacon machine, which takes it as its source of requests. The lube motor
    // gets no beacon here.
    m_motors.warningBeaconRequests.reset(new WarningBeaconRequests());
    m_motors.warningBeacon.reset(
        new WarningBeaconMachine(m_motors.warningBeaconRequests.get(), m_motors.warningBeaconActions.get(), m_ticks));
    m_motors.motorKeyLed.reset(new MotorKeyLed(*kalder::misc::KeyLedFacade::instance()));
    m_motors.driveMotorLogger.reset(
        new ruDedu::tools::DebugLogger(longPoint(DBI_DRIVEMOTOR_FSM_DEBUG_PRINT_DESTINATION)));
    // Kept in m_drilling although it is made here. It dereferences the drive command, so the
    // rotation drive has to exist, and it has to precede the drive motor machine that takes it.
    m_drilling.driveSwitchOn.reset(new DriveSwitchOn(*m_rotationDrive.hydDriveCommand));
    m_motors.driveMotor.reset(new rb::motorcontrol::drive::DriveMotorControlFSM(
        m_motors.warningBeaconRequests.get(), m_supervision.diagnostics.get(), m_pEventReport, m_pEvents,
        m_signals.motorStatusBar.get(), 0, m_drilling.driveSwitchOn.get(), m_motors.driveMotorLogger.get(),
        kDriveMotorKey, m_motors.motorKeyLed.get(), m_ticks));
    // Each motor has its own logger with its own destination item, so the debug output of one can
    // be directed separately from the others.
    m_motors.thrustMotorLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_TMC_DEBUG_PRINT_DESTINATION)));
    ThrustMotorControlFSM::Inputs thrust;
    thrust.statusBar = m_signals.motorStatusBar.get();
    thrust.diagnostics = m_supervision.diagnostics.get();
    thrust.eventReport = m_pEventReport;
    thrust.eventService = m_pEvents;
    thrust.debugLogger = m_motors.thrustMotorLogger.get();
    thrust.keyLed = m_motors.motorKeyLed.get();
    thrust.startKey = kThrustMotorKey;
    thrust.warningBeacon = m_motors.warningBeaconRequests.get();
    thrust.auxValve = m_pAuxValve;
    thrust.keepAuxValve = 1;
    thrust.unloadTimeMs = kThrustUnloadTimeMs;
    thrust.ticks = m_ticks;
    m_motors.thrustMotor.reset(new ThrustMotorControlFSM(thrust));
    m_motors.lubeMotorLogger.reset(
        new ruDedu::tools::DebugLogger(longPoint(DBI_LUBEMOTOR_FSM_DEBUG_PRINT_DESTINATION)));
    LubeMotorControlFSM::Inputs lube;
    lube.statusBar = m_signals.motorStatusBar.get();
    lube.diagnostics = m_supervision.diagnostics.get();
    lube.eventReport = m_pEventReport;
    lube.eventService = m_pEvents;
    lube.debugLogger = m_motors.lubeMotorLogger.get();
    lube.keyLed = m_motors.motorKeyLed.get();
    lube.startKey = kLubeMotorKey;
    lube.auxValve = m_pAuxValve;
    // The lube machine is built in every configuration. Whether there is an electric pump, a
    // hydraulic motor or a low temperature system goes in as three separate flags, so other code
    // can rely on lubeMotor being set.
    lube.electricPump = m_pConf->hasLubePump();
    lube.hydraulicMotor = m_pConf->hasLubeMotor();
    lube.lowTemperatureSystem = m_pConf->isLubeLowTempSystemUsed();
    lube.ticks = m_ticks;
    m_motors.lubeMotor.reset(new LubeMotorControlFSM(lube));
    // Takes the lube motor by raw pointer, so it has to come after it. Nothing else refers to it,
    // and m_parts holds it.
    m_parts.keep(new km::diagnostics::LubePumpControl(m_motors.lubeMotor.get(), boolPoint(DBI_HYDDRIVE_RUNNING),
                                                      boolPoint(DBI_THRUST_MOTOR_RUNNING),
                                                      boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
}

// Wraps the three motor machines for the button panel and then builds the panel. The motors are
// dereferenced, so buildDrilling() and buildMotors() must have run. The other arguments are raw
// pointers, for which a wrong order would pass null without notice.
void DrillMachineAssembly::buildButtons()
{
    m_buttonPanel.drillStopWatch.reset(new DrillStopWatch(m_ticks));
    m_buttonPanel.buttonThrustMotor.reset(new km::KMThrustMotor(*m_motors.thrustMotor));
    m_buttonPanel.buttonDriveMotor.reset(new km::KMDriveMotor(*m_motors.driveMotor));
    m_buttonPanel.buttonRotationMotor.reset(new km::KMRotationMotor(*m_drilling.rotationMotor));
    // The plunge option has to be the one buildPipeloader() used for pipeloaderButtons. The
    // comparison with water system type 1 has to match the one in buildRemainingFunctions() that
    // creates the water mist parts. If either test changes, change both places.
    m_buttonPanel.buttons.reset(
        new KMButtons(m_pEvents, m_pEventReport, m_buttonPanel.buttonThrustMotor.get(),
                      m_buttonPanel.buttonDriveMotor.get(), m_buttonPanel.buttonRotationMotor.get(),
                      m_buttonPanel.drillStopWatch.get(), m_peripherals.kmMuckChuteOutputs.get(),
                      m_pipeloading.pipeloaderButtons.get(), &m_wrenching.wrenchFlags, m_input.drillCommandBroker.get(),
                      m_operating.remotePanelActivator.get(), m_pConf->options().isPipeloaderPlungeMechanismUsed(),
                      m_pConf->getWaterSystemType() == 1, km::KMKeyLeds::instance(), m_ticks));
}

// Runs in the constructor, before the services are known, so it may use the configuration but no
// data points, events or mails.
void DrillMachineAssembly::buildMotorStatusBar()
{
    // The lube's field (kind 1) is on the bar only with the drill feed
    // control; without it the lube has no place, and the index is not asked
    // for a field it does not have.
    const bool lubeField = m_pConf->isDrillFeedControlUsed();
    // The first flag is the lube field. The same variable decides below whether that field's index
    // is asked for, so the two cannot disagree.
    m_signals.statusBarIndex.reset(new StatusBarIndex(lubeField, true, false, true));
    // With drill feed control the lube's place is getIndex(1); without it the place is -1, while
    // thrust and drive are looked up with kinds 2 and 3 either way. Whether a lube motor is fitted
    // is a separate argument, so a machine can have the lube field and still pass false for the
    // motor.
    m_signals.motorStatusBar.reset(new MotorStatusBarMail(
        kLubeBarSymbol, kThrustBarSymbol, kDriveBarSymbol,
        lubeField ? m_signals.statusBarIndex->getIndex(kLubeBarKind) : kNoBarPlace,
        m_signals.statusBarIndex->getIndex(kThrustBarKind), m_signals.statusBarIndex->getIndex(kDriveBarKind), false,
        m_pConf->hasLubeMotor(), SystemConfiguration::installed()));
}
