// The warning beacon state machine: a horn of fixed length at the start of
// each request and a beacon for as long as any request lasts, driven once
// per sync cycle (cycle) after the motor machines.
//
//     Off      entry: horn off, beacon off      -> On when requested
//     On       entry: horn on, beacon on, horn watch from 0 with the horn
//              time; exit: watch stopped        -> Off when not requested,
//                                               -> HornOff when the horn
//                                                  time has passed (more
//                                                  than the time-out)
//     HornOff  entry: horn request dropped, horn off
//                                               -> Off when not requested,
//                                               -> On on a new request
//
// A request while the horn sounds does not lengthen it. The requests and
// the actions are borrowed; the horn watch runs on the given tick source
// (the OS tick when none is given).
#ifndef MOTORCONTROLFSM_WARNINGBEACONMACHINE_H
#define MOTORCONTROLFSM_WARNINGBEACONMACHINE_H

#include "Hw/ZelStopWatch.h"
#include "MotorControlFSM/IWarningBeaconActions.h"
#include "PeripheralDevices/IWarningBeaconRequests.h"
#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelState.h"

class WarningBeaconMachine;

class WarningBeaconState : public ZelState {
public:
    WarningBeaconState(IWarningBeaconActions* actions, WarningBeaconMachine* owner)
        : m_pActions(actions), m_pOwner(owner)
    {
    }
    // The cyclic step; the default forwards to the active sub-state.
    virtual void onCycle();

protected:
    IWarningBeaconActions* m_pActions;
    WarningBeaconMachine* m_pOwner;
};

class WarningBeaconRootState : public WarningBeaconState {
public:
    using WarningBeaconState::WarningBeaconState;
    void setup() override;
};

class WarningBeaconOffState : public WarningBeaconState {
public:
    using WarningBeaconState::WarningBeaconState;
    void setup() override;
    void entry() override;
    void onCycle() override;
};

class WarningBeaconOnState : public WarningBeaconState {
public:
    WarningBeaconOnState(IWarningBeaconActions* actions, WarningBeaconMachine* owner, ZelStopWatch::TickSource ticks);
    void setup() override;
    void entry() override;
    void exit() override;
    void onCycle() override;

private:
    ZelStopWatch m_hornWatch;
};

class WarningBeaconHornOffState : public WarningBeaconState {
public:
    using WarningBeaconState::WarningBeaconState;
    void setup() override;
    void entry() override;
    void onCycle() override;
};

class WarningBeaconMachine {
public:
    WarningBeaconMachine(IWarningBeaconRequests* requests, IWarningBeaconActions* actions,
                         ZelStopWatch::TickSource ticks = nullptr);
    WarningBeaconMachine(const WarningBeaconMachine&) = delete;
    WarningBeaconMachine& operator=(const WarningBeaconMachine&) = delete;

    void cycle() { m_root.onCycle(); }

    ZelState* getCurrentState() const { return m_fsm.getCurrentState(); }
    IWarningBeaconRequests& requests() { return *m_pRequests; }
    void changeState(ZelState* target) { m_fsm.changeState(target); }

    WarningBeaconRootState* root() { return &m_root; }
    WarningBeaconOffState* off() { return &m_off; }
    WarningBeaconOnState* on() { return &m_on; }
    WarningBeaconHornOffState* hornOff() { return &m_hornOff; }

private:
    IWarningBeaconRequests* m_pRequests;
    ZelFsm m_fsm;
    WarningBeaconRootState m_root;
    WarningBeaconOffState m_off;
    WarningBeaconOnState m_on;
    WarningBeaconHornOffState m_hornOff;
};

#endif
