// RBThrustLeverFSM: the manual feed pressure and feed flow set-points
// (percent, mirrored in DBI_THRUST_LEVER_FEED_PRES and _FLOW) from the
// four-way thrust lever. Up and down change the pressure, left and right
// the flow; the first step on entering a direction is one step, and once
// the lever has been held for 500 ms every cycle adds a fast step. With
// the second function active (option, enabled, DBI_RB_SECOND_FUNCTION_
// PRESSED and DBI_DRI_DRILL_FEED_CONTROL_ON) the same movements change the
// ordered weight on bit (+-1, repeat +-5 while reaming) and the ordered
// penetration rate (+-0.1, repeat +-0.2) of the present drilling mode,
// written only while the result is at least 0 and below the user maximum.
//
//     neutral, right, left, up, down: each position leads to its state at
//     once, from any state.
#ifndef MAINDRILLFSM_RBTHRUSTLEVERFSM_H
#define MAINDRILLFSM_RBTHRUSTLEVERFSM_H

#include <memory>

#include "Hw/ZelStopWatch.h"
#include "MainDrillFSM/DigitalLever.h"
#include "MainDrillFSM/ThrustLeverChangeSpeed.h"
#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelMachineState.h"

class IRBThrustLeverFSM {
public:
    virtual ~IRBThrustLeverFSM() = default;
    virtual void setForce(double force) = 0;
    virtual void reload() = 0;
    virtual bool isSecondFunctionActive() = 0;
    virtual void setPressure(double percent) = 0;
    virtual void setFlow(double percent) = 0;
    virtual double getPressure() const = 0;
    virtual double getFlow() const = 0;
    virtual void cycle(bool pressureLocked, bool flowLocked, bool feedRunning) = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;
};

class RBThrustLeverFSM;

class RBThrustLeverState : public ZelMachineState<RBThrustLeverFSM> {
public:
    using ZelMachineState::ZelMachineState;

    virtual void checkPosition(int position) { forward(&RBThrustLeverState::checkPosition, position); }
    virtual void repeat() { forward(&RBThrustLeverState::repeat); }
};

class RBThrustLeverFSM : public IRBThrustLeverFSM {
public:
    static constexpr int kRepeatDelayMs = 500;

    // A null change speed throws AssertNotNullFailure. The repeat watch runs
    // on the tick source (the OS tick when none).
    RBThrustLeverFSM(const IThrustLeverChangeSpeed* changeSpeed, bool useSecondFunction,
                     ZelStopWatch::TickSource ticks = nullptr);
    ~RBThrustLeverFSM() override;
    RBThrustLeverFSM(const RBThrustLeverFSM&) = delete;
    RBThrustLeverFSM& operator=(const RBThrustLeverFSM&) = delete;

    void setForce(double force) override { m_force = force; }
    void reload() override;
    bool isSecondFunctionActive() override;
    void setPressure(double percent) override;
    void setFlow(double percent) override;
    double getPressure() const override { return m_feedPressure; }
    double getFlow() const override { return m_feedFlow; }
    void cycle(bool pressureLocked, bool flowLocked, bool feedRunning) override;
    void enable() override;
    void disable() override { m_enabled = false; }

    enum StateIndex { kRight, kUp, kDown, kLeft, kRoot, kNeutral, kStateCount };
    RBThrustLeverState* state(StateIndex index) const { return m_states[index].get(); }
    ZelState* getCurrentState() const { return m_fsm.getCurrentState(); }

    // For the states.
    void changeState(StateIndex index) { m_fsm.changeState(m_states[index].get()); }
    void restartRepeatWatch() { m_repeatWatch.startWithTimeout(kRepeatDelayMs, true); }
    bool isRepeatDue() { return m_repeatWatch.isRunning() && m_repeatWatch.isExpired(); }
    // A normal pressure or flow step (sign +1 or -1), fast or not.
    void stepPressure(int sign, bool fast);
    void stepFlow(int sign, bool fast);
    // A second-function step of the ordered weight on bit or penetration
    // rate, repeated or not.
    void stepOrderedWob(int sign, bool repeated);
    void stepOrderedPenRate(int sign, bool repeated);

private:
    bool isPressureChangeAllowed();
    bool isFlowChangeAllowed();
    void addToOrdered(std::int32_t orderedItemId, std::int32_t maxItemId, double step);

    std::unique_ptr<RBThrustLeverState> m_states[kStateCount];
    ZelFsm m_fsm;
    const IThrustLeverChangeSpeed* m_pThrustLeverChangeSpeed;
    bool m_useSecondFunction;
    DigitalLever m_digitalLever;
    double m_feedPressure = 0.0;
    double m_feedFlow = 0.0;
    bool m_pressureLocked = false;
    bool m_flowLocked = false;
    bool m_feedRunning = false;
    double m_force = 0.0;
    bool m_enabled = false;
    ZelStopWatch m_repeatWatch;
};

#endif
