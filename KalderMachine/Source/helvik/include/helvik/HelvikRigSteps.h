// HelvikRigSteps: the rig's parts of Helvik's start-up, which the entry
// calls at fixed points of the simulator core's start-up (HelvikEntry.h):
//
//     registerButtonBitmaps   after the core's initialisation
//     createTable             the rig's simulated I/O table, after the nets
//                             and the machine and boom types exist (both
//                             modes)
//     createModeObjects       operator-panel set-up, or the custom I/O
//                             modules, the engine and the control variables
//     createModels            full mode only, after the services
//
// Each runs once on the main thread; the table must exist before the
// objects and models that look its signals up.
#ifndef HELVIK_HELVIKRIGSTEPS_H
#define HELVIK_HELVIKRIGSTEPS_H

class HelvikRigSteps {
public:
    virtual ~HelvikRigSteps() = default;
    virtual void registerButtonBitmaps() = 0;
    virtual void createTable() = 0;
    virtual void createModeObjects(bool opSim) = 0;
    virtual void createModels() = 0;
};

#endif
