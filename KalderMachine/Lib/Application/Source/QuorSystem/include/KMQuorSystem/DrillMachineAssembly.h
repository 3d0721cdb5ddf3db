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
// The objects are held by the machine's parts (KMQuorSystem/machine/: the
// machine's base, drill input, pipe loading, operating mode, wrenches,
// signals, rotation drive, supervision, drilling, motors, buttons,
// peripherals, stingers and water, remaining functions, automatic drilling)
// and destroyed in reverse order of building; the kept parts that only
// other objects use go last.
#ifndef KMQUORSYSTEM_DRILLMACHINEASSEMBLY_H
#define KMQUORSYSTEM_DRILLMACHINEASSEMBLY_H

#include <cstdint>
#include <memory>
#include <vector>

#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"
#include "Diagnostics/Primitives/ISensorAnalog.h"
#include "Diagnostics/OilLeakage/IOilLeakageSupervisor.h"
#include "Hw/ZelStopWatch.h"
#include "KMQuorSystem/machine/AutoDrillingParts.h"
#include "KMQuorSystem/machine/ButtonParts.h"
#include "KMQuorSystem/machine/DrillInputParts.h"
#include "KMQuorSystem/machine/DrillingParts.h"
#include "KMQuorSystem/machine/FunctionParts.h"
#include "KMQuorSystem/machine/MachineBaseParts.h"
#include "KMQuorSystem/machine/MotorParts.h"
#include "KMQuorSystem/machine/OperatingParts.h"
#include "KMQuorSystem/machine/PeripheralParts.h"
#include "KMQuorSystem/machine/PipeloadingParts.h"
#include "KMQuorSystem/machine/RotationDriveParts.h"
#include "KMQuorSystem/machine/SignalParts.h"
#include "KMQuorSystem/machine/StingerAndWaterParts.h"
#include "KMQuorSystem/machine/SupervisionParts.h"
#include "KMQuorSystem/machine/WrenchParts.h"
#include "Misc/AuxValveKalderMachine.h"
#include "Misc/KeptObjects.h"
#include "Misc/KeyLedFacade.h"
#include "Operator/IKMKeyLeds.h"
#include "QuorSystem/IEventReport.h"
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
    DrillStopWatch& drillClock() { return *m_buttonPanel.drillStopWatch; }
    kalder::water::WaterManager* waterManager() const { return m_stingersAndWater.waterManager; }
    QuorSurveillance* surveillance() const { return m_functions.surveillance.get(); }
    LengthSensorControl& holeLengthSensor() { return *m_peripherals.holeLengthSensor; }
    LengthSensorControl& traversePositionSensor() { return *m_peripherals.traversePositionSensor; }
    kalder::warninglights::FlashWarningLights& flashWarningLights() { return *m_signals.flashWarningLights; }
    WindscreenWiperManager& windscreenWiper() { return *m_functions.windscreenWiper; }
    KMAutoPermissionHandler& autoPermission() { return *m_functions.autoPermission; }
    PipeloaderControl& pipeloader() { return *m_pipeloading.pipeloader; }
    KMPipeloaderInputEventSender& pipeloaderInputEvents() { return *m_pipeloading.pipeloaderInputEvents; }
    kalder::wrenches::WrenchControl& wrenchControl() { return *m_wrenching.wrenchControl; }
    km::allockey::KMAllocKeyFsm& operatingMode() { return *m_operating.allocKeyFsm; }
    rb::drillfsm::IDrillInput& drillInput() { return *m_input.drillInputManager; }
    rb::drillfsm::IJogInputManager& jogInputManager() { return *m_input.jogInputManager; }
    rb::drillfsm::JogInputEventSender& jogInputEventSender() { return *m_input.jogInputEventSender; }
    IDrillCommandBroker& drillCommandBroker() { return *m_input.drillCommandBroker; }
    kalder::misc::KMMuckChuteOutputs& muckChuteOutputs() { return *m_peripherals.kmMuckChuteOutputs; }
    ManAutDrillFSM& drillFsm() { return *m_drilling.drillFsm; }
    // The stop positions of the automatic traverse and the automatic drilling.
    rb::autoTraverse::ITraversePositions& traversePositions() { return *m_drilling.traversePositions; }
    rb::drillControl::PositionKalderMachine& positionLimits() { return *m_drilling.position; }
    rb::application::rotmotor::RMFSM& rotationMotor() { return *m_drilling.rotationMotor; }
    rb::motorcontrol::drive::DriveMotorControlFSM& driveMotor() { return *m_motors.driveMotor; }
    ThrustMotorControlFSM& thrustMotor() { return *m_motors.thrustMotor; }
    LubeMotorControlFSM& lubeMotor() { return *m_motors.lubeMotor; }
    WarningBeaconMachine& warningBeacon() { return *m_motors.warningBeacon; }
    HydDriveCommand& hydDriveCommand() { return *m_rotationDrive.hydDriveCommand; }
    DbItemCalculator& dbItemCalculator() { return *m_stingersAndWater.dbItemCalculator; }
    rb::DualPulseRpmSensorHandler& dualPulseSensor() { return *m_rotationDrive.dualPulseSensor; }
    GearboxFactory& gearbox() { return *m_rotationDrive.gearbox; }
    rb::drillControl::RBRpmAndTorqueCalculatorBuilder& rpmAndTorque() { return *m_rotationDrive.rpmAndTorque; }
    rb::diagnostics::RBDiagnostics& diagnostics() { return *m_supervision.diagnostics; }
    LoadValve& loadValve() { return *m_pipeloading.loadValve; }
    rb::drillControl::PenetrationRateCalculation& penetrationRate() { return *m_drilling.penetrationRate; }
    HeightPosStorer& heightPosStorer() { return *m_drilling.heightPosStorer; }
    AutoShutDownManager& autoShutDown() { return *m_peripherals.autoShutDown; }
    rb::drillControl::HoleLengthMeasurement& holeLength() { return *m_drilling.holeLength; }
    kalder::stinger::PwmStingerManager& stingerManager() { return *m_stingersAndWater.stingerManager; }
    // Null unless their option built them.
    kalder::misc::KMCompressorFsm* compressor() const { return m_functions.compressor.get(); }
    kalder::misc::AirControl* airControl() const { return m_functions.airControl.get(); }
    kalder::misc::AirControlWatermist* airControlWatermist() const { return m_functions.airControlWatermist.get(); }
    kalder::misc::WaterMistSurveillance* waterMistSurveillance() const
    {
        return m_functions.waterMistSurveillance.get();
    }
    // Null unless USE_OIL_LEAK_DETECTION built them.
    km::diagnostics::OilLeakageSupervisorKM* oilLeakageSupervisor() const
    {
        return m_supervision.oilLeakageSupervisor.get();
    }
    km::diagnostics::OilLeakageFlowSensorCylinder* stingerCylinder() const { return m_supervision.stingerCylinder; }
    // Null unless USE_AUTO_DRILLING built them.
    AutoDrillingFsmManager* autoDrilling() const { return m_automation.autoDrilling.get(); }
    rb::autoDrilling::TemporaryAutoDrillingTrigger* autoDrillingTrigger() const
    {
        return m_automation.autoDrillingTrigger.get();
    }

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
    // A thrust oil reading: its value, raw count and limits, and the events
    // of its warning, error (also the reading's id) and broken cable.
    struct OilReading {
        std::int32_t value;
        std::int32_t raw;
        std::int32_t warningLimit;
        std::int32_t shutDownLimit;
        std::int32_t warningEvent;
        std::int32_t errorEvent;
        std::int32_t cableEvent;
    };
    // The reading on a sensor of its side (SensorAnalogHigh or Low), held
    // for the filter time and reported.
    template <class Sensor>
    rb::diagnostics::ISSSTStateReport* keepOilReport(const OilReading& reading);
    km::diagnostics::OilLeakageFlowSensorCylinder*
    buildOilLeakageSupervision(rb::diagnostics::oilLeakage::IOilLeakageSupervisor*& supervisor);
    void buildStingers();
    void buildAutoDrilling();
    void buildDrilling();
    void buildMotors();
    void buildButtons();
    void buildAutoShutDown();
    static std::int32_t cycleTimeMs();

    kalder::KMConf* m_pConf;
    rb::IEventReport* m_pEventReport;
    AuxValveKalderMachine* m_pAuxValve;
    bool m_cciConfigured;
    ZelStopWatch::TickSource m_ticks = nullptr;
    // The parts that only the objects built on them use; they go last.
    kalder::misc::KeptObjects m_parts;
    zel::datapoint::IDatapointServer* m_pDatapoints = nullptr;
    zel::events::IEventService* m_pEvents = nullptr;
    zel::mail::IMailService* m_pMails = nullptr;
    zel::time::ITimerService* m_pTimers = nullptr;

    drillmachine::MachineBaseParts m_base;
    drillmachine::DrillInputParts m_input;
    drillmachine::PipeloadingParts m_pipeloading;
    drillmachine::OperatingParts m_operating;
    drillmachine::WrenchParts m_wrenching;
    drillmachine::SignalParts m_signals;
    drillmachine::RotationDriveParts m_rotationDrive;
    drillmachine::SupervisionParts m_supervision;
    drillmachine::DrillingParts m_drilling;
    drillmachine::MotorParts m_motors;
    drillmachine::ButtonParts m_buttonPanel;
    drillmachine::PeripheralParts m_peripherals;
    drillmachine::StingerAndWaterParts m_stingersAndWater;
    drillmachine::FunctionParts m_functions;
    drillmachine::AutoDrillingParts m_automation;
    std::unique_ptr<zel::mail::SyncProcessAdapter> m_syncAdapter;
};

#endif
