// The jog states under DMainStateJog: the operator moves the drill string
// with the jog lever, and each state reads the current jog input panel
// (jog command, signed feed value, neutral) and acts through the drill
// actions.
//
//     DStateManualJog                     reads the inputs; resumes its sub-state
//       DSSJogNeutral                     lever centred; picks the next state
//                                         from a changed jog command (a refused
//                                         command is not tried again until it
//                                         changes); the auto-traverse key
//       DSSJogThreading / UnThreading     rotation only (19 make-up, 21 break-out)
//       DSSJogThreadingAndTraverse / ...  rotation with jog feed
//       DSSJogPipePicking                 pipe-picking rotation with jog feed
//       DSSJogTraverse                    jog feed; on release it stays until the
//                                         feed has ramped to 0 or the ramp time
//                                         has passed
//       DSSJogStartAutoTraverseTimer      fast traverse; held for the start time
//                                         it turns into an automatic traverse
//       DSSJogTrigAutoThreading...        triggers of other functions' sequences
//     DStateAutoTraverse                  the automatic traverse runs; event 290
//     DStateJogEmergencyStop              does nothing
//
// Jog commands: 0 centred, 2/5 rotation positive/negative, 4/7 feed with
// rotation positive/negative, 8 feed only, 13 (14) fast traverse; in trigger
// mode 3/6 triggers and 11/12 the automatic traverse; with the Z axis 15,
// 16, 17 as 4, 7, 8, 18/19 rotation positive (Z down, Z up, 19 make-up), 20
// otherwise centred, 21 rotation negative (break-out). The jog-rotation
// flag of the machine is cleared when a rotation start was refused.
#ifndef MAINDRILLFSM_JOGSTATES_H
#define MAINDRILLFSM_JOGSTATES_H

#include "Hw/ZelStopWatch.h"
#include "MainDrillFSM/DrillingState.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

class ICrossheadPos;

namespace rb {
class IEventReport;
namespace autoTraverse {
class IAutoTraverse;
} // namespace autoTraverse
} // namespace rb

// A jog state logging "<name> enter" and "<name> exit" around its own
// entry and exit.
class JogState : public DrillingState {
public:
    void onEntry() override;
    void onExit() override;

protected:
    JogState(ManAutDrillFSM* drillFsm, const char* name) : DrillingState(drillFsm), m_name(name) {}
    virtual void entered() {}
    virtual void left() {}
    int jogCommand() const;
    int feedValue() const;

private:
    const char* m_name;
};

class DStateManualJog : public JogState {
public:
    explicit DStateManualJog(ManAutDrillFSM* drillFsm) : JogState(drillFsm, "DStateManualJog") {}
    void onUpdateInputs() override;

private:
    void entered() override;
};

class DSSJogNeutral : public JogState {
public:
    // The datapoints are not owned.
    DSSJogNeutral(ManAutDrillFSM* drillFsm, bool remoteControlFitted, zel::datapoint::BoolDatapoint& autoMakeUpOn,
                  zel::datapoint::BoolDatapoint& automationAllowed)
        : JogState(drillFsm, "DSSJogNeutral"),
          m_remoteControlFitted(remoteControlFitted),
          m_autoMakeUpOn(autoMakeUpOn),
          m_automationAllowed(automationAllowed)
    {
    }
    void onCycle() override;
    void onCommand() override;
    void onKey(int keyCode, int keyState) override;

private:
    void entered() override;
    void left() override { m_lastJogCommand = 0; }

    bool m_remoteControlFitted;
    zel::datapoint::BoolDatapoint& m_autoMakeUpOn;
    zel::datapoint::BoolDatapoint& m_automationAllowed;
    int m_lastJogCommand = 0;
};

class DSSJogThreading : public JogState {
public:
    static constexpr int kAutoMakeUpDelayMs = 1000;

    DSSJogThreading(ManAutDrillFSM* drillFsm, ZelStopWatch::TickSource ticks = nullptr)
        : JogState(drillFsm, "DSSJogThreading"), m_autoMakeUpDelay(ticks)
    {
    }
    void onCycle() override;
    void onCommand() override;

private:
    void entered() override;
    void left() override;

    ZelStopWatch m_autoMakeUpDelay;
};

class DSSJogUnThreading : public JogState {
public:
    explicit DSSJogUnThreading(ManAutDrillFSM* drillFsm) : JogState(drillFsm, "DSSJogUnThreading") {}
    void onCycle() override;
    void onCommand() override;

private:
    void entered() override;
    void left() override;
};

class DSSJogPipePicking : public JogState {
public:
    explicit DSSJogPipePicking(ManAutDrillFSM* drillFsm) : JogState(drillFsm, "DSSJogPipePicking") {}
    void onCycle() override;
    void onCommand() override;

private:
    void entered() override;
    void left() override;
};

