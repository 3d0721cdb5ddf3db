// RotationDriveParts: the rotation drive: the gearbox, the rotation speed
// sensor, the motor torque and efficiency, the rpm and torque calculation, the
// hydraulic drive command and the thrust. One part of the drill machine
// assembly, which builds it; its objects are destroyed in reverse order of
// declaration.
#ifndef KMQUORSYSTEM_MACHINE_ROTATION_DRIVE_PARTS_H
#define KMQUORSYSTEM_MACHINE_ROTATION_DRIVE_PARTS_H

#include <memory>

#include "DrillControl/HydMotorSpecificTorque.h"
#include "DrillControl/RBDriveMotorEfficiencyBuilder.h"
#include "DrillControl/RBRpmAndTorqueCalculatorBuilder.h"
#include "DrillControl/ThrustKalderMachine.h"
#include "Gearbox/GearboxFactory.h"
#include "HydDrive/HydDriveCommand.h"
#include "HydDrive/PressureValveCharacteristicFactory.h"
#include "PeripheralDevices/DualPulseRpmSensorHandler.h"
#include "Tools/DebugLogger.h"

namespace drillmachine {

struct RotationDriveParts {
    std::unique_ptr<GearboxFactory> gearbox;
    std::unique_ptr<rb::DualPulseRpmSensorHandler> dualPulseSensor;
    std::unique_ptr<rb::drillControl::HydMotorSpecificTorque> motorTorque;
    std::unique_ptr<rb::drillControl::RBDriveMotorEfficiencyBuilder> efficiency;
    std::unique_ptr<rb::drillControl::RBRpmAndTorqueCalculatorBuilder> rpmAndTorque;
    std::unique_ptr<PressureValveCharacteristicFactory> valveCharacteristic;
    std::unique_ptr<ruDedu::tools::DebugLogger> hydDriveLogger;
    std::unique_ptr<HydDriveCommand> hydDriveCommand;
    std::unique_ptr<rb::drillControl::ThrustKalderMachine> thrust;
};

} // namespace drillmachine

#endif
