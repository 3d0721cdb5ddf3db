// DrillMachineAssembly: the machine objects of the drill context, built
// from the machine options in one place. The constructor builds what needs
// no context (the rotation direction and the motor status bar); build()
// then builds the rest over the context's services in the assembly order
// of the machine: the pressure control; the cycle's part B (its handler goes
// in before any machine object uses the event service); the bridges of the
// make-up and break-out progress to mails and of the hole start and stop
// mail to an event; the auxiliary valve; motor resources and forced
// outputs; drill and jog input; load valve and pipe loader; lever status,
// remote panel, mail handler and operating mode; crosshead and wrenches;
// the rotation drive; the diagnostics with the top stinger flow meter and
// the oil leakage supervision; the warning lights; the drill calculations,
// rotation motor and main drill state machine; the warning beacon and the
// motor machines; muck chute outputs and buttons; length sensors; the
// cycle's part A at its sync adapter; the automatic shutdown; the stingers;
// the water system and the remaining functions; the automatic drilling.
// Each object subscribes its items and events as it is built.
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
//     DrillMachineAssembly machine(conf, report, auxValve, cciConfigured, ticks);
//     // ... the context is made ...
//     machine.build(context, partB, partA);
//     machine.drillFsm().cycle();
//
// The objects are destroyed in reverse order of building; the kept parts
// that only other objects use go last.
#ifndef KMQUORSYSTEM_DRILLMACHINEASSEMBLY_H
#define KMQUORSYSTEM_DRILLMACHINEASSEMBLY_H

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
#include "ZelGeneral/event/IEventHandler.h"

namespace kalder {
class KMConf;
}

class DrillMachineAssembly {
public:
    // None is owned and none may be null. The tick source runs the machine
    // objects' watches (the OS tick count when null).
    DrillMachineAssembly(kalder::KMConf* conf, rb::IEventReport* eventReport, AuxValveKalderMachine* auxValve,
                         bool cciConfigured, ZelStopWatch::TickSource ticks = nullptr);
    ~DrillMachineAssembly();
    DrillMachineAssembly(const DrillMachineAssembly&) = delete;
    DrillMachineAssembly& operator=(const DrillMachineAssembly&) = delete;

    // Builds the machine over the context's services, once. Neither cycle
    // half is owned: part B is added as the context's event handler, part A
    // goes to the sync adapter, each at its place in the order.
    void build(zel::activecxt::ActiveSyncContext& context, zel::events::IEventHandler& partB,
               zel::mail::ISyncProcessor& partA);

    // The own element's items.
    zel::datapoint::BoolDatapoint* boolPoint(std::int32_t id);
    zel::datapoint::LongDatapoint* longPoint(std::int32_t id);
    zel::datapoint::FloatDatapoint* floatPoint(std::int32_t id);