// Rotation with the jog feed; unthreading is the negative pair.
class DSSJogRotationAndTraverse : public JogState {
public:
    void onCycle() override;
    void onCommand() override;

protected:
    DSSJogRotationAndTraverse(ManAutDrillFSM* drillFsm, const char* name, bool threading)
        : JogState(drillFsm, name), m_threading(threading)
    {
    }

private:
    bool m_threading;
};

class DSSJogThreadingAndTraverse : public DSSJogRotationAndTraverse {
public:
    explicit DSSJogThreadingAndTraverse(ManAutDrillFSM* drillFsm)
        : DSSJogRotationAndTraverse(drillFsm, "DSSJogThreadingAndTraverse", true)
    {
    }
};

class DSSJogUnThreadingAndTraverse : public DSSJogRotationAndTraverse {
public:
    explicit DSSJogUnThreadingAndTraverse(ManAutDrillFSM* drillFsm)
        : DSSJogRotationAndTraverse(drillFsm, "DSSJogUnThreadingAndTraverse", false)
    {
    }
};

class DSSJogTraverse : public JogState {
public:
    // The ramp time datapoint (DBI_FAST_TRAVERSE_DEC_RAMP_TIME_MS, seconds)
    // is not owned.
    DSSJogTraverse(ManAutDrillFSM* drillFsm, zel::datapoint::FloatDatapoint& decreaseRampTime,
                   ZelStopWatch::TickSource ticks = nullptr);
    void onCycle() override;
    void onCommand() override;
    int getAppliedJogCurrent() const { return m_appliedJogCurrent; }

private:
    void entered() override;
    void left() override { m_rampWatch.reset(); }

    zel::datapoint::FloatDatapoint& m_decreaseRampTime;
    ZelStopWatch m_rampWatch;
    int m_appliedJogCurrent = 0;
};

class DSSJogStartAutoTraverseTimer : public JogState {
public:
    static constexpr int kDefaultStartTimeS = 4;

    // The start time (DBI_DRI_AUTO_TRAVERSE_START_TIME, seconds, 1 to 10;
    // outside that range the default) is not owned and read at each entry.
    DSSJogStartAutoTraverseTimer(ManAutDrillFSM* drillFsm, zel::datapoint::LongDatapoint& startTime,
                                 ZelStopWatch::TickSource ticks = nullptr);
    void onCycle() override;
    void onCommand() override;

private:
    void entered() override;
    void left() override { m_startDelay.reset(); }
    int fastTraverseCurrent(bool backward) const;

    zel::datapoint::LongDatapoint& m_startTime;
    ZelStopWatch m_startDelay;
};

// A triggered automatic threading: the trigger goes out on entry unless an
// automatic make-up or the feed runs; the neutral jog lever ends the state.
class JogTriggerState : public JogState {
public:
    void onCycle() override {}
    void onCommand() override;

protected:
    using Trigger = void (*)(ManAutDrillFSM*);
    JogTriggerState(ManAutDrillFSM* drillFsm, const char* name, Trigger trigger)
        : JogState(drillFsm, name), m_trigger(trigger)
    {
    }

private:
    void entered() override;

    Trigger m_trigger;
};

class DSSJogTrigAutoThreadingOrInsertWrench : public JogTriggerState {
public:
    explicit DSSJogTrigAutoThreadingOrInsertWrench(ManAutDrillFSM* drillFsm);
};

class DSSJogTrigAutoThreadingCounterClockwise : public JogTriggerState {
public:
    explicit DSSJogTrigAutoThreadingCounterClockwise(ManAutDrillFSM* drillFsm);
};

class DStateAutoTraverse : public JogState {
public:
    static constexpr int kAutoTraverseActiveEvent = 290;

    // None is owned; a null one throws zel::assert::AssertNotNullFailure.
    DStateAutoTraverse(ManAutDrillFSM* drillFsm, rb::IEventReport* eventReport, ICrossheadPos* crosshead,
                       rb::autoTraverse::IAutoTraverse* autoTraverse, bool remoteControlFitted);
    void onUpdateInputs() override;
    void onCycle() override;
    void onCommand() override;
    bool isStartedByFastTraverse() const { return m_startedByFastTraverse; }

private:
    void entered() override;
    void left() override;
    bool isRemoteActive() const;

    rb::IEventReport* m_pEventReport;
    ICrossheadPos* m_pCrosshead;
    rb::autoTraverse::IAutoTraverse* m_pAutoTraverse;
    bool m_remoteActiveAtEntry = false;
    bool m_remoteControlFitted;
    bool m_startedByFastTraverse = false;
    int m_feedValueAtEntry = 0;
};

// Every input stops here and nothing is logged.
class DStateJogEmergencyStop : public DrillingDeadEndState {
public:
    using DrillingDeadEndState::DrillingDeadEndState;
};

#endif
