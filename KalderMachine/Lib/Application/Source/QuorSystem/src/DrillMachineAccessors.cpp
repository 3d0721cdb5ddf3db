// The drill machine assembly's accessors of the machine objects.
#include "KMQuorSystem/DrillMachineAssembly.h"

#include "KMQuorSystem/machine/MachineParts.h"

DrillStopWatch& DrillMachineAssembly::drillClock()
{
    return *m_buttonPanel.drillStopWatch;
}

kalder::water::WaterManager* DrillMachineAssembly::waterManager() const
{
    return m_stingersAndWater.waterManager;
}

QuorSurveillance* DrillMachineAssembly::surveillance() const
{
    return m_functions.surveillance.get();
}

LengthSensorControl& DrillMachineAssembly::holeLengthSensor()
{
    return *m_peripherals.holeLengthSensor;
}

LengthSensorControl& DrillMachineAssembly::traversePositionSensor()
{
    return *m_peripherals.traversePositionSensor;
}

kalder::warninglights::FlashWarningLights& DrillMachineAssembly::flashWarningLights()
{
    return *m_signals.flashWarningLights;
}

WindscreenWiperManager& DrillMachineAssembly::windscreenWiper()
{
    return *m_functions.windscreenWiper;
}

KMAutoPermissionHandler& DrillMachineAssembly::autoPermission()
{
    return *m_functions.autoPermission;
}

PipeloaderControl& DrillMachineAssembly::pipeloader()
{
    return *m_pipeloading.pipeloader;
}

KMPipeloaderInputEventSender& DrillMachineAssembly::pipeloaderInputEvents()
{
    return *m_pipeloading.pipeloaderInputEvents;
}

kalder::wrenches::WrenchControl& DrillMachineAssembly::wrenchControl()
{
    return *m_wrenching.wrenchControl;
}

km::allockey::KMAllocKeyFsm& DrillMachineAssembly::operatingMode()
{
    return *m_operating.allocKeyFsm;
}

rb::drillfsm::IDrillInput& DrillMachineAssembly::drillInput()
{
    return *m_input.drillInputManager;
}

rb::drillfsm::IJogInputManager& DrillMachineAssembly::jogInputManager()
{
    return *m_input.jogInputManager;
}

rb::drillfsm::JogInputEventSender& DrillMachineAssembly::jogInputEventSender()
{
    return *m_input.jogInputEventSender;
}

IDrillCommandBroker& DrillMachineAssembly::drillCommandBroker()
{
    return *m_input.drillCommandBroker;
}

kalder::misc::KMMuckChuteOutputs& DrillMachineAssembly::muckChuteOutputs()
{
    return *m_peripherals.kmMuckChuteOutputs;
}

ManAutDrillFSM& DrillMachineAssembly::drillFsm()
{
    return *m_drilling.drillFsm;
}

rb::autoTraverse::ITraversePositions& DrillMachineAssembly::traversePositions()
{
    return *m_drilling.traversePositions;
}

rb::drillControl::PositionKalderMachine& DrillMachineAssembly::positionLimits()
{
    return *m_drilling.position;
}

rb::application::rotmotor::RMFSM& DrillMachineAssembly::rotationMotor()
{
    return *m_drilling.rotationMotor;
}

rb::motorcontrol::drive::DriveMotorControlFSM& DrillMachineAssembly::driveMotor()
{
    return *m_motors.driveMotor;
}

ThrustMotorControlFSM& DrillMachineAssembly::thrustMotor()
{
    return *m_motors.thrustMotor;
}

LubeMotorControlFSM& DrillMachineAssembly::lubeMotor()
{
    return *m_motors.lubeMotor;
}

WarningBeaconMachine& DrillMachineAssembly::warningBeacon()
{
    return *m_motors.warningBeacon;
}

HydDriveCommand& DrillMachineAssembly::hydDriveCommand()
{
    return *m_rotationDrive.hydDriveCommand;
}

DbItemCalculator& DrillMachineAssembly::dbItemCalculator()
{
    return *m_stingersAndWater.dbItemCalculator;
}

rb::DualPulseRpmSensorHandler& DrillMachineAssembly::dualPulseSensor()
{
    return *m_rotationDrive.dualPulseSensor;
}

GearboxFactory& DrillMachineAssembly::gearbox()
{
    return *m_rotationDrive.gearbox;
}

rb::drillControl::RBRpmAndTorqueCalculatorBuilder& DrillMachineAssembly::rpmAndTorque()
{
    return *m_rotationDrive.rpmAndTorque;
}

rb::diagnostics::RBDiagnostics& DrillMachineAssembly::diagnostics()
{
    return *m_supervision.diagnostics;
}

LoadValve& DrillMachineAssembly::loadValve()
{
    return *m_pipeloading.loadValve;
}

rb::drillControl::PenetrationRateCalculation& DrillMachineAssembly::penetrationRate()
{
    return *m_drilling.penetrationRate;
}

HeightPosStorer& DrillMachineAssembly::heightPosStorer()
{
    return *m_drilling.heightPosStorer;
}

AutoShutDownManager& DrillMachineAssembly::autoShutDown()
{
    return *m_peripherals.autoShutDown;
}

rb::drillControl::HoleLengthMeasurement& DrillMachineAssembly::holeLength()
{
    return *m_drilling.holeLength;
}

kalder::stinger::PwmStingerManager& DrillMachineAssembly::stingerManager()
{
    return *m_stingersAndWater.stingerManager;
}

kalder::misc::KMCompressorFsm* DrillMachineAssembly::compressor() const
{
    return m_functions.compressor.get();
}

kalder::misc::AirControl* DrillMachineAssembly::airControl() const
{
    return m_functions.airControl.get();
}

kalder::misc::AirControlWatermist* DrillMachineAssembly::airControlWatermist() const
{
    return m_functions.airControlWatermist.get();
}

kalder::misc::WaterMistSurveillance* DrillMachineAssembly::waterMistSurveillance() const
{
    return m_functions.waterMistSurveillance.get();
}

km::diagnostics::OilLeakageSupervisorKM* DrillMachineAssembly::oilLeakageSupervisor() const
{
    return m_supervision.oilLeakageSupervisor.get();
}

km::diagnostics::OilLeakageFlowSensorCylinder* DrillMachineAssembly::stingerCylinder() const
{
    return m_supervision.stingerCylinder;
}

AutoDrillingFsmManager* DrillMachineAssembly::autoDrilling() const
{
    return m_automation.autoDrilling.get();
}

rb::autoDrilling::TemporaryAutoDrillingTrigger* DrillMachineAssembly::autoDrillingTrigger() const
{
    return m_automation.autoDrillingTrigger.get();
}