    // The drill clock: the operator's buttons start, stop and reset it.
    DrillStopWatch& drillClock() { return *m_drillStopWatch; }
    kalder::water::WaterManager* waterManager() const { return m_pWaterManager; }
    QuorSurveillance* surveillance() const { return m_surveillance.get(); }
    LengthSensorControl& holeLengthSensor() { return *m_holeLengthSensor; }
    LengthSensorControl& traversePositionSensor() { return *m_traversePositionSensor; }
    kalder::warninglights::FlashWarningLights& flashWarningLights() { return *m_flashWarningLights; }
    WindscreenWiperManager& windscreenWiper() { return *m_windscreenWiper; }
    KMAutoPermissionHandler& autoPermission() { return *m_autoPermission; }
    PipeloaderControl& pipeloader() { return *m_pipeloader; }
    KMPipeloaderInputEventSender& pipeloaderInputEvents() { return *m_pipeloaderInputEvents; }
    kalder::wrenches::WrenchControl& wrenchControl() { return *m_wrenchControl; }
    km::allockey::KMAllocKeyFsm& operatingMode() { return *m_allocKeyFsm; }
    rb::drillfsm::IDrillInput& drillInput() { return *m_drillInputManager; }
    rb::drillfsm::IJogInputManager& jogInputManager() { return *m_jogInputManager; }
    rb::drillfsm::JogInputEventSender& jogInputEventSender() { return *m_jogInputEventSender; }
    IDrillCommandBroker& drillCommandBroker() { return *m_drillCommandBroker; }
    kalder::misc::KMMuckChuteOutputs& muckChuteOutputs() { return *m_kmMuckChuteOutputs; }
    ManAutDrillFSM& drillFsm() { return *m_drillFsm; }
    // The stop positions of the automatic traverse and the automatic drilling.
    rb::autoTraverse::ITraversePositions& traversePositions() { return *m_pTraversePositions; }
    rb::drillControl::PositionKalderMachine& positionLimits() { return *m_position; }
    rb::application::rotmotor::RMFSM& rotationMotor() { return *m_rotationMotor; }
    rb::motorcontrol::drive::DriveMotorControlFSM& driveMotor() { return *m_driveMotor; }
    ThrustMotorControlFSM& thrustMotor() { return *m_thrustMotor; }
    LubeMotorControlFSM& lubeMotor() { return *m_lubeMotor; }
    WarningBeaconMachine& warningBeacon() { return *m_warningBeacon; }
    HydDriveCommand& hydDriveCommand() { return *m_hydDriveCommand; }
    DbItemCalculator& dbItemCalculator() { return *m_dbItemCalculator; }
    rb::DualPulseRpmSensorHandler& dualPulseSensor() { return *m_dualPulseSensor; }
    GearboxFactory& gearbox() { return *m_gearbox; }
    rb::drillControl::RBRpmAndTorqueCalculatorBuilder& rpmAndTorque() { return *m_rpmAndTorque; }
    rb::diagnostics::RBDiagnostics& diagnostics() { return *m_diagnostics; }
    LoadValve& loadValve() { return *m_loadValve; }
    rb::drillControl::PenetrationRateCalculation& penetrationRate() { return *m_penetrationRate; }
    HeightPosStorer& heightPosStorer() { return *m_heightPosStorer; }
    AutoShutDownManager& autoShutDown() { return *m_autoShutDown; }
    rb::drillControl::HoleLengthMeasurement& holeLength() { return *m_holeLength; }
    kalder::stinger::PwmStingerManager& stingerManager() { return *m_pStingerManager; }
    // Null unless their option built them.
    kalder::misc::KMCompressorFsm* compressor() const { return m_compressor.get(); }
    kalder::misc::AirControl* airControl() const { return m_airControl.get(); }
    kalder::misc::AirControlWatermist* airControlWatermist() const { return m_airControlWatermist.get(); }
    kalder::misc::WaterMistSurveillance* waterMistSurveillance() const { return m_waterMistSurveillance.get(); }
    // Null unless USE_OIL_LEAK_DETECTION built them.
    km::diagnostics::OilLeakageSupervisorKM* oilLeakageSupervisor() const { return m_oilLeakageSupervisor.get(); }
    km::diagnostics::OilLeakageFlowSensorCylinder* stingerCylinder() const { return m_pStingerCylinder; }
    // Null unless USE_AUTO_DRILLING built them.
    AutoDrillingFsmManager* autoDrilling() const { return m_autoDrilling.get(); }
    rb::autoDrilling::TemporaryAutoDrillingTrigger* autoDrillingTrigger() const { return m_autoDrillingTrigger.get(); }

private:
    void buildMachine(zel::mail::ISyncProcessor& partA);
    void buildDrillInput();
    void buildPipeloader();
    void buildOperatingMode();
    void buildWrenches();
    void buildRemainingFunctions();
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
    ZelStopWatch::TickSource m_ticks = nullptr;
    Parts m_parts;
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
};

#endif
