// The drill machine assembly's build in the assembly order of the machine,
// with the load valve and pipe loader, the wrenches and the remaining
// functions.
#include "KMQuorSystem/DrillMachineAssembly.h"

#include "DrillControl/OwnUnitItems.h"
#include "Hw/os_shell_time.h"
#include "IREDESLogs/EventToMailTransformer.h"
#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemIds.h"
#include "KMQuorSystem/machine/MachineParts.h"
#include "Misc/AuxValveKalderMachine.h"
#include "Misc/KeyLedFacade.h"
#include "QuorSystem/MailToEventTransformerProcess.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/activecxt/ActiveSyncContext.h"
#include "ZelGeneral/activecxt/SyncProcessAdapter.h"

namespace {

// The failed checks are the drill context's.
const char kDrillMachineSource[] = "DrillContext";

// The three start delays share the value 5000 ms but go to different objects: the auxiliary
// valve's init(), the load valve and the compressor. One can be changed without touching the
// others.
constexpr std::int32_t kAuxValveStartDelayMs = 5000;
constexpr std::int32_t kLoadValveStartDelayMs = 5000;
constexpr std::int32_t kCompressorStartDelayMs = 5000;
constexpr std::int32_t kWarningLightOnMs = 200;
constexpr std::int32_t kWarningLightOffMs = 1000;
// The warning has the higher number of the two, 20022 against 20021, and goes to QuorSurveillance
// before the action. Both are plain 32-bit integers, so the compiler does not notice if they are
// swapped in that call.
constexpr std::int32_t kSystemShutdownWarningEvent = 20022;
constexpr std::int32_t kSystemShutdownActionEvent = 20021;
constexpr std::int32_t kHoleLengthSensorEvent1 = 62;
constexpr std::int32_t kHoleLengthSensorEvent2 = 63;
constexpr std::int32_t kTraversePositionSensorEvent1 = 20001;
constexpr std::int32_t kTraversePositionSensorEvent2 = 20002;
constexpr std::int16_t kSensorNet = 1;
constexpr std::int32_t kHoleLengthSensorNode = 82;
constexpr std::int32_t kTraversePositionSensorNode = 75;
constexpr std::int32_t kRemotePanelLed = 63;
constexpr std::int32_t kBoxholeRotationInput = 369;
constexpr std::int32_t kRotationActiveEvent = 114;
constexpr std::int32_t kRotationDirectionDiffersEvent = 113;
// The receivers of the make-up and break-out progress mails.
constexpr std::int32_t kProgressReceiver1 = 52;
constexpr std::int32_t kProgressReceiver2 = 53;
constexpr std::int32_t kMwdProcess = 49;
constexpr std::int32_t kMailToEventProcess = 55;

// A length sensor on the sensor net: its node, its items and its two events.
struct LengthSensorSetup {
    std::int32_t node;
    LengthSensorControl::Items items;
    std::int32_t event1;
    std::int32_t event2;
};

// The initialiser is positional: node, items, then the two events. The items have to stand in the
// order of the fields of LengthSensorControl::Items, since an id in the wrong place still
// compiles.
const LengthSensorSetup kHoleLengthSensor = {
    kHoleLengthSensorNode,
    {DBI_LENGTH_SENS_BASE_HAS_INIT, DBI_LENGTH_SENS_SDO_RECEIVED, DBI_LENGTH_SENS_SDO_LENGTH, DBI_LENGTH_SENS_SDO_DATA,
     DBI_LENGTH_SENS_CALIBRATION, DBI_INP_OK_LENGTH_SENS, DBI_INP_V_LENGTH_SENS, DBI_LENGTH_SENS_STATE,
     DBI_LENGTH_SENS_STATE_STR_ID, DBI_INP_L_LENGTH_SENS, DBI_INP_R_LENGTH_SENS},
    kHoleLengthSensorEvent1,
    kHoleLengthSensorEvent2};

const LengthSensorSetup kTraversePositionSensor = {
    kTraversePositionSensorNode,
    {DBI_TRAVERSE_POS_BASE_HAS_INIT, DBI_TRAVERSE_POS_SDO_RECEIVED, DBI_TRAVERSE_POS_SDO_LENGTH,
     DBI_TRAVERSE_POS_SDO_DATA, DBI_TRAVERSE_POS_CALIBRATION, DBI_INP_OK_TRAVERSE_POS, DBI_INP_V_TRAVERSE_POS,
     DBI_TRAVERSE_POS_STATE, DBI_TRAVERSE_POS_STATE_STR_ID, DBI_INP_L_TRAVERSE_POS, DBI_INP_R_TRAVERSE_POS},
    kTraversePositionSensorEvent1,
    kTraversePositionSensorEvent2};

// Returns a new object that the caller has to own. Both callers put it straight into the reset()
// of a peripherals member. The two sensors differ only in their setup record; net and tick source
// are common to them.
LengthSensorControl* buildLengthSensor(rb::IEventReport* eventReport, const LengthSensorSetup& sensor,
                                       ZelStopWatch::TickSource ticks)
{
    return new LengthSensorControl(eventReport, kSensorNet, sensor.node, sensor.items, sensor.event1, sensor.event2,
                                   ticks);
}

} // namespace

