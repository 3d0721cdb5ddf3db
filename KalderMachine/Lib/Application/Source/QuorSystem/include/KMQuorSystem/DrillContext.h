// DrillContext: the machine program's drill context (process 54), the one
// owner and driver of the machine functions. Its constructor builds the
// machine objects in the assembly order of the machine (rotation direction
// and status bar; pressure control; the bridges of the make-up and
// break-out progress to mails and of the hole start and stop mail to an
// event; the auxiliary valve; motor resources and
// forced outputs; drill and jog input; load valve and pipe loader; lever
// status, remote panel, mail handler and operating mode; crosshead and
// wrenches; the rotation drive; the diagnostics with the top stinger flow
// meter and the oil leakage supervision; the warning lights; the
// drill calculations, rotation motor and main drill state machine; the
// warning beacon and the motor machines; muck chute outputs and buttons;
// length sensors; the sync adapter; the automatic shutdown; the stingers;
// the water system and the remaining functions; the automatic drilling),
// wires them to the items, the events
// and the context's services, and starts its active sync context
// "DrillContext". On that context's thread, every sync cycle:
//
//   part B, its own run-step handler (registered before any machine object
//   uses the event service): the dual-pulse speed sensor, the gear
//   control, the speed and torque calculation, the diagnostics, the pipe
//   loader, the wrenches, the stingers, the auxiliary valve, the water
//   system, the windscreen wiper, the load valve, the flashing warning
//   lights, the idle shutdown supervision, the penetration rate, the height
//   position, the automatic shutdown, the oil leakage supervision, the hole
//   length, the automatic drilling and its trigger, the jog input events,
//   the pipe loader's input events;
//   then the run-step handlers registered in between;
//   part A, the sync processor (registered at the sync adapter): the cycle's
//   mails, the main drill state machine, the lube, thrust and drive motors,
//   the warning beacon, the drill clock (the buttons' stop watch) shown in
//   DBI_DRI_STOP_WATCH, the two length sensors, the
//   hydraulic drive command, the rotation motor, the muck chute interlock,
//   the emergency-stop check;
//   post-run: once the drive motor, having been starting or running, is
//   neither, the lube motor is stopped.
//
// A mail thus acts on the objects of part A in the cycle that processes it,
// on those of part B from the next cycle on. Init entry subscribes the items
// of the main drill state machine, the rotation motor, the auxiliary valve,
// the hydraulic drive command, the position limits, the muck chute outputs
// and the force calculator; run entry prepares the main drill state machine
// and subscribes the motors'.
//
// Mails (message id: action):
//   -102 KeyMail                 publishes rb::EvOpPanelKeyPressed
//   -20  DbParamOrder            to the main drill state machine, the
//                                auxiliary valve, the drive, lube and thrust
//                                motors, the hydraulic drive command, the
//                                rotation motor, the position limits, the
//                                muck chute outputs and the force calculator
//   28   LengthSensorOrderMail   order 1 latches the length sensor, 2 the
//                                traverse position sensor; another order is
//                                a failed check
//   -32737 DrillOrder            to the main drill state machine
//   -32735 allocation mail       to the main drill state machine; a first
//                                field other than -16002 or -16001 is also a
//                                failed check
//   -119, -112, -115, -1, -32734, -32733, -32731: no action
//   any other id: a failed check.
//
// Emergency stop: while unit 10 is alive and DBI_INP_V_EMERGENCY_STOP reads
// false nothing happens. Otherwise, once per activation, EV_EMERGENCY_STOP
// is reported, DBI_EMERGENCY_STOP_ACTIVATED set, the main drill state
// machine, the rotation, lube, drive and thrust motors commanded to their
// emergency stop and an AbortOrder mailed to the move process. Once the
// input reads released with unit 10 alive, the item is cleared and the
// check armed again, so that the next activation is reported and commanded
// too.
//
// The operator input: the key and allocation mails also reach the machine
// mail handler, whose key events drive the operating-mode machine
// (DBI_KM_MACHINE_MODE) and the buttons; the drill and jog input follow the
// operator panel in the drilling mode and the drill command broker
// otherwise. A published rb::drillfsm::EvStopDrillingWithEmergencyRampDown
// posts the quick stop, drill command 0, to the broker.
//
// Optional functions, by the machine options: the air compressor with
// USE_AIR_COMPRESSOR; with USE_WATER_SYSTEM 0 the plain air control (and a
// failed check, the machine being meant to have a water system), with 1 the
// water-mist air control and its flow supervision; the lube supervision by
// USE_LUBE_SYSTEM (1 the boom frame, 0 the flow sensor, and so is 2, with
// a failed check); with USE_OIL_LEAK_DETECTION the oil leakage supervision
// over the stinger cylinders and the thrust tank (else the thrust and drive
// diagnostics get a supervision that always finds the oil in place); with
// USE_AUTO_DRILLING the automatic drilling and its start and quit trigger.
//
// "BasicContextLog.txt" on disk 2 takes the context's event log, written
// from construction on.
//
// Ten seconds after construction rb::EvSystemUpAndRunning is dispatched on
// the context. The drill context is never destroyed in the program; the
// destructor serves the tests.
#ifndef KMQUORSYSTEM_DRILLCONTEXT_H
#define KMQUORSYSTEM_DRILLCONTEXT_H

