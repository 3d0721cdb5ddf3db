// DrillingParts: the drill calculations (height position, penetration rate,
// hole length, traverse positions and limits, power), the rotation motor and
// the main drill state machine. One part of the drill machine assembly, which
// builds it; its objects are destroyed in reverse order of declaration.
#ifndef KMQUORSYSTEM_MACHINE_DRILLING_PARTS_H
#define KMQUORSYSTEM_MACHINE_DRILLING_PARTS_H

#include <memory>

#include "DrillControl/HoleLengthMeasurement.h"
#include "DrillControl/PenetrationRateCalculation.h"
#include "DrillControl/PositionKalderMachine.h"
#include "DrillControl/PowerManagement.h"
#include "KMQuorSystem/DrillContextAdapters.h"
#include "MainDrillFSM/ManAutDrillFSMBuilder.h"
#include "MainDrillFSM/TraversePositions.h"
#include "PeripheralDevices/HeightPos.h"
#include "RotationMotorFSM/RMFSM.h"
#include "Tools/DebugLogger.h"

namespace drillmachine {

struct DrillingParts {
    std::unique_ptr<HeightPosFactory> heightPosFactory;
    IHeightPos* heightPos = nullptr;
    std::unique_ptr<HeightPosStorer> heightPosStorer;
    std::unique_ptr<rb::drillControl::PenetrationRateCalculation> penetrationRate;
    std::unique_ptr<ruDedu::tools::DebugLogger> holeLengthLogger;
    std::unique_ptr<rb::drillControl::HoleLengthMeasurement> holeLength;
    rb::autoTraverse::TraversePositions* traversePositions = nullptr;
    std::unique_ptr<rb::drillControl::PositionKalderMachine> position;
    std::unique_ptr<PowerManagement> powerManagement;
    std::unique_ptr<PowerLimit> powerLimit;
    std::unique_ptr<DriveSwitchOn> driveSwitchOn;
    std::unique_ptr<ruDedu::tools::DebugLogger> rotationLogger;
    std::unique_ptr<JogRotationInput> jogRotationInput;
    std::unique_ptr<rb::application::rotmotor::RMFSM> rotationMotor;
    std::unique_ptr<ruDedu::tools::DebugLogger> drillLogger;
    std::unique_ptr<DiagnosticsJogFeedPermission> jogFeedPermission;
    ManAutDrillFSMBuilder drillFsmBuilder;
    ManAutDrillFSM* drillFsm = nullptr;
};

} // namespace drillmachine

#endif
