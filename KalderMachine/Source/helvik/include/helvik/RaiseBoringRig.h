// RaiseBoringRig: the raise-boring rig's steps of Helvik's start-up. Its
// simulated I/O table, custom I/O modules, engine, models and button
// bitmaps are not built yet: each step is empty, so Helvik simulates the
// configured modules without rig signals.
#ifndef HELVIK_RAISEBORINGRIG_H
#define HELVIK_RAISEBORINGRIG_H

#include "helvik/HelvikRigSteps.h"

class RaiseBoringRig : public HelvikRigSteps {
public:
    void registerButtonBitmaps() override {}
    void createTable() override {}
    void createModeObjects(bool) override {}
    void createModels() override {}
};

#endif