// The group members are bound to the parts inside m_machineParts, so that member has to be
// initialised before them. Members are initialised in the order of their declaration in the class,
// not in the order of this list. A null tick source is replaced by OSH_getTickCount, so the parts
// built later can take m_ticks without a check.
DrillMachineAssembly::DrillMachineAssembly(kalder::KMConf* conf, rb::IEventReport* eventReport,
                                           AuxValveKalderMachine* auxValve, bool cciConfigured,
                                           ZelStopWatch::TickSource ticks)
    : m_pConf(conf),
      m_pEventReport(eventReport),
      m_pAuxValve(auxValve),
      m_cciConfigured(cciConfigured),
      m_ticks(ticks != nullptr ? ticks : &OSH_getTickCount),
      m_machineParts(std::make_unique<drillmachine::MachineParts>()),
      m_base(m_machineParts->base),
      m_input(m_machineParts->input),
      m_pipeloading(m_machineParts->pipeloading),
      m_operating(m_machineParts->operating),
      m_wrenching(m_machineParts->wrenching),
      m_signals(m_machineParts->signals),
      m_rotationDrive(m_machineParts->rotationDrive),
      m_supervision(m_machineParts->supervision),
      m_drilling(m_machineParts->drilling),
      m_motors(m_machineParts->motors),
      m_buttonPanel(m_machineParts->buttonPanel),
      m_peripherals(m_machineParts->peripherals),
      m_stingersAndWater(m_machineParts->stingersAndWater),
      m_functions(m_machineParts->functions),
      m_automation(m_machineParts->automation)
{
    // The three pointers are checked before anything goes through them. The initialiser list only
    // stores them, while buildMotorStatusBar() at the end of the constructor already reads
    // m_pConf.
    zel::assert::assertNotNull(m_pConf, "DrillContext::m_pConf", kDrillMachineSource, 219);
    zel::assert::assertNotNull(m_pEventReport, "DrillContext::m_pEventReport", kDrillMachineSource, 220);
    zel::assert::assertNotNull(m_pAuxValve, "DrillContext::m_pAuxValve", kDrillMachineSource, 221);
    // This part takes item ids instead of data points. It can therefore be made in the
    // constructor, where m_pDatapoints is not yet set and boolPoint() could not be used.
    m_base.rotationDirection.reset(new rb::drillControl::RotationDirection(
        m_pEventReport, DBI_ROTATION_MOTOR_RUNNING, DBI_SW_ROTATION, kBoxholeRotationInput, kRotationActiveEvent,
        kRotationDirectionDiffersEvent));
    // The status bar parts need the configuration but no service from the context, so they are
    // ready before build(). The motor machines, the rotation motor and the automatic shutdown take
    // them from m_signals later.
    buildMotorStatusBar();
}

