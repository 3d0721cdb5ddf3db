// DrillingState: a state of the main drill state machine. Every input of
// the machine enters at the root state and travels down the chain of
// active sub-states until a state handles it: the default of each input
// operation forwards it to the active sub-state, and a state that overrides
// one without forwarding stops it there.
//
// link (the state's setup) gives the state its parent and initial sub-state,
// by default its place in the machine's hierarchy of states; once all
// states are linked the machine checks that each remembers only one of its
// own sub-states. A state that picks its sub-state
// on entry does so through chooseSubState, which refuses any other state.
#ifndef MAINDRILLFSM_DRILLINGSTATE_H
#define MAINDRILLFSM_DRILLINGSTATE_H

#include "ZelBasic/ZelState.h"

class DrillOrder;
class ManAutDrillFSM;

class DrillingState : public ZelState {
public:
    explicit DrillingState(ManAutDrillFSM* drillFsm) : m_pDrillFSM(drillFsm) {}
    ~DrillingState() override = default;

    virtual void onEntry() = 0;
    virtual void onExit() = 0;
    virtual void link();
    virtual void onCycle();
    virtual void onCommand();
    virtual void onSubStateCommand();
    // keyState: 0 pressed, 1 released.
    virtual void onKey(int keyCode, int keyState);
    virtual void onUpdateInputs();
    virtual void onAllocated();
    virtual void onDeallocated();
    virtual void onForcedOutput();
    virtual void onDrillOrder(const DrillOrder& order);
    virtual void onEmergencyStop();

    void entry() override { onEntry(); }
    void exit() override { onExit(); }
    void setup() override;
    // False, as a failed check that clears the link, when the remembered
    // sub-state is not a child of this state.
    bool checkRememberedSubState();

    DrillingState* getActiveSubState() const { return static_cast<DrillingState*>(getActiveChild()); }

protected:
    // Makes child, which must be a sub-state of this one, the state entered
    // next below it; any other state is a failed check and changes nothing.
    bool chooseSubState(DrillingState* child);
    // "<name> enter" and "<name> exit", and the decision texts, to the
    // machine's debug logger.
    void logEnter(const char* name);
    void logExit(const char* name);
    void logLine(const char* text);
    // The decision text, then the change to target.
    void changeTo(const char* text, DrillingState* target);

    ManAutDrillFSM* m_pDrillFSM;
};

// A state that ends every input and logs nothing (the emergency stops).
class DrillingDeadEndState : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override {}
    void onExit() override {}
    void onCycle() override {}
    void onCommand() override {}
    void onSubStateCommand() override {}
    void onKey(int, int) override {}
    void onUpdateInputs() override {}
    void onAllocated() override {}
    void onDeallocated() override {}
    void onForcedOutput() override {}
    void onDrillOrder(const DrillOrder&) override {}
    void onEmergencyStop() override {}
};

#endif
