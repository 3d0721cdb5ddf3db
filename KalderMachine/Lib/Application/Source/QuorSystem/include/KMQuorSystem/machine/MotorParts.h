// MotorParts: the warning beacon and the motor machines of the drive, thrust
// and lube motors. One part of the drill machine assembly, which builds it;
// its objects are destroyed in reverse order of declaration.
#ifndef KMQUORSYSTEM_MACHINE_MOTOR_PARTS_H
#define KMQUORSYSTEM_MACHINE_MOTOR_PARTS_H

#include <memory>

#include "KMQuorSystem/DrillContextAdapters.h"
#include "Misc/WarningLights.h"
#include "MotorControlFSM/DriveMotorControlFSM.h"
#include "MotorControlFSM/LubeMotorControlFSM.h"
#include "MotorControlFSM/ThrustMotorControlFSM.h"
#include "MotorControlFSM/WarningBeaconMachine.h"
#include "PeripheralDevices/WarningBeaconRequests.h"
#include "Tools/DebugLogger.h"

namespace drillmachine {

struct MotorParts {
    std::unique_ptr<KMWarningBeaconActions> warningBeaconActions;
    std::unique_ptr<WarningBeaconRequests> warningBeaconRequests;
    std::unique_ptr<WarningBeaconMachine> warningBeacon;
    std::unique_ptr<MotorKeyLed> motorKeyLed;
    std::unique_ptr<ruDedu::tools::DebugLogger> driveMotorLogger;
    std::unique_ptr<rb::motorcontrol::drive::DriveMotorControlFSM> driveMotor;
    std::unique_ptr<ruDedu::tools::DebugLogger> thrustMotorLogger;
    std::unique_ptr<ThrustMotorControlFSM> thrustMotor;
    std::unique_ptr<ruDedu::tools::DebugLogger> lubeMotorLogger;
    std::unique_ptr<LubeMotorControlFSM> lubeMotor;
};

} // namespace drillmachine

#endif