#include <cstdint>
#include <memory>
#include <vector>

#include "AutoDrilling/AutoDrillCommandBroker.h"
#include "AutoDrilling/AutoDrillingFsmManager.h"
#include "AutoDrilling/TemporaryAutoDrillingTrigger.h"
#include "AutoShutDown/AutoShutDownManager.h"
#include "Hw/ZelStopWatch.h"
#include "DrillControl/DrillDirection.h"
#include "DrillControl/FastTraverseCurrent.h"
#include "DrillControl/RotationDirection.h"
#include "KMQuorSystem/EmergencyRampDownStop.h"
#include "Diagnostics/RBDiagnostics.h"
#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"
#include "Diagnostics/LubeMotor/LubeMotorDiagnostics.h"
#include "Diagnostics/Machine/IBailingAutomationHandler.h"
#include "Diagnostics/OilLeakage/IOilLeakageSupervisor.h"
#include "DrillControl/HoleLengthMeasurement.h"
#include "DrillControl/HydMotorSpecificTorque.h"
#include "DrillControl/PenetrationRateCalculation.h"
#include "DrillControl/PositionKalderMachine.h"
#include "DrillControl/PowerManagement.h"
#include "DrillControl/RBDriveMotorEfficiencyBuilder.h"
#include "DrillControl/RBDrillParam.h"
#include "DrillControl/RBRpmAndTorqueCalculatorBuilder.h"
#include "DrillControl/ThrustKalderMachine.h"
#include "Gearbox/GearboxFactory.h"
#include "HydDrive/HydDriveCommand.h"
#include "HydDrive/PressureValveCharacteristicFactory.h"
#include "KMDiagnostics/ExternalConditionsKM.h"
#include "KMDiagnostics/OilLeakageFlowSensorCylinder.h"
#include "KMDiagnostics/OilLeakageSupervisorKM.h"
#include "KMQuorSystem/DbItemCalculator.h"
#include "KMQuorSystem/DrillContextAdapters.h"
#include "MainDrillFSM/ManAutDrillFSMBuilder.h"
#include "MotorControlFSM/DriveMotorControlFSM.h"
#include "MotorControlFSM/LubeMotorControlFSM.h"
#include "MotorControlFSM/MotorStatusBarMail.h"
#include "MotorControlFSM/ThrustMotorControlFSM.h"
#include "MotorControlFSM/WarningBeaconMachine.h"
#include "Operator/KMButtonMotors.h"
#include "Operator/KMButtons.h"
#include "Operator/IKMKeyLeds.h"
#include "QuorSystem/StatusBarIndex.h"
#include "PeripheralDevices/DualPulseRpmSensorHandler.h"
#include "PeripheralDevices/HeightPos.h"
#include "PeripheralDevices/WarningBeaconRequests.h"
#include "RotationMotorFSM/RMFSM.h"
#include "KMQuorSystem/KMAutoPermissionHandler.h"
#include "KMQuorSystem/QuorSurveillance.h"
#include "MainDrillFSM/DrillCommandBroker.h"
#include "MainDrillFSM/DrillInputBuilder.h"
#include "MainDrillFSM/JogInputEventSender.h"
#include "MainDrillFSM/LeverStatus.h"
#include "MainDrillFSM/TraversePositions.h"
#include "Misc/AirControl.h"
#include "Misc/AirControlWatermist.h"
#include "Misc/AuxValveKalderMachine.h"
#include "Misc/FlowSensor.h"
#include "Misc/CraneExternalControl.h"
#include "Misc/DerrickPlunch.h"
#include "Misc/DerrickTiltSupport.h"
#include "Misc/KMAuxValveLoadValveAdapter.h"
#include "Misc/KMCompressorFsm.h"
#include "Misc/KeyLedFacade.h"
#include "Misc/RemotePanelActivator.h"
#include "Misc/LoadValve.h"
#include "Misc/WarningLights.h"
#include "Misc/WaterMistSurveillance.h"
#include "Misc/WindscreenWiper.h"
#include "MotorControlFSM/MotorResources.h"
#include "Operator/DrillInputManagerKM.h"
#include "Operator/JogInputManagerKM.h"
#include "Operator/KMAllocKeyData.h"
#include "Operator/KMAllocKeyDataObj.h"
#include "Operator/KMAllocKeyFsm.h"
#include "Operator/KMMailHandler.h"
#include "Operator/OpPanelJogInputAssembly.h"
#include "Operator/MovingMechanicsCommonDataSupplier.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "PeripheralDevices/LengthSensorControl.h"
#include "PeripheralDevices/MuckChuteOutputs.h"
#include "Pipeloader/KMPipeloaderButtonInput.h"
#include "Pipeloader/KMPipeloaderInputEventSender.h"
#include "Pipeloader/PipeloaderControl.h"
#include "Pipeloader/PipeloaderInputBuilder.h"
#include "PeripheralDevices/PressureCtrl.h"
#include "Stingers/StingerControlAssembly.h"
#include "QuorSystem/IEventReport.h"
#include "Tools/DebugLogger.h"
#include "Wrenches/KMMuckChuteOutputs.h"
#include "Wrenches/WrenchCommandFlags.h"
#include "Wrenches/WrenchControl.h"
#include "Water/WaterSystemAssembly.h"
#include "ZelGeneral/activecxt/ActiveSyncContext.h"
#include "ZelGeneral/activecxt/SyncProcessAdapter.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/ILogService.h"
#include "ZelGeneral/log/detail/ILogWriter.h"
#include "ZelGeneral/process/ProcessIdent.h"

