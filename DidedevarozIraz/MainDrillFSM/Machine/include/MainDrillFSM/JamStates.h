// The jam handling under DMainStateDrill:
//
//     DSuperiorStateDrillActive      supervises the torque every cycle
//                                    before its sub-states; the retry
//                                    counter lasts while it is active
//       DStateDrillLockedDrill ...
//         DSSDrillJamFeedStopped     anti-jam level: feed stopped, rotation
//                                    kept; resumes the interrupted feeding
//                                    when the torque drops, else after the
//                                    feed max stop time (or a torque-limit
//                                    jam) goes on to the retry or shut-down
//       DStateDrillAntiJamRetry      DBI_MWD_AUTO_STOP; sees no commands
//         DSSAntiJamRetryBackOff     reverse feed for at most the back-off
//                                    time; normal torque counts a retry and
//                                    resumes while retries are left
//       DStateDrillJamShutDown ...   (JamShutDownStates.h)
//
// With anti-jam on and nothing to resume (resume mode 1) the retry state
// changes to DStateDrillIdlePumpOn at once, with the idle state's wait for
// release set, instead of backing off. DBI_GUI_ANTI_JAM_ON is on while the
// feed is stopped for a jam and while the bit backs off.
#ifndef MAINDRILLFSM_JAMSTATES_H
#define MAINDRILLFSM_JAMSTATES_H

#include "MainDrillFSM/DrillingState.h"

class DSuperiorStateDrillActive : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override;
    void onCycle() override;
    void onEmergencyStop() override;
};

class DSSDrillJamFeedStopped : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override {}
    void onCycle() override;
    void onSubStateCommand() override;
};

class DStateDrillAntiJamRetry : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override;
    void onCommand() override {}
};

class DSSAntiJamRetryBackOff : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override;
    void onCycle() override;
    void onSubStateCommand() override;
};

#endif
