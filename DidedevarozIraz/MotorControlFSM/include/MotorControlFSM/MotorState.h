// The state base of the motor control machines: every stimulus travels down
// the active sub-states to the state that handles it. Machine is the
// motor's machine; its debug logger takes the states' entry traces.
#ifndef MOTORCONTROLFSM_MOTORSTATE_H
#define MOTORCONTROLFSM_MOTORSTATE_H

#include "ZelBasic/ZelMachineState.h"

template <class Machine>
class MotorState : public ZelMachineState<Machine> {
public:
    using ZelMachineState<Machine>::ZelMachineState;

    virtual void onCycle() { this->forward(&MotorState::onCycle); }
    virtual void onStart() { this->forward(&MotorState::onStart); }
    virtual void onStop() { this->forward(&MotorState::onStop); }
    virtual void onEmergencyStop() { this->forward(&MotorState::onEmergencyStop); }

protected:
    void trace(const char* stateName) { this->m_fsm.getDebugLogger()->print("%s::onEntry", stateName); }
};

// A state of a machine whose states all stand directly under its root
// (Machine::root()); the root itself has no parent.
template <class Machine>
class RootChildMotorState : public MotorState<Machine> {
public:
    using MotorState<Machine>::MotorState;
    void link() override
    {
        if (this != this->m_fsm.root()) {
            this->setParent(this->m_fsm.root());
        }
    }
};

#endif
