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

// The emergency state of a motor whose stop waits for the diagnostics: on
// entry the start key's LED goes off; once the diagnostics' flag is clear
// the motor stops with its status reported off, once a stay. Base is the
// machine's state base; name the state's name in its entry trace.
template <class Base>
class FlagClearedEmergencyState : public Base {
public:
    template <class Machine>
    FlagClearedEmergencyState(Machine& fsm, const char* name) : Base(fsm), m_name(name)
    {
    }
    void onEntry() override
    {
        this->trace(m_name);
        this->m_fsm.keyLed().ledOff(this->m_fsm.startKey());
    }
    void onExit() override { m_done = false; }
    void onCycle() override
    {
        if (!this->m_fsm.diagnostics().getFlag() && !m_done) {
            this->m_fsm.reportStatus(false);
            this->m_fsm.stopMotor();
            m_done = true;
        }
    }

private:
    const char* m_name;
    bool m_done = false;
};

#endif
