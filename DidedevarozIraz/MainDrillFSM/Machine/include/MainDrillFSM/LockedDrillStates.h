// Locked drilling, under DSuperiorStateDrillActive: the drill string turned
// by the rotation motor and fed by the thrust cylinders.
//
//     DStateDrillLockedDrill         stop commands, catch-rope stop, lost
//                                    rotation motor, net-force reset;
//                                    DBI_DRI_LOCKED_DRILLING_ON while active
//       DSSDrillNoFeed               rotation only; a held feed command
//                                    starts the feed after 300 ms of
//                                    permission (steps 1 pilot, 2 ream,
//                                    3 blocked until another command)
//       DSSDrillForwardFeedAndRota   pilot drilling / reaming with rotation;
//       DSSDrillBackwardFeedAndRota  refusals back to no feed, jams to the
//                                    jam states with the resume mode set
//       DSSDrillForwardFeed          feed without rotation; a held rotation
//       DSSDrillBackwardFeed         command adds the rotation after 1000 ms
//                                    (steps 4 waiting, 5 refused), every
//                                    refusal ends in idle
//
// Feed and rotation are started by the entries and left running on exit:
// the state that follows decides. Every decision is a debug log line.
#ifndef MAINDRILLFSM_LOCKEDDRILLSTATES_H
#define MAINDRILLFSM_LOCKEDDRILLSTATES_H

#include "MainDrillFSM/DrillingState.h"

class IDiagnostics;

class DStateDrillLockedDrill : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override;
    void onCommand() override;

private:
    // True when a broken drill string must stop the drilling.
    bool updateAndCheckCatchRopeStop();
};

// The rotation of the locked drilling states that rotate: the entry starts
// it unless it already ran. The drill lever's rotation commands adjust a
// rotation that already ran at once, one the entry started only once the
// lever has been neutral.
class LockedRotation {
public:
    void enter(ManAutDrillFSM* fsm);
    void cycle(ManAutDrillFSM* fsm) const;
    void leverNeutral() { m_adjustEnabled = true; }

private:
    bool m_adjustEnabled = false;
};

class DSSDrillNoFeed : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override {}
    void onCycle() override;
    void onSubStateCommand() override;

    int getFeedStartStep() const { return m_feedStartStep; }

private:
    void feedStart(bool pilot);

    LockedRotation m_rotation;
    int m_feedStartStep = 0;
};

// What the feeding states share: the direction (forward feeds towards the
// rock), the name in their log lines, the skipped contactor check and
// whether the feed command that entered the state has been let go.
class DirectedFeedState : public DrillingState {
protected:
    DirectedFeedState(ManAutDrillFSM* drillFsm, bool forward, const char* name, bool skipContactorCheck)
        : DrillingState(drillFsm), m_forward(forward), m_name(name), m_skipContactorCheck(skipContactorCheck)
    {
    }

    // "<name> <what>" to the machine's debug logger.
    void line(const char* what);
    // The command of the own direction, held since the state was entered.
    // A posted one (a sequence's feed start) is given once, not held: it is
    // taken here and counts as let go, so that the sequence's next command,
    // its stop, can follow it.
    bool isOwnCommandHeld(int command);
    // The software limit ahead in the feed direction, and its log text.
    bool isSoftwareLimitReached() const;
    const char* softwareLimitText() const { return m_forward ? "isSWLimitDownReached" : "isSWLimitUpReached"; }
    // The hydraulic drive's contactor open while the diagnostics check it.
    bool isContactorMissing(IDiagnostics& diagnostics) const;

    const bool m_forward;
    const char* const m_name;
    bool m_commandReleased = false;

private:
    const bool m_skipContactorCheck;
};

// The feeding states with rotation; forward is pilot drilling.
class DSSDrillFeedAndRota : public DirectedFeedState {
public:
    void onEntry() override;
    void onExit() override;
    void onCycle() override;
    void onSubStateCommand() override;

    bool isCommandReleased() const { return m_commandReleased; }

protected:
    DSSDrillFeedAndRota(ManAutDrillFSM* drillFsm, bool forward, bool skipContactorCheck);

private:
    // False when the command ended the state.
    bool handleCommand(int command);
    void jam(int kind);

    LockedRotation m_rotation;
};

class DSSDrillForwardFeedAndRota : public DSSDrillFeedAndRota {
public:
    static constexpr int kJamKindAssertCheck = 754;
    DSSDrillForwardFeedAndRota(ManAutDrillFSM* drillFsm, bool skipContactorCheck)
        : DSSDrillFeedAndRota(drillFsm, true, skipContactorCheck)
    {
    }
};

class DSSDrillBackwardFeedAndRota : public DSSDrillFeedAndRota {
public:
    static constexpr int kJamKindAssertCheck = 1177;
    DSSDrillBackwardFeedAndRota(ManAutDrillFSM* drillFsm, bool skipContactorCheck)
        : DSSDrillFeedAndRota(drillFsm, false, skipContactorCheck)
    {
    }
};

// The feeding states without rotation.
class DSSDrillFeed : public DirectedFeedState {
public:
    void onEntry() override;
    void onExit() override;
    void onCycle() override;
    void onSubStateCommand() override;

    int getRotationStartStep() const { return m_rotationStartStep; }

protected:
    DSSDrillFeed(ManAutDrillFSM* drillFsm, bool forward, bool skipContactorCheck);

private:
    // False when the command ended the state.
    bool handleCommand(int command);
    // True when the rotation was added.
    bool rotationStart();
    void toIdle(const char* what, bool releaseWait);

    int m_rotationStartStep = 0;
};

class DSSDrillForwardFeed : public DSSDrillFeed {
public:
    DSSDrillForwardFeed(ManAutDrillFSM* drillFsm, bool skipContactorCheck)
        : DSSDrillFeed(drillFsm, true, skipContactorCheck)
    {
    }
};

class DSSDrillBackwardFeed : public DSSDrillFeed {
public:
    DSSDrillBackwardFeed(ManAutDrillFSM* drillFsm, bool skipContactorCheck)
        : DSSDrillFeed(drillFsm, false, skipContactorCheck)
    {
    }
};

#endif
