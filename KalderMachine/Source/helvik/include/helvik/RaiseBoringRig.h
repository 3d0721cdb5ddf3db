// RaiseBoringRig: the raise-boring rig's steps of Helvik's start-up. The
// table step builds the rig's simulated I/O table (HelvikRig/RigIoTable.h)
// and prints "KalderMachine IO Table!", in both modes.
#ifndef HELVIK_RAISEBORINGRIG_H
#define HELVIK_RAISEBORINGRIG_H

#include "helvik/HelvikRigSteps.h"

class RaiseBoringRig : public HelvikRigSteps {
public:
    void registerButtonBitmaps() override {}
    void createTable() override;
    void createModeObjects(bool opSim) override;
    void createModels() override;
};

#endif