namespace kalder {
class KMConf;
}
class ZelMail;

class DrillContext : public zel::events::IEventHandler, public zel::mail::ISyncProcessor {
public:
    static constexpr std::int32_t kProcessId = 54;
    static constexpr std::int32_t kPriority = 8;
    static constexpr std::int32_t kStackSize = 40960;
    // The construction's item subscriptions each leave a change mail in the
    // context's mailbox, some 730 with every option, which wait there until
    // the program's run lets the context's thread go; 700 places would stall
    // the start-up for ten seconds at each of the rest and lose their
    // notifications.
    static constexpr std::int32_t kMailboxSize = 1000;
    static constexpr std::int32_t kEmergencyStopEvent = -199980;
    static constexpr std::int32_t kMoveProcess = -135;
    static constexpr std::int32_t kDisplayUnit = 10;
    static constexpr std::int32_t kSystemUpDelayMs = 10000;
    static constexpr std::int32_t kHoleLengthSensorNode = 82;
    static constexpr std::int32_t kTraversePositionSensorNode = 75;

    // None is owned and none may be null. The tick source runs the machine
    // objects' watches (the OS tick count when null); the process id is 54
    // in the program.
    DrillContext(kalder::KMConf* conf, rb::IEventReport* eventReport, AuxValveKalderMachine* auxValve,
                 bool cciConfigured, ZelStopWatch::TickSource ticks = nullptr,
                 std::int32_t processId = kProcessId);
    ~DrillContext() override;
    DrillContext(const DrillContext&) = delete;
    DrillContext& operator=(const DrillContext&) = delete;

