// The state base of the motor control machines: every stimulus travels down
// the active sub-states to the state that handles it. Machine is the
// motor's machine; its debug logger takes the states' entry traces.
#ifndef MOTORCONTROLFSM_MOTORSTATE_H
#define MOTORCONTROLFSM_MOTORSTATE_H

#include "ZelBasic/ZelState.h"

template <class Machine>
class MotorState : public ZelState {
public:
    explicit MotorState(Machine& fsm) : m_fsm(fsm) {}
    void entry() override { onEntry(); }
    void exit() override { onExit(); }
    void setup() override { link(); }

    virtual void onEntry() {}
    virtual void onExit() {}
    virtual void link() {}
    virtual void onCycle() { forward(&MotorState::onCycle); }
    virtual void onStart() { forward(&MotorState::onStart); }
    virtual void onStop() { forward(&MotorState::onStop); }
    virtual void onEmergencyStop() { forward(&MotorState::onEmergencyStop); }

protected:
    void forward(void (MotorState::*operation)())
    {
        if (auto* child = static_cast<MotorState*>(getActiveChild())) {
            (child->*operation)();
        }
    }
    void trace(const char* stateName) { m_fsm.getDebugLogger()->print("%s::onEntry", stateName); }

    Machine& m_fsm;
};

#endif
