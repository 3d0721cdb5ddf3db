// MachineParts: every part of the drill machine assembly, in the order of
// building; destroyed in reverse. The assembly owns one and names each
// part; a source that builds or reads only some parts includes theirs.
#ifndef KMQUORSYSTEM_MACHINE_MACHINE_PARTS_H
#define KMQUORSYSTEM_MACHINE_MACHINE_PARTS_H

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

namespace drillmachine {

struct MachineParts {
    MachineBaseParts base;
    DrillInputParts input;
    PipeloadingParts pipeloading;
    OperatingParts operating;
    WrenchParts wrenching;
    SignalParts signals;
    RotationDriveParts rotationDrive;
    SupervisionParts supervision;
    DrillingParts drilling;
    MotorParts motors;
    ButtonParts buttonPanel;
    PeripheralParts peripherals;
    StingerAndWaterParts stingersAndWater;
    FunctionParts functions;
    AutoDrillingParts automation;
};

} // namespace drillmachine

#endif
