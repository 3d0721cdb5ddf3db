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

#include "Hw/ZelStopWatch.h"
#include "Misc/KeptObjects.h"
#include "ZelGeneral/activecxt/ContextServicesFwd.h"

namespace kalder {
class KMConf;
namespace misc {
class AirControl;
class AirControlWatermist;
class KMCompressorFsm;
class KMMuckChuteOutputs;
class WaterMistSurveillance;
} // namespace misc
namespace stinger {
class PwmStingerManager;
}
namespace warninglights {
class FlashWarningLights;
}
namespace water {
class WaterManager;
}
namespace wrenches {
class WrenchControl;
}
} // namespace kalder
namespace km {
namespace allockey {
class KMAllocKeyFsm;
}
namespace diagnostics {
class OilLeakageFlowSensorCylinder;
class OilLeakageSupervisorKM;
} // namespace diagnostics
} // namespace km
namespace rb {
class DualPulseRpmSensorHandler;
class IEventReport;
namespace application::rotmotor {
class RMFSM;
}
namespace autoDrilling {
class TemporaryAutoDrillingTrigger;
}
namespace autoTraverse {
class ITraversePositions;
}
namespace diagnostics {
class ILubeMotorDiagnostics;
class ISSSTStateReport;
class RBDiagnostics;
namespace oilLeakage {
class IOilLeakageSupervisor;
}
} // namespace diagnostics
namespace drillControl {
class HoleLengthMeasurement;
class PenetrationRateCalculation;
class PositionKalderMachine;
class RBRpmAndTorqueCalculatorBuilder;
} // namespace drillControl
namespace drillfsm {
class IDrillInput;
class IJogInputManager;
class JogInputEventSender;
} // namespace drillfsm
namespace motorcontrol::drive {
class DriveMotorControlFSM;
}
} // namespace rb
namespace zel {
namespace activecxt {
class ActiveSyncContext;
}
namespace datapoint {
class BoolDatapoint;
class FloatDatapoint;
class LongDatapoint;
} // namespace datapoint
namespace events {
class IEventHandler;
}
namespace mail {
class ISyncProcessor;
class SyncProcessAdapter;
} // namespace mail
} // namespace zel
// The machine's parts, KMQuorSystem/machine/.
namespace drillmachine {
struct AutoDrillingParts;
struct ButtonParts;
struct DrillInputParts;
struct DrillingParts;
struct FunctionParts;
struct MachineBaseParts;
struct MachineParts;
struct MotorParts;
struct OperatingParts;
struct PeripheralParts;
struct PipeloadingParts;
struct RotationDriveParts;
struct SignalParts;
struct StingerAndWaterParts;
struct SupervisionParts;
struct WrenchParts;
} // namespace drillmachine
class AutoDrillingFsmManager;
class AutoShutDownManager;
class AuxValveKalderMachine;
class DbItemCalculator;
class DrillStopWatch;
class GearboxFactory;
class HeightPosStorer;
class HydDriveCommand;
class IDrillCommandBroker;
class KMAutoPermissionHandler;
class KMPipeloaderInputEventSender;
class LengthSensorControl;
class LoadValve;
class LubeMotorControlFSM;
class ManAutDrillFSM;
class PipeloaderControl;
class QuorSurveillance;
class ThrustMotorControlFSM;
class WarningBeaconMachine;
class WindscreenWiperManager;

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
    DrillStopWatch& drillClock();
    kalder::water::WaterManager* waterManager() const;
    QuorSurveillance* surveillance() const;
    LengthSensorControl& holeLengthSensor();
    LengthSensorControl& traversePositionSensor();
    kalder::warninglights::FlashWarningLights& flashWarningLights();
    WindscreenWiperManager& windscreenWiper();
    KMAutoPermissionHandler& autoPermission();
    PipeloaderControl& pipeloader();
    KMPipeloaderInputEventSender& pipeloaderInputEvents();
    kalder::wrenches::WrenchControl& wrenchControl();
    km::allockey::KMAllocKeyFsm& operatingMode();
    rb::drillfsm::IDrillInput& drillInput();
    rb::drillfsm::IJogInputManager& jogInputManager();
    rb::drillfsm::JogInputEventSender& jogInputEventSender();
    IDrillCommandBroker& drillCommandBroker();
    kalder::misc::KMMuckChuteOutputs& muckChuteOutputs();
    ManAutDrillFSM& drillFsm();
    // The stop positions of the automatic traverse and the automatic drilling.
    rb::autoTraverse::ITraversePositions& traversePositions();
    rb::drillControl::PositionKalderMachine& positionLimits();
    rb::application::rotmotor::RMFSM& rotationMotor();
    rb::motorcontrol::drive::DriveMotorControlFSM& driveMotor();
    ThrustMotorControlFSM& thrustMotor();
    LubeMotorControlFSM& lubeMotor();
    WarningBeaconMachine& warningBeacon();
    HydDriveCommand& hydDriveCommand();
    DbItemCalculator& dbItemCalculator();
    rb::DualPulseRpmSensorHandler& dualPulseSensor();
    GearboxFactory& gearbox();
    rb::drillControl::RBRpmAndTorqueCalculatorBuilder& rpmAndTorque();
    rb::diagnostics::RBDiagnostics& diagnostics();
    LoadValve& loadValve();
    rb::drillControl::PenetrationRateCalculation& penetrationRate();
    HeightPosStorer& heightPosStorer();
    AutoShutDownManager& autoShutDown();
    rb::drillControl::HoleLengthMeasurement& holeLength();
    kalder::stinger::PwmStingerManager& stingerManager();
    // Null unless their option built them.
    kalder::misc::KMCompressorFsm* compressor() const;
    kalder::misc::AirControl* airControl() const;
    kalder::misc::AirControlWatermist* airControlWatermist() const;
    kalder::misc::WaterMistSurveillance* waterMistSurveillance() const;
    // Null unless USE_OIL_LEAK_DETECTION built them.
    km::diagnostics::OilLeakageSupervisorKM* oilLeakageSupervisor() const;
    km::diagnostics::OilLeakageFlowSensorCylinder* stingerCylinder() const;
    // Null unless USE_AUTO_DRILLING built them.
    AutoDrillingFsmManager* autoDrilling() const;
    rb::autoDrilling::TemporaryAutoDrillingTrigger* autoDrillingTrigger() const;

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

    // The parts, each named below; a source includes the parts it builds.
    const std::unique_ptr<drillmachine::MachineParts> m_machineParts;
    drillmachine::MachineBaseParts& m_base;
    drillmachine::DrillInputParts& m_input;
    drillmachine::PipeloadingParts& m_pipeloading;
    drillmachine::OperatingParts& m_operating;
    drillmachine::WrenchParts& m_wrenching;
    drillmachine::SignalParts& m_signals;
    drillmachine::RotationDriveParts& m_rotationDrive;
    drillmachine::SupervisionParts& m_supervision;
    drillmachine::DrillingParts& m_drilling;
    drillmachine::MotorParts& m_motors;
    drillmachine::ButtonParts& m_buttonPanel;
    drillmachine::PeripheralParts& m_peripherals;
    drillmachine::StingerAndWaterParts& m_stingersAndWater;
    drillmachine::FunctionParts& m_functions;
    drillmachine::AutoDrillingParts& m_automation;
    std::unique_ptr<zel::mail::SyncProcessAdapter> m_syncAdapter;
};

#endif
