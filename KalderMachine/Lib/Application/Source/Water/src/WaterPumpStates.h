// The states and actions of the water pump machine (WaterPumpFsm.h).
#ifndef WATER_SRC_WATERPUMPSTATES_H
#define WATER_SRC_WATERPUMPSTATES_H

#include "Water/WaterPumpFsmData.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace kalder::water {

// A state that writes its number on entry; a state with nothing of its own
// is one of these as it is.
class WaterPumpState : public zel::fsm::State<WaterPumpFsmData> {
public:
    // The number is what the state id datapoint shows while this is the innermost state.
    // WaterPumpFsm uses 0 to 9, each for one state.
    WaterPumpState(const char* name, WaterPumpFsmData* data, std::int32_t number)
        : State(ZelString(name), data), m_number(number)
    {
    }

protected:
    // Writes the number and then calls entered(). Subclasses override entered() instead of this
    // method, so the number is written for them too.
    void onEntry(const zel::events::Event& event) override;
    virtual void entered(const zel::events::Event&) {}

private:
    std::int32_t m_number;
};

// The parent of idle, start and running. Its number 2 is overwritten by that of the substate
// entered with it, so with the pump enabled and idle the datapoint reads 3.
class SWaterPumpButtonEnabled : public WaterPumpState {
public:
    explicit SWaterPumpButtonEnabled(WaterPumpFsmData* data) : WaterPumpState("SWaterPumpButtonEnabled", data, 2) {}

protected:
    void entered(const zel::events::Event& event) override;
    void onExit(const zel::events::Event& event) override;
};

// The pump is enabled by its key but off, waiting for a demand for water.
class SWaterPumpEnabledIdle : public WaterPumpState {
public:
    explicit SWaterPumpEnabledIdle(WaterPumpFsmData* data) : WaterPumpState("SWaterPumpEnabledIdle", data, 3) {}

protected:
    void entered(const zel::events::Event& event) override;
};

// The pump runs but its pressure is not yet confirmed. Entry starts the low-pressure timer and
// exit cancels it, so the timer does not outlive the state.
class SWaterPumpStart : public WaterPumpState {
public:
    explicit SWaterPumpStart(WaterPumpFsmData* data) : WaterPumpState("SWaterPumpStart", data, 4) {}

protected:
    void entered(const zel::events::Event& event) override;
    void onExit(const zel::events::Event& event) override;
};

// Needs no entry work: it is reached only by leaving ButtonEnabled, whose exit has already
// switched the pump off.
class SWaterPumpAborted : public WaterPumpState {
public:
    explicit SWaterPumpAborted(WaterPumpFsmData* data) : WaterPumpState("SWaterPumpAborted", data, 8) {}

protected:
    void onExit(const zel::events::Event& event) override;
};

// A sibling of the normal mode, so the actions attached there do not run while the stop lasts.
class SWaterPumpEmergencyStop : public WaterPumpState {
public:
    // The state's name is "SEmergencyStop", without the WaterPump part of the class name; a lookup
    // by name has to use this form.
    explicit SWaterPumpEmergencyStop(WaterPumpFsmData* data) : WaterPumpState("SEmergencyStop", data, 9) {}

protected:
    void entered(const zel::events::Event& event) override;
};

// The cyclic actions, one per state that has one.
template <class Ev>
class WaterPumpAction : public zel::fsm::InternalTransition<Ev, 0, WaterPumpFsmData> {
public:
    WaterPumpAction(const char* name, WaterPumpFsmData* data)
        : zel::fsm::InternalTransition<Ev, 0, WaterPumpFsmData>(ZelString(name), data)
    {
    }

protected:
    // getFsm() returns the data object here, not the machine. The this-> is required because the
    // base class depends on Ev, and an unqualified name would not be looked up in it.
    WaterPumpFsmData& data() const { return *this->getFsm(); }
};

class SWaterPumpNormalModeAction : public WaterPumpAction<EvExecuteLevel_3> {
public:
    explicit SWaterPumpNormalModeAction(WaterPumpFsmData* data) : WaterPumpAction("SWaterPumpNormalModeAction", data) {}
};

// Attached to the waiting state and lets the machine go on to stopped as soon as usage is OK.
class SSWaterPumpUsageOkAction : public WaterPumpAction<EvExecute> {
public:
    explicit SSWaterPumpUsageOkAction(WaterPumpFsmData* data) : WaterPumpAction("SSWaterPumpUsageOkAction", data) {}

protected:
    void action(const EvExecute& event) override;
};

// Uses EvExecuteLevel_2, while the actions of the substates use EvExecute, so parent and substate
// each have an event of their own in a cycle.
class SWaterPumpButtonEnabledAction : public WaterPumpAction<EvExecuteLevel_2> {
public:
    explicit SWaterPumpButtonEnabledAction(WaterPumpFsmData* data)
        : WaterPumpAction("SWaterPumpButtonEnabledAction", data)
    {
    }

protected:
    void action(const EvExecuteLevel_2& event) override;
};

class SWaterPumpEnabledIdleAction : public WaterPumpAction<EvExecute> {
public:
    explicit SWaterPumpEnabledIdleAction(WaterPumpFsmData* data) : WaterPumpAction("SWaterPumpEnabledIdleAction", data)
    {
    }

protected:
    void action(const EvExecute& event) override;
};

class SWaterPumpStartAction : public WaterPumpAction<EvExecute> {
public:
    explicit SWaterPumpStartAction(WaterPumpFsmData* data) : WaterPumpAction("SWaterPumpStartAction", data) {}

protected:
    void action(const EvExecute& event) override;
};

// Watches the pressure after the pump, which must stay above the minimum once it has been reached,
// and the demand for water.
class SWaterPumpRunningOkAction : public WaterPumpAction<EvExecute> {
public:
    explicit SWaterPumpRunningOkAction(WaterPumpFsmData* data) : WaterPumpAction("SWaterPumpRunningOkAction", data) {}

protected:
    void action(const EvExecute& event) override;
};

// Sits on ButtonDisabled, so the key works the same after a stop and after an abort. In
// ButtonEnabled the same event leads to stopped, which makes the key a toggle.
class SWaterPumpButtonDisabled_EvWaterpumpOnOffPressed_Action : public WaterPumpAction<EvWaterpumpOnOffPressed> {
public:
    explicit SWaterPumpButtonDisabled_EvWaterpumpOnOffPressed_Action(WaterPumpFsmData* data)
        : WaterPumpAction("SWaterPumpButtonDisabled_EvWaterpumpOnOffPressed_Action", data)
    {
    }

protected:
    void action(const EvWaterpumpOnOffPressed& event) override;
};

} // namespace kalder::water

#endif