// Defined here, where MachineParts.h is included, because a unique_ptr needs the complete type to
// delete the MachineParts it holds.
DrillMachineAssembly::~DrillMachineAssembly() = default;

// Takes the services from the context and then assembles the machine. It is meant for one call per
// object: a second call would append four more suppliers to forcedOutputSuppliers and keep further
// parts beside the first ones.
void DrillMachineAssembly::build(zel::activecxt::ActiveSyncContext& context, zel::events::IEventHandler& partB,
                                 zel::mail::ISyncProcessor& partA)
{
    // Has to come first, since boolPoint(), longPoint() and floatPoint() dereference m_pDatapoints
    // and the pressure control just below already uses them.
    m_pDatapoints = context.getDatapointServer();
    // Made before buildMachine(), which passes the pointer on to the auxiliary valve's init().
    m_base.pressureCtrl.reset(
        new PressureCtrl(*longPoint(DBI_OUT_R_PRESSURE_CTRL_AUX), *longPoint(DBI_AUX_PRESSURE_HIGH_CURRENT),
                         *longPoint(DBI_AUX_PRESSURE_NORMAL_CURRENT), *longPoint(DBI_AUX_PRESSURE_LOW_CURRENT),
                         *boolPoint(DBI_KM_COMMON_FORCED_OUTPUT), *boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
    // Part B runs first in every cycle: its handler goes in before any
    // machine object uses the event service.
    m_pEvents = context.getEventService();
    m_pEvents->addEventHandler(&partB);
    // The mail and timer services have to be in their members before buildMachine(), because the
    // parts are given the pointers as they stand at that moment.
    m_pMails = context.getMailService();
    m_pTimers = context.getTimerService();
    buildMachine(partA);
}

// Looks the item up through an OwnUnitItems made for this one call and returns the address of the
// reference it gives. An address taken this way is not null, which is why callers dereference the
// result directly. The datapoint server has to be set before the call.
zel::datapoint::BoolDatapoint* DrillMachineAssembly::boolPoint(std::int32_t id)
{
    return &rb::drillControl::OwnUnitItems(*m_pDatapoints).boolPoint(id);
}

zel::datapoint::LongDatapoint* DrillMachineAssembly::longPoint(std::int32_t id)
{
    return &rb::drillControl::OwnUnitItems(*m_pDatapoints).longPoint(id);
}

zel::datapoint::FloatDatapoint* DrillMachineAssembly::floatPoint(std::int32_t id)
{
    return &rb::drillControl::OwnUnitItems(*m_pDatapoints).floatPoint(id);
}

// Builds the parts in the order in which they depend on one another. Most parts receive raw
// pointers taken with get() from parts made earlier. If a step is moved above the one that fills
// such a member, get() quietly passes null, and a place that dereferences the member fails at
// once. Before moving a line, check which members it reads and where they are set.
void DrillMachineAssembly::buildMachine(zel::mail::ISyncProcessor& partA)
{
    // The make-up and break-out progress goes out as mails; the hole start
    // and stop of another unit comes in as an event.
    m_parts.keep(new rb::EventToMailTransformer(
        m_pEvents, m_pMails, kProgressReceiver1, kProgressReceiver2,
        m_pConf->isMwdUsed() ? kMwdProcess : rb::EventToMailTransformer::kNoReceiver, m_cciConfigured));
    // No later step needs this object by name, so it is handed to m_parts and has no member of its
    // own.
    m_parts.keep(new MailToEventTransformerProcess(kMailToEventProcess, TaskPriority::kMailToEventTransformerProcess,
                                                   m_pEvents));
    // The auxiliary valve comes from outside and is not owned here. It is initialised once the
    // pressure control and the event service exist, and before the pipe loader, the wrenches, the
    // muck chute, the motors and the derrick parts receive it.
    m_pAuxValve->init(kAuxValveStartDelayMs, m_base.pressureCtrl.get(), m_pEvents);
    // The rotation system runs on the drive pump, the feed system on the
    // thrust pump; the diesel engine also feeds the auxiliary hydraulics.
    m_base.motorResources.reset(new rb::motorcontrol::MotorResources(
        false, true, true, m_pEvents, boolPoint(DBI_HYDDRIVE_RUNNING), boolPoint(DBI_THRUST_MOTOR_RUNNING),
        boolPoint(DBI_LUBE_MOTOR_RUNNING), boolPoint(DBI_DIESEL_ENGINE_ON)));
    // The order of this list is a contract, because the suppliers are later picked by position: 0
    // drilling, for the water manager through front(); 1 wrenches, in buildWrenches(); 2 pipe
    // loader, in buildPipeloader(); 3 stingers. A new item belongs at the end. The casts give the
    // braced list a single element type, without which the loop could not deduce it.
    for (const std::int32_t forcedOutput :
         {DBI_DRI_FORCED_OUTPUT, static_cast<std::int32_t>(DBI_WRENCH_FORCED_OUTPUT),
          static_cast<std::int32_t>(DBI_PIPELOADER_FORCED_OUTPUT),
          static_cast<std::int32_t>(DBI_STINGERS_FORCED_OUTPUT)}) {
        // The four suppliers share the motor resources and the emergency stop item and differ only
        // in their forced output item. The motor resources therefore have to exist before the
        // loop.
        m_base.forcedOutputSuppliers.emplace_back(new MovingMechanicsCommonDataSupplier(
            m_pEvents, m_base.motorResources.get(), boolPoint(forcedOutput), boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
    }
    buildDrillInput();
    // One load valve serves several users: the pipe loader's adapter, the water manager and, where
    // fitted, the compressor. It has to stand before buildPipeloader(), which wraps the raw
    // pointer.
    m_pipeloading.loadValve.reset(
        new LoadValve(m_pEvents, longPoint(DBI_OUT_R_CARRIER_HYD_PUMP_LOAD),
                      longPoint(DBI_CARRIER_HYD_PUMP_LOAD_CURRENT), boolPoint(DBI_KM_COMMON_FORCED_OUTPUT),
                      boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), kLoadValveStartDelayMs, m_ticks));
    buildPipeloader();
    m_operating.leverStatus.reset(new ruDedu::LeverStatus(*m_pDatapoints));
    m_operating.remotePanelActivator.reset(
        new RemotePanelActivator(m_pEvents, m_operating.leverStatus.get(), boolPoint(DBI_REMOTE_ACTIVATED),
                                 kalder::misc::KeyLedFacade::instance(), kRemotePanelLed));
    m_operating.mailHandler.reset(new km::KMMailHandler(m_pMails, m_pEvents));
    buildOperatingMode();
    // Supplies crossheadPos and wrenchControl. Both are needed further down: buildDrilling()
    // dereferences wrenchControl for its PositionWrench, and the muck chute outputs and the
    // automatic shutdown take one of them each.
    buildWrenches();
    // The rotation drive and the diagnostics have to be in place before buildDrilling(), which
    // calls through the gearbox and dereferences the diagnostics object.
    buildRotationDrive();
    buildDiagnostics();
    m_signals.flashWarningLights.reset(new kalder::warninglights::FlashWarningLights(
        boolPoint(DBI_OUT_R_WARNING_LIGHT_LEFT), boolPoint(DBI_OUT_R_WARNING_LIGHT_RIGHT),
        boolPoint(DBI_MOVE_FORCED_OUTPUT), kWarningLightOnMs, kWarningLightOffMs, m_ticks));
    m_signals.warningLights.reset(new kalder::warninglights::KMWarningLights(boolPoint(DBI_EMERGENCY_STOP_ACTIVATED),
                                                                             m_signals.flashWarningLights.get()));
    buildDrilling();
    // Follows buildDrilling() and precedes buildButtons(): the button panel dereferences the
    // thrust and drive motor machines made here and the rotation motor made there.
    buildMotors();
    m_peripherals.muckChuteOutputs.reset(new MuckChuteOutputs(m_pAuxValve, m_pEvents));
    m_peripherals.kmMuckChuteOutputs.reset(new kalder::misc::KMMuckChuteOutputs(
        m_peripherals.muckChuteOutputs.get(), m_pEventReport, m_wrenching.wrenchControl.get(),
        boolPoint(DBI_INP_V_MUCK_SHUTE_60_MM_UP), boolPoint(DBI_UPPER_WRENCH_DISABLE_INTERLOCK_MUCK_SHUTE60MMUP)));
    // Comes after the muck chute outputs as well, since the buttons take kmMuckChuteOutputs by raw
    // pointer.
    buildButtons();
    m_peripherals.holeLengthSensor.reset(buildLengthSensor(m_pEventReport, kHoleLengthSensor, m_ticks));
    m_peripherals.traversePositionSensor.reset(buildLengthSensor(m_pEventReport, kTraversePositionSensor, m_ticks));
    m_syncAdapter.reset(new zel::mail::SyncProcessAdapter(&partA, m_pEvents));
    // Dereferences the drill state machine to get its data supplier, so it cannot run before
    // buildDrilling().
    buildAutoShutDown();
    buildStingers();
    m_stingersAndWater.dbItemCalculator.reset(new DbItemCalculator());
    // The stinger manager is available only after buildStingers(), so the cylinder gets it through
    // a setter instead of its constructor. A machine without a stinger cylinder leaves the pointer
    // null, and the link is then skipped.
    if (m_supervision.stingerCylinder != nullptr) {
        m_supervision.stingerCylinder->setStingerManager(m_stingersAndWater.stingerManager->data());
    }
    m_stingersAndWater.water.reset(new kalder::water::WaterSystemParts());
    // The supplier at the front is the one for DBI_DRI_FORCED_OUTPUT, so the water follows the
    // drilling's forced output. The WaterSystemParts object is created just before because its
    // pointer is an argument here.
    m_stingersAndWater.waterManager = kalder::water::createWaterManager(
        m_pDatapoints, m_pEvents, m_pTimers, m_pipeloading.loadValve.get(), m_pEventReport,
        m_base.forcedOutputSuppliers.front().get(), m_stingersAndWater.water.get());
    buildRemainingFunctions();
    m_functions.surveillance.reset(new QuorSurveillance(
        m_pEventReport, m_pEvents, boolPoint(DBI_OUT_R_SYSTEM_SHUT_DOWN), boolPoint(DBI_INP_V_HIGH_VOLTAGE_QUOR4),
        longPoint(DBI_SYSTEM_SHUTDOWN_IDLE_TIME), boolPoint(DBI_DIESEL_ENGINE_ON), kSystemShutdownWarningEvent,
        kSystemShutdownActionEvent, m_ticks));
    // Made with or without automatic drilling, with the configuration passed in as a flag. It has
    // to precede buildAutoDrilling(), which hands it to both the state machine and the trigger.
    m_functions.autoPermission.reset(
        new KMAutoPermissionHandler(m_pConf->isAutoDrillingUsed(), boolPoint(DBI_AUTO_DRILLING_ENABLED), m_pEvents));
    if (m_pConf->isAutoDrillingUsed()) {
        buildAutoDrilling();
    }
}

// The plunge option is read once and given to the buttons, the inputs, the control and the event
// sender, so that these agree on the mechanism.
void DrillMachineAssembly::buildPipeloader()
{
    const bool plunge = m_pConf->options().isPipeloaderPlungeMechanismUsed();
    // The adapter gets the inverted option and is made in both cases. With plunge true it is built
    // with false and then passed over, as the valve below is m_pAuxValve. With plunge false it is
    // built with true and is itself the valve.
    m_pipeloading.loadValveAdapter.reset(
        new kalder::misc::KMAuxValveLoadValveAdapter(m_pipeloading.loadValve.get(), !plunge));
    m_pipeloading.pipeloaderButtons.reset(new KMPipeloaderButtonInput(plunge));
    m_pipeloading.pipeloaderInputs.reset(
        new PipeloaderInputBuilder(m_pipeloading.pipeloaderButtons.get(), m_pDatapoints, plunge));
    m_pipeloading.pipeloaderLogger.reset(
        new ruDedu::tools::DebugLogger(longPoint(DBI_PIPELOADER_DEBUG_PRINT_DESTINATION)));
    // With the plunge mechanism the pipe loader shares the auxiliary valve,
    // else it loads the carrier pump through the load valve.
    ::IAuxValve* valve = plunge ? static_cast<::IAuxValve*>(m_pAuxValve) : m_pipeloading.loadValveAdapter.get();
    // Index 2 is the supplier made for DBI_PIPELOADER_FORCED_OUTPUT in buildMachine(). The control
    // and the event sender below take the selector from the same pipeloaderInputs, so both work
    // from one input choice.
    m_pipeloading.pipeloader.reset(new PipeloaderControl(
        m_pEvents, m_pEventReport, m_base.forcedOutputSuppliers[2].get(), m_pDatapoints, valve,
        m_pipeloading.pipeloaderInputs->getSelector(), m_pipeloading.pipeloaderLogger.get(), plunge));
    m_pipeloading.pipeloaderInputEvents.reset(
        new KMPipeloaderInputEventSender(m_pEvents, m_pipeloading.pipeloaderInputs->getSelector(), false, plunge));
}

void DrillMachineAssembly::buildWrenches()
{
    // Made first, because the wrench control takes it as an argument. Drilling, hole length, rod
    // counting and the automatic shutdown later use this same position object.
    m_wrenching.crossheadPos.reset(
        new CrossheadPos(m_pEvents, m_pConf->isCrossheadLengthSensorUsed(), m_pConf->useLaserLengthSensor(),
                         *floatPoint(DBI_INP_V_LENGTH_SENS), *longPoint(DBI_LENGTH_SENS_STATE),
                         *floatPoint(DBI_INP_V_LASER_LENGTH_SENSOR), *longPoint(DBI_INP_R_LASER_LENGTH_SENSOR)));
    // Index 1 is the wrench supplier from buildMachine(). The wrench flags are passed by address
    // and buildButtons() passes the same address, so the buttons and the wrench control share one
    // set of flags, which has to stay where it is.
    m_wrenching.wrenchControl.reset(new kalder::wrenches::WrenchControl(
        m_pEvents, m_base.forcedOutputSuppliers[1].get(), m_pEventReport, m_pDatapoints, m_pAuxValve,
        m_wrenching.crossheadPos.get(), &m_wrenching.wrenchFlags, false));
    // The machine has one drive motor.
    floatPoint(DBI_HYD_DRIVE_MOTOR2_DEP)->set(0.0F);
    floatPoint(DBI_HYD_DRIVE_MOTOR2_STORQUE)->set(0.0F);
}

// Builds the functions that depend least on the others. The compressor and the air control parts
// exist only in matching configurations; otherwise their members stay empty, so code that uses
// them has to expect null.
void DrillMachineAssembly::buildRemainingFunctions()
{
    m_functions.windscreenWiper.reset(new WindscreenWiperManager(m_pEvents, nullptr, m_ticks));
    m_functions.derrickPlunch.reset(new kalder::misc::DerrickPlunch(
        m_pAuxValve, m_pEvents, m_pEventReport, boolPoint(DBI_OUT_R_PLUNCH_LOCK), boolPoint(DBI_OUT_R_PLUNCH_UNLOCK),
        longPoint(DBI_OUT_R_DERRICK_TILT), boolPoint(DBI_MOVE_FORCED_OUTPUT),
        boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
    m_functions.derrickTiltSupport.reset(
        new kalder::misc::DerrickTiltSupport(m_pAuxValve, m_pEvents, boolPoint(DBI_OUT_R_DERRICK_TILT_SUPPORT_UP),
                                             boolPoint(DBI_OUT_R_DERRICK_TILT_SUPPORT_DOWN),
                                             boolPoint(DBI_MOVE_FORCED_OUTPUT), boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
    if (m_pConf->isAirCompressorUsed()) {
        m_functions.compressor.reset(new kalder::misc::KMCompressorFsm(
            m_pEvents, m_pTimers, m_pipeloading.loadValve.get(), boolPoint(DBI_COMPRESSOR_ACTIVATED),
            floatPoint(DBI_INP_V_AIR_PRESSURE), floatPoint(DBI_COMPRESSOR_PRESSURE_LOW_START),
            floatPoint(DBI_COMPRESSOR_PRESSURE_HIGH_STOP), boolPoint(DBI_OUT_R_AIR_COMPRESSOR),
            boolPoint(DBI_OUT_R_AIR_COMPRESSOR_LOAD), boolPoint(DBI_INP_V_AIR_COMPRESSOR_TEMP_ALARM),
            boolPoint(DBI_THRUST_MOTOR_RUNNING), boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), kCompressorStartDelayMs,
            m_pEventReport));
    }
    // Type 0 gives the plain air control and the printed notice, and type 1 gives the water mist
    // control with its surveillance. With another value none of these is built.
    const long waterSystem = m_pConf->getWaterSystemType();
    if (waterSystem == 0) {
        m_functions.airControl.reset(new kalder::misc::AirControl(m_pEvents, boolPoint(DBI_OUT_R_EXT_AIR_VALVE),
                                                                  boolPoint(DBI_DRI_FORCED_OUTPUT),
                                                                  boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
    }
    if (waterSystem == 1) {
        // Both kinds of air control are given the DBI_OUT_R_EXT_AIR_VALVE output. The two
        // conditions exclude each other, so just one of them is attached to that valve.
        m_functions.airControlWatermist.reset(new kalder::misc::AirControlWatermist(
            m_pEvents, m_pTimers, boolPoint(DBI_OUT_R_EXT_AIR_VALVE), longPoint(DBI_OUT_R_AIR_PRESSURE_REGULATOR),
            longPoint(DBI_AIR_PRESSURE_REGULATOR_MAX_OUTPUT), longPoint(DBI_AIR_PRESSURE_REGULATOR_LAST_OUTPUT),
            boolPoint(DBI_DRI_FORCED_OUTPUT), boolPoint(DBI_EMERGENCY_STOP_ACTIVATED)));
        m_functions.waterMistSurveillance.reset(new kalder::misc::WaterMistSurveillance(
            m_pEvents, m_pTimers, m_input.drillCommandBroker.get(), m_pEventReport, boolPoint(DBI_OUT_R_EXT_AIR_VALVE),
            floatPoint(DBI_INP_V_AIR_FLOW_SENSOR_WATERMIST)));
    }
    if (waterSystem == 0) {
        // The machine is meant to have a water system; it runs on without.
        // A matter of the configuration, not of the program: said plainly.
        printHook("The machine configuration sets no water system (USE_WATER_SYSTEM): the drill machine runs "
                  "without one\n");
    }
    // Takes the warning lights that buildMachine() made earlier, next to the flashing lights they
    // use.
    m_functions.craneExternalControl.reset(new kalder::misc::CraneExternalControl(
        m_pEvents, m_pAuxValve, m_signals.warningLights.get(), boolPoint(DBI_INP_V_CRANE_EXTERNAL_CONTROL_ACTIVE)));
}
