// The jam shut-down under DSuperiorStateDrillActive: the feed stops, the
// rotation motor ramps its torque down, and the machine waits for the
// anti-jam handler's release (the torque below the ramp-down-ready level)
// before it returns to idle drilling with the wait for release set.
//
//     DStateDrillJamShutDown         DBI_MWD_AUTO_STOP, event 97; sees no
//                                    commands; always starts ramping down
//       DSSJamShutDownTorqueRampDown nothing while the ramp-down runs
//       DSSJamShutDownWaitForTorque  until the release
//
// The parent and each sub-state publish EvJamShutDownEnter on entry, so
// entering the shut-down publishes it twice. A drill command given during
// the shut-down is dropped as the shut-down goes on.
#ifndef MAINDRILLFSM_JAMSHUTDOWNSTATES_H
#define MAINDRILLFSM_JAMSHUTDOWNSTATES_H

#include "MainDrillFSM/DrillingState.h"

class DStateDrillJamShutDown : public DrillingState {
public:
    static constexpr int kJamShutDownEvent = 97;

    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override {}
    void onCommand() override {}
};

class DSSJamShutDownTorqueRampDown : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override {}
    void onCycle() override {}
    void onSubStateCommand() override;
};

class DSSJamShutDownWaitForTorque : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override {}
    void onCycle() override {}
    void onSubStateCommand() override;
};

#endif
