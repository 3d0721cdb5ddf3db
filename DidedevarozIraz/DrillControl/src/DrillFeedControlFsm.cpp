/*
 * Builds the hierarchical state machine that decides which valve, pressure or flow, and which
 * quantity, bit force or penetration rate, regulates the drill feed. The states hold no process
 * values: hooks, leaves and transitions all work on one shared DrillFeedControlFsmData, which
 * keeps the actuations and sends the events that change the state. A cyclic call to execute
 * dispatches three events, from supervision through valve choice to the regulation step. Commands
 * and queries are passed on to the same data object, so initialize has to run before they have an
 * effect.
 */
#include "DrillControl/DrillFeedControlFsm.h"

#include <string>

#include "DrillControl/DrillFeedControlEvents.h"
#include "DrillControl/SharedEvent.h"
#include "FeedControlStates.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/fsm/InitialTransition.h"

namespace rb::drillControl::drillFeedControl {

namespace {

using Data = DrillFeedControlFsmData;
using DfcState = zel::fsm::State<Data>;
using DfcHookState = HookState<Data>;
template <class Ev>
using DfcTransition = HookTransition<Ev, Data>;

// A leaf: the regulation of one quantity (bit force or penetration rate) on
// one valve (pressure or flow), its state index 1, 2 (pressure) or 4, 5
// (flow). Its controller starts from the valve's actuation and its activity
// is published. The rate on the pressure valve ends a last-actuation
// restart; the bit force on the flow valve clears its memory.
template <bool kBitForce, bool kPressureValve>
class SLeaf : public DfcState {
public:
    // The trace text is put together once here, so that entering the state only has to pass on a
    // finished string.
    SLeaf(const char* name, Data* data) : DfcState(name, data), m_entryText(std::string("DFC::") + name + " onEntry\n")
    {
    }
    // Runs on each change into this leaf, including a change from the other quantity on the same
    // valve. The controller takes over from the actuation the valve already has, so the output
    // continues from there and does not start from an unrelated value.
    void onEntry(const zel::events::Event&) override
    {
        Data& d = *getFsm();
        d.trace(m_entryText.c_str());
        // The index encodes valve and quantity: SPressureBitForce gives 1 + 0 = 1, SFlowPenRate
        // gives 4 + 1 = 5. The valve-leaving functions and applyPressureRegulation compare against
        // these literal numbers, so a change here has to be made there as well.
        d.setStateIndex((kPressureValve ? 1 : 4) + (kBitForce ? 0 : 1));
        auto actuation = [&d] { return kPressureValve ? d.pressureActuation() : d.flowActuation(); };
        if (kBitForce) {
            d.bitForceControl().startControl(actuation());
            if (!kPressureValve) {
                d.netforceRestart().clear();
            }
            d.publish(sharedEvent<EvDFCBitforceActive>());
        } else {
            if (kPressureValve && d.netforceRestart().isActive()) {
                d.netforceRestart().deactivate();
            }
            d.penetrationRateControl().startControl(actuation());
            d.publish(sharedEvent<EvDFCPenetrationRateActive>());
        }
    }

private:
    std::string m_entryText;
};

// Attached to SActiveControl, so it covers every regulating leaf and the flow ramp, but not SIdle.
// A failed sensor both stops the feed and tells the listeners why, since EvStop alone carries no
// reason.
void checkLengthSensor(Data& d)
{
    if (!d.isLengthSensorOk()) {
        d.send(sharedEvent<EvStop>());
        d.publish(sharedEvent<EvDrillLengthSensorError>());
    }
}

// From the pressure valve to the flow valve once the pressure is at its
// minimum.
void leavePressureValve(Data& d)
{
    // Both conditions must hold. With the pressure still above its minimum, the pressure valve has
    // room left to regulate and the machine stays where it is.
    if (!d.isPressureAtMinimum() || !d.isValveSwitchingAllowed()) {
        return;
    }
    // The decrease at start is asked first and so wins over the choice by state index. The ramp is
    // started before the event goes out, because SAboveDecFlowActuation only steps a ramp and does
    // not set one up itself.
    if (d.flowDecreaseAtStart()) {
        d.startAboveDecFlowRamp();
        d.send(sharedEvent<EvAboveDecFlow>());
    } else if (d.getStateIndex() == 2 || d.collaring().isActive()) {
        // The quantity is kept across the valve change, index 2 going to rate on the flow valve
        // and index 1 to bit force. Active collaring overrides this: from index 1 it also leads to
        // the rate.
        d.send(sharedEvent<EvFlowValvePenRate>());
    } else if (d.getStateIndex() == 1) {
        d.send(sharedEvent<EvFlowValveBitforce>());
    } else {
        // Reached only when the index is neither 1 nor 2 and no collaring is active, which means
        // that the index and the active state no longer agree.
        DebugInfo::reportAssert("DrillFeedControlStates", 181);
    }
}

// From the flow valve back to the pressure valve once the flow is above its
// follow limit.
void leaveFlowValve(Data& d)
{
    // The machine stays on the flow valve only while the flow is within its follow limit and
    // switching is allowed. If switching is no longer allowed, for example after a change of the
    // control type, it goes back to the pressure valve whatever the flow is.
    if (!d.isFlowAboveFollowLimit() && d.isValveSwitchingAllowed()) {
        return;
    }
    if (d.getStateIndex() == 5 || d.collaring().isActive()) {
        d.send(sharedEvent<EvPressureValvePenRate>());
    } else if (d.getStateIndex() == 4) {
        // Index 3, the ramp, matches none of these branches unless collaring is active. No event
        // is sent then, and the ramp can run to its end.
        d.send(sharedEvent<EvPressureValveBitforce>());
    } else if (d.getStateIndex() == 0) {
        DebugInfo::reportAssert("DrillFeedControlStates", 325);
    }
}

// The regulation step of a leaf: on the pressure valve the flow follows, on
// the flow valve the pressure is held.
template <bool kBitForce, bool kPressureValve>
class TLeaf : public zel::fsm::InternalTransition<EvExecute, 0, Data> {
public:
    TLeaf(const char* name, Data* data) : InternalTransition(name, data) {}
    // Handles EvExecute, the last event of a cycle. It first asks whether the other quantity has
    // to take over, and only otherwise calculates and applies a new actuation.
    void action(const EvExecute&) override
    {
        Data& d = *getFsm();
        // Each leaf asks for its counterpart's condition and sends the event for the same valve:
        // SPressureBitForce can send EvPressureValvePenRate, but no flow valve event. Changing the
        // valve is left to the Level2 transitions of the parent states.
        if (kBitForce ? d.isPenetrationRateRequired() : d.isBitForceRequired()) {
            if (kPressureValve) {
                d.send(kBitForce ? sharedEvent<EvPressureValvePenRate>() : sharedEvent<EvPressureValveBitforce>());
            } else {
                d.send(kBitForce ? sharedEvent<EvFlowValvePenRate>() : sharedEvent<EvFlowValveBitforce>());
            }
            // No step is calculated in the cycle of a change. The valves keep their actuations,
            // and the new leaf's controller starts from them.
            return;
        }
        // The controller returns the new actuation of the valve in use, not an increment. On the
        // pressure valve it also determines the flow, while on the flow valve the pressure
        // actuation stays untouched.
        const double step = kBitForce ? d.executeBitForceControl() : d.executePenetrationRateControl();
        if (kPressureValve) {
            d.applyPressureRegulation(step);
        } else {
            d.setFlowActuation(step);
        }
    }
};

} // namespace

// The machine is still without states after construction. They need the data object and are
// therefore created in initialize.
DrillFeedControlFsm::DrillFeedControlFsm() : Fsm("DrillFeedControlFsm", 200, nullptr, zel::thread::NoLock()) {}

// Creates all states first, then nests them, then adds the transitions, since a transition needs
// the pointer of its target state. The data object is stored by pointer and used by every hook, so
// it has to outlive the machine.
void DrillFeedControlFsm::initialize(DrillFeedControlFsmData* data)
{
    m_pData = data;
    auto* top = addElement(new DfcHookState(
        "STop", data, [](Data& d) { d.trace("DFC::STop onEntry\n"); },
        [](Data& d) { d.trace("DFC::STop onExit\n"); }));
    auto* idle = addElement(new DfcHookState(
        "SIdle", data,
        [](Data& d) {
            d.trace("DFC::SIdle onEntry\n");
            d.setStateIndex(0);
            d.trace("DFC::SIdle onEntry2\n");
        },
        [](Data& d) { d.trace("DFC::SIdle onExit\n"); }));
    // The active flag follows this state's entry and exit. The data's wrongPhase check relies on
    // it: start commands are accepted only while the flag is false, and enterCollaring,
    // activateLastActuationRestart and storeCollaringActuations only while it is true.
    auto* active = addElement(new DfcHookState(
        "SActiveControl", data,
        [](Data& d) {
            d.trace("DFC::SActiveControl onEntry\n");
            d.setActive(true);
        },
        [](Data& d) { d.setActive(false); }));
    // The parent's hook prepares both controllers for the valve, and the leaf's onEntry then
    // starts just the one it regulates with.
    auto* pressure = addElement(new DfcHookState("SPressureRegControl", data, [](Data& d) {
        d.trace("DFC::SPressureRegControl onEntry\n");
        d.enterPressureRegulation();
    }));
    auto* pressureBitForce = addElement(new SLeaf<true, true>("SPressureBitForce", data));
    auto* pressurePenRate = addElement(new SLeaf<false, true>("SPressurePenRate", data));
    // No controller is started in this state. The flow is moved by the ramp alone, and index 3
    // keeps the state apart from the four regulating leaves.
    auto* aboveDecFlow = addElement(new DfcHookState("SAboveDecFlowActuation", data, [](Data& d) {
        d.trace("DFC::SAboveDecFlowActuation onEntry\n");
        d.setStateIndex(3);
    }));
    auto* flow = addElement(new DfcHookState("SFlowRegControl", data, [](Data& d) {
        d.trace("DFC::SFlowRegControl onEntry\n");
        d.enterFlowRegulation();
    }));
    auto* flowBitForce = addElement(new SLeaf<true, false>("SFlowBitForce", data));
    auto* flowPenRate = addElement(new SLeaf<false, false>("SFlowPenRate", data));
    m_states[kTop] = top;
    m_states[kIdle] = idle;
    m_states[kActiveControl] = active;
    m_states[kPressureRegControl] = pressure;
    m_states[kPressureBitForce] = pressureBitForce;
    m_states[kPressurePenRate] = pressurePenRate;
    m_states[kAboveDecFlowActuation] = aboveDecFlow;
    m_states[kFlowRegControl] = flow;
    m_states[kFlowBitForce] = flowBitForce;
    m_states[kFlowPenRate] = flowPenRate;

    // The nesting decides which transitions apply where: one added to a parent also serves its
    // substates. EvStop and the length sensor check therefore need to be added only once, to
    // SActiveControl.
    top->addSubState(idle);
    top->addSubState(active);
    active->addSubState(pressure);
    pressure->addSubState(pressureBitForce);
    pressure->addSubState(pressurePenRate);
    active->addSubState(flow);
    flow->addSubState(flowBitForce);
    flow->addSubState(flowPenRate);
    // The ramp already acts on the flow valve and so belongs under SFlowRegControl. The way back
    // to the pressure valve is thereby open during the ramp too.
    flow->addSubState(aboveDecFlow);
    top->setInitialTransition(addElement(new zel::fsm::InitialTransition<Data>(idle, data)));

    // Idle is left by one of four events, which the data's start and restart methods choose.
    // EvStop has no transition here, so a stop in idle leaves the state as it is.
    idle->addTransition(addElement(transitionTo<EvPressureValveBitforce>(
        "m_pSIdle -> m_pSPressureBitForce, EvPressureValveBitforce", pressureBitForce, data)));
    idle->addTransition(addElement(transitionTo<EvPressureValvePenRate>(
        "m_pSIdle -> m_pSPressurePenRate, EvPressureValvePenRate", pressurePenRate, data)));
    idle->addTransition(addElement(
        transitionTo<EvFlowValveBitforce>("m_pSIdle -> m_pSFlowBitForce, EvFlowValveBitforce", flowBitForce, data)));
    idle->addTransition(addElement(
        transitionTo<EvFlowValvePenRate>("m_pSIdle -> m_pSFlowPenRate, EvFlowValvePenRate", flowPenRate, data)));

    // The three execute events are handled at three depths: Level3 by SActiveControl, Level2 by
    // the valve states and EvExecute by the leaves and the ramp. A handler added at another depth
    // changes the order of work within a cycle.
    active->addTransition(addElement(new DfcTransition<EvExecute_Level3>("TActiveControl", data, checkLengthSensor)));
    active->addTransition(addElement(transitionTo<EvStop>("active control -> idle", idle, data)));

    pressure->addTransition(
        addElement(new DfcTransition<EvExecute_Level2>("TPressureRegControl", data, leavePressureValve)));
    pressure->addTransition(addElement(transitionTo<EvFlowValveBitforce>(
        "m_pSPressureRegControl -> m_pSFlowBitForce, EvFlowValveBitforce", flowBitForce, data)));
    pressure->addTransition(addElement(transitionTo<EvFlowValvePenRate>(
        "m_pSPressureRegControl -> m_pSFlowPenRate, EvFlowValvePenRate", flowPenRate, data)));
    pressure->addTransition(addElement(transitionTo<EvAboveDecFlow>(
        "pressure control -> above dec flow control, EvAboveDecFlow", aboveDecFlow, data)));

    // The leaf's own external transition changes only the quantity. Events for the flow valve are
    // handled by the parent, SPressureRegControl.
    pressureBitForce->addTransition(addElement(new TLeaf<true, true>("TPressureBitForce", data)));
    pressureBitForce->addTransition(addElement(transitionTo<EvPressureValvePenRate>(
        "m_pSPressureBitForce -> m_pSPressurePenRate, EvPressureValvePenRate", pressurePenRate, data)));

    pressurePenRate->addTransition(addElement(new TLeaf<false, true>("TPressurePenRate", data)));
    pressurePenRate->addTransition(addElement(transitionTo<EvPressureValveBitforce>(
        "m_pSPressurePenRate -> m_pSPressureBitForce, EvPressureValveBitforce", pressureBitForce, data)));

    flow->addTransition(addElement(new DfcTransition<EvExecute_Level2>("TFlowRegControl", data, leaveFlowValve)));
    flow->addTransition(addElement(transitionTo<EvPressureValveBitforce>(
        "m_pSFlowRegControl -> m_pSPressureBitForce, EvPressureValveBitforce", pressureBitForce, data)));
    flow->addTransition(addElement(transitionTo<EvPressureValvePenRate>(
        "m_pSFlowRegControl -> m_pSPressurePenRate, EvPressureValvePenRate", pressurePenRate, data)));

    // stepAboveDecFlowRamp returns true once the target is applied and both controllers are set to
    // the final flow. Only then may SFlowBitForce start, as its controller begins from that flow.
    aboveDecFlow->addTransition(
        addElement(new DfcTransition<EvExecute>("TAboveDecFlowActuation", data, [](Data& d) {
            if (d.stepAboveDecFlowRamp()) {
                d.send(sharedEvent<EvFlowValveBitforce>());
            }
        })));
    aboveDecFlow->addTransition(
        addElement(transitionTo<EvFlowValveBitforce>("above dec flow -> flow bitforce", flowBitForce, data)));

    flowBitForce->addTransition(addElement(new TLeaf<true, false>("TFlowBitForce", data)));
    flowBitForce->addTransition(addElement(transitionTo<EvFlowValvePenRate>(
        "m_pSFlowBitForce -> m_pSFlowPenRate, EvFlowValvePenRate", flowPenRate, data)));

    flowPenRate->addTransition(addElement(new TLeaf<false, false>("TFlowPenRate", data)));
    flowPenRate->addTransition(addElement(transitionTo<EvFlowValveBitforce>(
        "m_pSFlowPenRate -> m_pSFlowBitForce, EvFlowValveBitforce", flowBitForce, data)));

    // The base class is initialized last, when the top state, its initial transition to SIdle and
    // the whole tree are in place.
    setTopState(top);
    Fsm::initialize();
}

// One control cycle. The order matters: the length sensor is checked first, then the valve is
// chosen, and the regulation step comes last. Before initialize there is no state to dispatch to,
// so the call does nothing.
void DrillFeedControlFsm::execute()
{
    if (m_pData == nullptr) {
        return;
    }
    dispatch(sharedEvent<EvExecute_Level3>());
    dispatch(sharedEvent<EvExecute_Level2>());
    dispatch(sharedEvent<EvExecute>());
}

// A command given before initialize is dropped without a report.
#define RB_DFC_FORWARD(call)                                                                                   \
    if (m_pData != nullptr) {                                                                                  \
        m_pData->call;                                                                                         \
    }
#define RB_DFC_QUERY(call, none) return m_pData != nullptr ? m_pData->call : none;

void DrillFeedControlFsm::startBitForceControl(double p, double f) { RB_DFC_FORWARD(startBitForceControl(p, f)) }
void DrillFeedControlFsm::restartBitForceControl(double p, double f) { RB_DFC_FORWARD(restartBitForceControl(p, f)) }
void DrillFeedControlFsm::activateLastActuationRestart() { RB_DFC_FORWARD(activateLastActuationRestart()) }
bool DrillFeedControlFsm::hasLastActuation() { RB_DFC_QUERY(hasLastActuation(), false) }
void DrillFeedControlFsm::startCollaringControl(double p, double f) { RB_DFC_FORWARD(startCollaringControl(p, f)) }
void DrillFeedControlFsm::enterCollaring(double p) { RB_DFC_FORWARD(enterCollaring(p)) }
void DrillFeedControlFsm::restartCollaringControl() { RB_DFC_FORWARD(restartCollaringControl()) }
bool DrillFeedControlFsm::hasCollaringRestartValues() { RB_DFC_QUERY(hasCollaringRestartValues(), false) }
void DrillFeedControlFsm::startSecondCollaringControl(double p, double f)
{
    RB_DFC_FORWARD(startSecondCollaringControl(p, f))
}
void DrillFeedControlFsm::restartSecondCollaringControl() { RB_DFC_FORWARD(restartSecondCollaringControl()) }
bool DrillFeedControlFsm::hasSecondCollaringRestartValues() { RB_DFC_QUERY(hasSecondCollaringRestartValues(), false) }
void DrillFeedControlFsm::storeCollaringActuations() { RB_DFC_FORWARD(storeCollaringActuations()) }
void DrillFeedControlFsm::stop() { RB_DFC_FORWARD(stop()) }
void DrillFeedControlFsm::setOrderedBitForce(double force) { RB_DFC_FORWARD(setOrderedBitForce(force)) }
void DrillFeedControlFsm::setOrderedPenetrationRate(double rate) { RB_DFC_FORWARD(setOrderedPenetrationRate(rate)) }
void DrillFeedControlFsm::setFlowFollowOffset(double percent) { RB_DFC_FORWARD(setFlowFollowOffset(percent)) }
void DrillFeedControlFsm::setControlType(int type) { RB_DFC_FORWARD(setControlType(type)) }
void DrillFeedControlFsm::setUseFlowDecreaseAtStart(bool on) { RB_DFC_FORWARD(setUseFlowDecreaseAtStart(on)) }
bool DrillFeedControlFsm::isActive() { RB_DFC_QUERY(isActive(), false) }
double DrillFeedControlFsm::getPressureActuation() { RB_DFC_QUERY(getPressureActuation(), 0.0) }
double DrillFeedControlFsm::getFlowActuation() { RB_DFC_QUERY(getFlowActuation(), 0.0) }
void DrillFeedControlFsm::clearStoredActuations() { RB_DFC_FORWARD(clearStoredActuations()) }
void DrillFeedControlFsm::setDeveloperLogOn(bool on) { RB_DFC_FORWARD(setDeveloperLogOn(on)) }

#undef RB_DFC_FORWARD
#undef RB_DFC_QUERY

} // namespace rb::drillControl::drillFeedControl
