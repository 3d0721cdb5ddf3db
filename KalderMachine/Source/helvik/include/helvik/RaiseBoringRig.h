// RaiseBoringRig: the raise-boring rig's steps of Helvik's start-up.
//
// - bitmaps: the 46 button bitmaps (1..46), the labels of the operator
//   panels' decoder keys;
// - table (both modes): the rig's simulated I/O table
//   (HelvikRig/RigIoTable.h), then "KalderMachine IO Table!";
// - mode, operator-panel mode: the middle-position inputs of the first
//   panel's levers set to 1 (HelvikRig/RBOpSimSetup.h);
// - mode, full simulation: the length sensors "Len" (module 82) and
//   "Traverse" (75), the swing-yoke encoder (62) and the analog output
//   module "Beck" (85) on the boom net, the engine on net 6 (the
//   after-treatment group with an engine fitted, the DEF group with engine
//   type 2), then the rig's control variables, to which the length sensors
//   then bind; the I/O of a net that the configuration leaves out (the boom
//   net, when the master's start found no App1) is not made, with a line
//   that says so;
// - models (full simulation, after the services): ResolverSim, RigSim and
//   DrillSim on the boom net, when its sensors were made.
// The objects live to the end of the program.
#ifndef HELVIK_RAISEBORINGRIG_H
#define HELVIK_RAISEBORINGRIG_H

#include "helvik/HelvikRigSteps.h"

class LengthSensorCustomIo;

class RaiseBoringRig : public HelvikRigSteps {
public:
    void registerButtonBitmaps() override;
    void createTable() override;
    void createModeObjects(bool opSim) override;
    void createModels() override;

private:
    void createCustomIos();

    LengthSensorCustomIo* m_length = nullptr;
    LengthSensorCustomIo* m_traverse = nullptr;
};

#endif
