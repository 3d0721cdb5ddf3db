// The drill commands of the drilling states: one integer at a time, taken
// by the state that acts on it.
#ifndef MAINDRILLFSM_DRILLCOMMANDS_H
#define MAINDRILLFSM_DRILLCOMMANDS_H

namespace rb::drillfsm {

enum DrillCommand : int {
    DrillCmd_QuickStopDrilling = 0,
    DrillCmd_NormalStopDrilling = 1,
    DrillCmd_StopFeedLeaveRotationOn = 2,
    DrillCmd_StartFeedForward = 3,
    DrillCmd_StartFeedBackward = 4,
    DrillCmd_StartOrIncreaseRotation = 5,
    DrillCmd_DecreaseRotation = 6,
    DrillCmd_NetForceReset = 7,
    DrillCmd_StartAutoDrilling = 8,
    DrillCmd_AutoStartDrillFeedTowardsRock = 9,
    DrillCmd_AutoStartDrillFeedAwayFromRock = 10,
    DrillCmd_None = 11
};

} // namespace rb::drillfsm

#endif