    // Part B of each run step.
    bool handle(const zel::events::Event& event) override;
    void handleMail(ZelMail& mail);
    void processMails(zel::mail::IMailBox& mailbox);

    void onInitEntry() override;
    void onInitExecute() override {}
    void onRunEntry() override;
    void onRunExecute(zel::mail::IMailBox& mailbox) override;
    void onPostRunExecute(zel::mail::IMailBox& mailbox) override;

    void checkEmergencyStop();

    zel::activecxt::ActiveSyncContext& context() { return *m_context; }
    // The drill clock: the operator's buttons start, stop and reset it, and
    // every run step shows it in DBI_DRI_STOP_WATCH.
    DrillStopWatch& drillClock() { return *m_drillStopWatch; }
    kalder::water::WaterManager* waterManager() const { return m_pWaterManager; }
    QuorSurveillance* surveillance() const { return m_surveillance.get(); }
    LengthSensorControl& holeLengthSensor() { return *m_holeLengthSensor; }
    LengthSensorControl& traversePositionSensor() { return *m_traversePositionSensor; }
    kalder::warninglights::FlashWarningLights& flashWarningLights() { return *m_flashWarningLights; }
    WindscreenWiperManager& windscreenWiper() { return *m_windscreenWiper; }
    KMAutoPermissionHandler& autoPermission() { return *m_autoPermission; }
    PipeloaderControl& pipeloader() { return *m_pipeloader; }
    kalder::wrenches::WrenchControl& wrenchControl() { return *m_wrenchControl; }
    // Null unless their option built them.
    km::allockey::KMAllocKeyFsm& operatingMode() { return *m_allocKeyFsm; }
    rb::drillfsm::IDrillInput& drillInput() { return *m_drillInputManager; }
    rb::drillfsm::IJogInputManager& jogInputManager() { return *m_jogInputManager; }
    IDrillCommandBroker& drillCommandBroker() { return *m_drillCommandBroker; }
    kalder::misc::KMMuckChuteOutputs& muckChuteOutputs() { return *m_kmMuckChuteOutputs; }
    ManAutDrillFSM& drillFsm() { return *m_drillFsm; }
    // The stop positions of the automatic traverse and the automatic drilling.
    rb::autoTraverse::ITraversePositions& traversePositions() { return *m_pTraversePositions; }
    rb::application::rotmotor::RMFSM& rotationMotor() { return *m_rotationMotor; }
    rb::motorcontrol::drive::DriveMotorControlFSM& driveMotor() { return *m_driveMotor; }
    ThrustMotorControlFSM& thrustMotor() { return *m_thrustMotor; }
    kalder::misc::KMCompressorFsm* compressor() const { return m_compressor.get(); }
    kalder::misc::AirControl* airControl() const { return m_airControl.get(); }
    kalder::misc::AirControlWatermist* airControlWatermist() const { return m_airControlWatermist.get(); }
    kalder::misc::WaterMistSurveillance* waterMistSurveillance() const { return m_waterMistSurveillance.get(); }
    kalder::stinger::PwmStingerManager& stingerManager() { return *m_pStingerManager; }
    zel::log::detail::ILogWriter& contextLogWriter() { return *m_pContextLogWriter; }
    // Null unless USE_OIL_LEAK_DETECTION built them.
    km::diagnostics::OilLeakageSupervisorKM* oilLeakageSupervisor() const { return m_oilLeakageSupervisor.get(); }
    km::diagnostics::OilLeakageFlowSensorCylinder* stingerCylinder() const { return m_pStingerCylinder; }
    // Null unless USE_AUTO_DRILLING built them.
    AutoDrillingFsmManager* autoDrilling() const { return m_autoDrilling.get(); }
    rb::autoDrilling::TemporaryAutoDrillingTrigger* autoDrillingTrigger() const { return m_autoDrillingTrigger.get(); }

private:
    zel::datapoint::BoolDatapoint* boolPoint(std::int32_t id);
    zel::datapoint::LongDatapoint* longPoint(std::int32_t id);
    zel::datapoint::FloatDatapoint* floatPoint(std::int32_t id);
    void buildContextLog();
    void buildMachine(ZelStopWatch::TickSource ticks);
    void buildDrillInput();
    void buildPipeloader();
    void buildOperatingMode();
    void buildWrenches();
    void buildRemainingFunctions(ZelStopWatch::TickSource ticks);
    void buildMotorStatusBar();
    void buildRotationDrive();
    void buildDiagnostics();
    rb::diagnostics::ILubeMotorDiagnostics* buildLubeSupervision();
    void buildTopStingerFlowSensor();
    km::diagnostics::OilLeakageFlowSensorCylinder*
    buildOilLeakageSupervision(rb::diagnostics::oilLeakage::IOilLeakageSupervisor*& supervisor);
    void buildStingers();
    void buildAutoDrilling();
    void buildDrilling();
    void buildMotors();
    void buildButtons();
    void buildAutoShutDown();
    static std::int32_t cycleTimeMs();
    // Keeps a part that only the objects built on it use.
    template <class T>
    T* keep(T* part)
    {
        m_parts.push_back(std::shared_ptr<void>(std::shared_ptr<T>(part)));
        return part;
    }
    // The parts go last, the latest first.
    struct Parts : std::vector<std::shared_ptr<void>> {
        ~Parts()
        {
            while (!empty()) {
                pop_back();
            }
        }
    };

