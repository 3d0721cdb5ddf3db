/*
 * Carries out the entry and exit steps of the stinger manager states on the four stinger groups.
 * NumberedStingerState::onEntry sets the state's number and then calls its entered hook; the exit
 * hooks stop or withdraw what should not outlast the state. Pressures, outputs, valves, reports
 * and selections all go through the one IPwmStingerManagerFsmData object the states share. No move
 * is started here: the hooks prepare pressure and contact, and a few set flags or input snapshots
 * in the state's own action. A value can reach a later state through the group handlers, as the
 * stored pressure does.
 */
#include "PwmStingerManagerFsmStates.h"

#include "MainDrillFSM/DrillFsmEvents.h"
#include "PwmStingerManagerFsmActions.h"
#include "StingerFsmSupport.h"
#include "ZelBasic/DebugInfo.h"

namespace kalder::stinger {

using namespace fsmsupport;

namespace {

constexpr const char* kStingerStatesSource = "PwmStingerManagerFsmStates";

// The state's own cyclic action, the first internal transition; any other
// is a failed check on the state's line, and the caller skips the step that
// needs it.
template <class Action>
Action* ownStingerAction(zel::fsm::IState& state, std::int32_t reportLine)
{
    // The count is tested first, since index 0 exists only if there is at least one internal
    // transition. A missing transition and one of another type both end as nullptr.
    Action* action = state.getInternalTransitionCount() == 0
                         ? nullptr
                         : dynamic_cast<Action*>(state.getInternalTransition(0));
    if (action == nullptr) {
        DebugInfo::reportAssert(kStingerStatesSource, reportLine);
    }
    return action;
}

void stopBaseStingers(IPwmStingerManagerFsmData& data)
{
    stop(data.getBaseActiveGroup());
    stop(data.getBasePassiveGroup());
}

void stopTopStingers(IPwmStingerManagerFsmData& data)
{
    stop(data.getTopActiveGroup());
    stop(data.getTopPassiveGroup());
}

void stopActiveStingers(IPwmStingerManagerFsmData& data)
{
    stop(data.getBaseActiveGroup());
    stop(data.getTopActiveGroup());
}

// Leaving a pressurized level: the valve closed, the LED off, the pressure
// supervision back at its start and its warnings cleared.
void leavePressurizedLevel(IPwmStingerManagerFsmData& data, IStingerGroupHandler* level)
{
    level->setAutoPress(false);
    data.setAutoStingerLed(false);
    // Both active groups are reset, not only the level's own, whichever level is being left.
    data.getTopActiveGroup()->resetPressureSupervision();
    data.getBaseActiveGroup()->resetPressureSupervision();
    report(data, kActiveAutoLowPressureWarning, false);
    report(data, kLockedLowPressureWarning, false);
    report(data, kHighPressureWarning, false);
}

// The ramp to the active pressure with the valve open; the selections are
// frozen.
void startPressureRamp(IPwmStingerManagerFsmData& data, IStingerGroupHandler* level)
{
    // Requested before the valve opens, so the new pressure request is already in place when it
    // does.
    level->requestOutputPressure(5, level);
    level->setAutoPress(true);
    setSelectionsChangeable(data, false);
}

void leaveValveOpen(IPwmStingerManagerFsmData& data, IStingerGroupHandler* level)
{
    // Published before the valve closes, whatever transition causes the exit, so drilling is told
    // to stop while the pressure is still being applied.
    data.publishEvent(rb::drillfsm::EvStopDrillingWithEmergencyRampDown::prototype());
    level->setAutoPress(false);
    report(data, kAutoStinger, false);
    data.superviseInclinometers(false);
}

void enterValveClosed(IPwmStingerManagerFsmData& data, IStingerGroupHandler* level)
{
    level->setAutoPress(false);
    setSelectionsChangeable(data, true);
}

void leaveValveClosed(IPwmStingerManagerFsmData& data)
{
    setSelectionsChangeable(data, false);
    data.superviseInclinometers(false);
}

// A level whose stingers move out while the top is pressurized: its own
// stored pressure requested, its contact looked for anew.
void startAtStoredPressure(IStingerGroupHandler* level)
{
    level->requestOutputPressure(level->getStoredPressure());
    level->resetContact();
}

} // namespace

void NumberedStingerState::onEntry(const zel::events::Event&)
{
    data().setStateId(m_number);
    entered();
}

void SNormalMode::entered()
{
    stopAll(data());
    resetContactAll(data());
}

void SStingerUsageConditionsOk::entered()
{
    IPwmStingerManagerFsmData& d = data();
    setSelectionsChangeable(d, true);
    d.setAutoStingerLed(false);
    resetContactAll(d);
    d.getBaseActiveGroup()->requestOutputPressure(0.0);
    d.getTopActiveGroup()->requestOutputPressure(0.0);
    clearAbortReports(d);
    // Runs after the selections were made changeable above; StingerActiveConfiguration accepts a
    // change only in that condition.
    if (m_firstEntry) {
        m_firstEntry = false;
        d.applyActiveSelection();
    }
}

void SStingerStart::entered()
{
    setSelectionsChangeable(data(), true);
    data().getTopActiveGroup()->resetContact();
}

void SStingerStart::onExit(const zel::events::Event&)
{
    // Writes 6 again over any id set since entry, so the datapoint shows 6 until the next numbered
    // state is entered.
    data().setStateId(number());
}

void SBaseOutDown::entered()
{
    data().getBaseActiveGroup()->requestOutputPressure(1);
    // The action belongs to the state and outlives a single stay in it, so a flag left by the
    // previous move has to be cleared here. If the lookup fails, the entry still completes with
    // the pressure requested.
    if (SBaseOutDownAction* action = ownStingerAction<SBaseOutDownAction>(*this, 209)) {
        action->m_rockContactLostArmed = false;
    }
}

void SBaseOutDown::onExit(const zel::events::Event&)
{
    stopBaseStingers(data());
}

void SBaseInUp::entered()
{
    data().getBaseActiveGroup()->requestOutputPressure(2);
    // Withdrawn only when it was reported, so an ordinary entry sends no report.
    if (data().isRockContactLostReported()) {
        report(data(), kRockContactLost, false);
    }
}

void SBaseInUp::onExit(const zel::events::Event&)
{
    stopBaseStingers(data());
}

void STopOutUp::entered()
{
    data().getTopActiveGroup()->requestOutputPressure(1);
}

void STopOutUp::onExit(const zel::events::Event&)
{
    stopTopStingers(data());
    // The base passive group is stopped too, although the entry requests pressure for the top
    // active group only.
    stop(data().getBasePassiveGroup());
}

void STopInDown::entered()
{
    data().getTopActiveGroup()->requestOutputPressure(2);
}

void STopInDown::onExit(const zel::events::Event&)
{
    stopTopStingers(data());
}

void SAbort::entered()
{
    IPwmStingerManagerFsmData& d = data();
    d.getTopActiveGroup()->requestOutputPressure(0);
    d.putStopDrillCommand();
    stopAll(d);
    resetContactAll(d);
}

void SAbort::onExit(const zel::events::Event&)
{
    data().setStateId(number());
    clearAbortReports(data());
    // Both flags are cleared on leaving, so the next abort starts again with neither lever seen
    // neutral.
    if (SAbortAction* action = ownStingerAction<SAbortAction>(*this, 601)) {
        action->m_baseLeverNeutralSeen = false;
        action->m_topLeverNeutralSeen = false;
    }
}

void SMovePassiveStingers::entered()
{
    const StingerInputState top = data().getTopInput();
    const StingerInputState base = data().getBaseInput();
    // The action gets the lever inputs as they were on entry, to compare later ones with. Without
    // an action of the expected type the two samples are dropped.
    if (SMovePassiveStingersAction* action = ownStingerAction<SMovePassiveStingersAction>(*this, 1385)) {
        action->m_topInputAtEntry = top;
        action->m_baseInputAtEntry = base;
    }
}

void SMovePassiveStingers::onExit(const zel::events::Event&)
{
    stop(data().getTopPassiveGroup());
    stop(data().getBasePassiveGroup());
}

void SDisabledInterlockMode::entered()
{
    IPwmStingerManagerFsmData& d = data();
    report(d, kStingerEmergencyMode, true);
    d.forceAllStingersActive(true);
    setSelectionsChangeable(d, true);
    resetContactAll(d);
    clearAbortReports(d);
}

void SDisabledInterlockMode::onExit(const zel::events::Event&)
{
    IPwmStingerManagerFsmData& d = data();
    report(d, kStingerEmergencyMode, false);
    stopActiveStingers(d);
    // The forced stingers are released while the selections are still changeable;
    // StingerActiveConfiguration refuses a changed enable datapoint once it is frozen.
    d.forceAllStingersActive(false);
    setSelectionsChangeable(d, false);
}

void DisabledInterlockMoveState::entered()
{
    level()->requestOutputPressure(m_pressureKind);
}

void DisabledInterlockMoveState::onExit(const zel::events::Event&)
{
    stopActiveStingers(data());
}

void SEmergencyStop::entered()
{
    stopAll(data());
    data().getBaseActiveGroup()->requestOutputPressure(0);
}

void STopPressurizedStart::onExit(const zel::events::Event&)
{
    stopTopStingers(data());
}

void STopPressurizedMoveStingers::entered()
{
    IPwmStingerManagerFsmData& d = data();
    d.setAutoButtonEnabled(false);
    IStingerGroupHandler* top = d.getTopActiveGroup();
    IStingerGroupHandler* base = d.getBaseActiveGroup();
    if (d.isSecondFunctionPressed()) {
        // Each group makes its own request of kind 7, and the factor scales only the stored value,
        // not the request. If a request returns 100 and the factor is 0.5, 50 is stored.
        const double factor = d.getDrillPressureKeyFactor();
        top->setStoredPressure(top->requestOutputPressure(7, top) * factor);
        base->setStoredPressure(base->requestOutputPressure(7, base) * factor);
    } else {
        // One group alone is asked, and both store the value it returns, so the top and base moves
        // that follow start at the same pressure.
        IStingerGroupHandler* level = d.isDownreamingActive() ? base : top;
        const double pressure = level->requestOutputPressure(4);
        top->setStoredPressure(pressure);
        base->setStoredPressure(pressure);
    }
}

void STopPressurizedMoveStingers::onExit(const zel::events::Event&)
{
    data().setAutoButtonEnabled(true);
    data().superviseInclinometers(false);
    stopBaseStingers(data());
}

void STopPressurizedTopOutUp::entered()
{
    // Relies on the pressure stored on entry to STopPressurizedMoveStingers, so that state has to
    // come first for the value to be current.
    startAtStoredPressure(data().getTopActiveGroup());
}

void STopPressurizedTopOutUp::onExit(const zel::events::Event&)
{
    stop(data().getTopActiveGroup());
}

void SingleStingerState::entered()
{
    level()->resetContact();
}

void SingleStingerState::onExit(const zel::events::Event&)
{
    if (m_top) {
        stop(data().getTopActiveGroup());
    } else {
        stopBaseStingers(data());
    }
}

void ActivePressurizedState::onExit(const zel::events::Event&)
{
    leavePressurizedLevel(data(), level());
}

void RampUpPressureState::entered()
{
    startPressureRamp(data(), level());
}

void RampUpPressureState::onExit(const zel::events::Event&)
{
    // Only the inclinometer supervision ends here. The valve stays open and the selections stay
    // frozen, so the next state can carry the ramp on.
    data().superviseInclinometers(false);
}

void ValveOpenAutoState::entered()
{
    // The ramp is requested again even after RampUpPressureState, so this state does not depend on
    // how it was reached.
    startPressureRamp(data(), level());
    report(data(), kAutoStinger, true);
}

void ValveOpenAutoState::onExit(const zel::events::Event&)
{
    leaveValveOpen(data(), level());
}

void ValveClosedState::entered()
{
    enterValveClosed(data(), level());
}

void ValveClosedState::onExit(const zel::events::Event&)
{
    leaveValveClosed(data());
}

void STopPressurizedBaseOutDown::entered()
{
    startAtStoredPressure(data().getBaseActiveGroup());
}

void STopPressurizedBaseOutDown::onExit(const zel::events::Event&)
{
    stopBaseStingers(data());
}

void SBasePressurizedStart::onExit(const zel::events::Event&)
{
    // Stops the top active group only, whereas STopPressurizedStart stops the top passive group as
    // well.
    stop(data().getTopActiveGroup());
}

} // namespace kalder::stinger