    static constexpr std::int32_t kDriForcedOutputItem = -32613;
    static constexpr std::int32_t kDbLoadingParameters = -88;

    kalder::KMConf* m_pConf;
    rb::IEventReport* m_pEventReport;
    AuxValveKalderMachine* m_pAuxValve;
    bool m_cciConfigured;
    ProcessIdent m_ident;
    ZelStopWatch::TickSource m_ticks = nullptr;
    Parts m_parts;
    zel::log::ILogService* m_pLogService = nullptr;
    zel::log::ILogGroup* m_pContextLog = nullptr;
    zel::log::detail::ILogWriter* m_pContextLogWriter = nullptr;
    std::unique_ptr<zel::activecxt::ActiveSyncContext> m_context;
    zel::datapoint::IDatapointServer* m_pDatapoints = nullptr;
    zel::events::IEventService* m_pEvents = nullptr;
    zel::mail::IMailService* m_pMails = nullptr;
    zel::time::ITimerService* m_pTimers = nullptr;

    std::unique_ptr<rb::drillControl::RotationDirection> m_rotationDirection;
    std::unique_ptr<PressureCtrl> m_pressureCtrl;
    std::unique_ptr<rb::motorcontrol::MotorResources> m_motorResources;
    std::vector<std::unique_ptr<MovingMechanicsCommonDataSupplier>> m_forcedOutputSuppliers;
    std::unique_ptr<rb::drillControl::FastTraverseCurrent> m_fastTraverseCurrent;
    std::unique_ptr<OpPanelJogInputAssembly> m_jogInputAssembly;
    std::unique_ptr<rb::drillfsm::JogInputManagerOnlyOpPanel> m_opPanelJogInput;
    std::unique_ptr<rb::drillfsm::JogInputIdle> m_jogInputIdle;
    std::unique_ptr<rb::drillfsm::JogInputManagerKM> m_jogInputManager;
    std::unique_ptr<rb::drillfsm::JogInputEventSender> m_jogInputEventSender;
    std::unique_ptr<AutoDrillCommandBroker> m_autoDrillCommandBroker;
    std::unique_ptr<rb::drillControl::DrillDirection> m_drillDirection;
    std::unique_ptr<DrillCommandBroker> m_drillCommandBroker;
    std::unique_ptr<rb::drillfsm::DrillInputBuilder> m_drillInputBuilder;
    std::unique_ptr<rb::drillfsm::DrillInputIdle> m_drillInputIdle;
    std::unique_ptr<rb::drillfsm::DrillInputManagerKM> m_drillInputManager;
    std::unique_ptr<EmergencyRampDownStop> m_emergencyRampDownStop;
    std::unique_ptr<LoadValve> m_loadValve;
    std::unique_ptr<kalder::misc::KMAuxValveLoadValveAdapter> m_loadValveAdapter;
    std::unique_ptr<KMPipeloaderButtonInput> m_pipeloaderButtons;
    std::unique_ptr<PipeloaderInputBuilder> m_pipeloaderInputs;
    std::unique_ptr<ruDedu::tools::DebugLogger> m_pipeloaderLogger;
    std::unique_ptr<PipeloaderControl> m_pipeloader;
    std::unique_ptr<KMPipeloaderInputEventSender> m_pipeloaderInputEvents;
    std::unique_ptr<ruDedu::LeverStatus> m_leverStatus;
    std::unique_ptr<RemotePanelActivator> m_remotePanelActivator;
    std::unique_ptr<km::KMMailHandler> m_mailHandler;
    std::unique_ptr<km::allockey::KMAllocKeyDataObj> m_allocKeyDataObj;
    std::unique_ptr<km::allockey::KMAllocKeyFsm> m_allocKeyFsm;
    std::unique_ptr<km::allockey::KMAllocKeyData> m_allocKeyData;
    std::unique_ptr<CrossheadPos> m_crossheadPos;
    kalder::wrenches::WrenchCommandFlags m_wrenchFlags;
    std::unique_ptr<kalder::wrenches::WrenchControl> m_wrenchControl;
    std::unique_ptr<kalder::warninglights::FlashWarningLights> m_flashWarningLights;
    std::unique_ptr<kalder::warninglights::KMWarningLights> m_warningLights;
    std::unique_ptr<StatusBarIndex> m_statusBarIndex;
    std::unique_ptr<MotorStatusBarMail> m_motorStatusBar;
    std::unique_ptr<GearboxFactory> m_gearbox;
    std::unique_ptr<rb::DualPulseRpmSensorHandler> m_dualPulseSensor;
    std::unique_ptr<rb::drillControl::HydMotorSpecificTorque> m_motorTorque;
    std::unique_ptr<rb::drillControl::RBDriveMotorEfficiencyBuilder> m_efficiency;
    std::unique_ptr<rb::drillControl::RBRpmAndTorqueCalculatorBuilder> m_rpmAndTorque;
    std::unique_ptr<PressureValveCharacteristicFactory> m_valveCharacteristic;
    std::unique_ptr<ruDedu::tools::DebugLogger> m_hydDriveLogger;
    std::unique_ptr<HydDriveCommand> m_hydDriveCommand;
    std::unique_ptr<rb::drillControl::ThrustKalderMachine> m_thrust;
    FlowSensor* m_pTopStingerFlow = nullptr;
    std::unique_ptr<km::diagnostics::OilLeakageSupervisorKM> m_oilLeakageSupervisor;
    km::diagnostics::OilLeakageFlowSensorCylinder* m_pStingerCylinder = nullptr;
    km::diagnostics::ExternalConditionsKM* m_pExternalConditions = nullptr;
    std::unique_ptr<rb::diagnostics::LubeMotorDiagnostics> m_lubeDiagnostics;
    std::unique_ptr<rb::diagnostics::RBDiagnostics> m_diagnostics;
    std::unique_ptr<HeightPosFactory> m_heightPosFactory;
    IHeightPos* m_pHeightPos = nullptr;
    std::unique_ptr<HeightPosStorer> m_heightPosStorer;
    std::unique_ptr<rb::drillControl::PenetrationRateCalculation> m_penetrationRate;
    std::unique_ptr<ruDedu::tools::DebugLogger> m_holeLengthLogger;
    std::unique_ptr<rb::drillControl::HoleLengthMeasurement> m_holeLength;
    rb::autoTraverse::TraversePositions* m_pTraversePositions = nullptr;
    std::unique_ptr<rb::drillControl::PositionKalderMachine> m_position;
    std::unique_ptr<PowerManagement> m_powerManagement;
    std::unique_ptr<PowerLimit> m_powerLimit;
    std::unique_ptr<DriveSwitchOn> m_driveSwitchOn;
    std::unique_ptr<ruDedu::tools::DebugLogger> m_rotationLogger;
    std::unique_ptr<JogRotationInput> m_jogRotationInput;
    std::unique_ptr<rb::application::rotmotor::RMFSM> m_rotationMotor;
    std::unique_ptr<ruDedu::tools::DebugLogger> m_drillLogger;
    std::unique_ptr<DiagnosticsJogFeedPermission> m_jogFeedPermission;
    ManAutDrillFSMBuilder m_drillFsmBuilder;
    ManAutDrillFSM* m_drillFsm = nullptr;
    std::unique_ptr<KMWarningBeaconActions> m_warningBeaconActions;
    std::unique_ptr<WarningBeaconRequests> m_warningBeaconRequests;
    std::unique_ptr<WarningBeaconMachine> m_warningBeacon;
    std::unique_ptr<MotorKeyLed> m_motorKeyLed;
    std::unique_ptr<ruDedu::tools::DebugLogger> m_driveMotorLogger;
    std::unique_ptr<rb::motorcontrol::drive::DriveMotorControlFSM> m_driveMotor;
    std::unique_ptr<ruDedu::tools::DebugLogger> m_thrustMotorLogger;
    std::unique_ptr<ThrustMotorControlFSM> m_thrustMotor;
    std::unique_ptr<ruDedu::tools::DebugLogger> m_lubeMotorLogger;
    std::unique_ptr<LubeMotorControlFSM> m_lubeMotor;
    std::unique_ptr<DrillStopWatch> m_drillStopWatch;
    std::unique_ptr<km::KMThrustMotor> m_buttonThrustMotor;
    std::unique_ptr<km::KMDriveMotor> m_buttonDriveMotor;
    std::unique_ptr<km::KMRotationMotor> m_buttonRotationMotor;
    std::unique_ptr<KMButtons> m_buttons;
    std::unique_ptr<ruDedu::tools::DebugLogger> m_autoShutDownLogger;
    std::unique_ptr<AutoShutDownManager> m_autoShutDown;
    bool m_driveMotorActive = false;
    std::unique_ptr<MuckChuteOutputs> m_muckChuteOutputs;
    std::unique_ptr<kalder::misc::KMMuckChuteOutputs> m_kmMuckChuteOutputs;
    std::unique_ptr<LengthSensorControl> m_holeLengthSensor;
    std::unique_ptr<LengthSensorControl> m_traversePositionSensor;
    kalder::stinger::StingerControlParts m_stingerParts;
    kalder::stinger::PwmStingerManager* m_pStingerManager = nullptr;
    std::unique_ptr<DbItemCalculator> m_dbItemCalculator;
    std::unique_ptr<kalder::water::WaterSystemParts> m_water;
    kalder::water::WaterManager* m_pWaterManager = nullptr;
    std::unique_ptr<WindscreenWiperManager> m_windscreenWiper;
    std::unique_ptr<kalder::misc::DerrickPlunch> m_derrickPlunch;
    std::unique_ptr<kalder::misc::DerrickTiltSupport> m_derrickTiltSupport;
    std::unique_ptr<kalder::misc::KMCompressorFsm> m_compressor;
    std::unique_ptr<kalder::misc::AirControl> m_airControl;
    std::unique_ptr<kalder::misc::AirControlWatermist> m_airControlWatermist;
    std::unique_ptr<kalder::misc::WaterMistSurveillance> m_waterMistSurveillance;
    std::unique_ptr<kalder::misc::CraneExternalControl> m_craneExternalControl;
    std::unique_ptr<QuorSurveillance> m_surveillance;
    std::unique_ptr<KMAutoPermissionHandler> m_autoPermission;
    std::unique_ptr<DummyBailingAutomationHandler> m_bailing;
    std::unique_ptr<AutoDrillingGearbox> m_autoDrillingGearbox;
    std::unique_ptr<AutoDrillingFsmManager> m_autoDrilling;
    std::unique_ptr<rb::autoDrilling::TemporaryAutoDrillingTrigger> m_autoDrillingTrigger;
    std::unique_ptr<zel::mail::SyncProcessAdapter> m_syncAdapter;

    zel::datapoint::BoolDatapoint* m_pEmergencyStopInput = nullptr;
    zel::datapoint::BoolDatapoint* m_pEmergencyStopActivated = nullptr;
    bool m_emergencyStopLatched = false;
    UnitStatusClient m_unitStatus;
};

#endif
