/*
 * Builds the state machine for manual drill feed control and supplies the checks that run in its
 * states. It begins in SDisabled, waits in SDFCPending until the drilling conditions are met, and
 * regulates in SDFCActiveDrilling; errors during active drilling lead to SError or its substate.
 * The states keep no data of their own here: hooks call the shared data object, which also posts
 * the events that drive the transitions. Events on SMain serve its substates as well.
 */
#include "DrillControl/ManualDrillFeedControlHandler.h"

#include "DrillControl/ManualDrillFeedControlData.h"
#include "DrillControl/ManualDrillFeedControlEvents.h"
#include "DrillControl/SharedEvent.h"
#include "FeedControlStates.h"
#include "ZelGeneral/fsm/InitialTransition.h"

namespace rb::drillControl::drillFeedControl {

namespace {

using MData = ManualDrillFeedControlData;
using MState = HookState<MData>;
template <class Ev>
using MTransition = HookTransition<Ev, MData>;

// Entering active drilling starts the regulation; the low bit force stop
// is allowed once again.
void enterActiveDrilling(MData& d)
{
    d.setLowBitForceStopLatched(false);
    if (d.isCollaringActive()) {
        d.startCollaringRegulation();
    } else {
        d.startBitForceRegulation();
    }
}

void startWhenReady(MData& d)
{
    // Runs on each EvExecuteManDFC while pending. Collaring replaces the bit force condition, but
    // the drill must still be locked towards the rock and a net force reset must have ended. The
    // start is posted as an event, so the change of state goes through the transition and its
    // hooks.
    if ((d.isBitForceStartReached() || d.isCollaringActive()) && d.isLockedDrillTowardsRock() &&
        !d.isNetForceResetRunning()) {
        d.post(sharedEvent<EvStartDFC>());
    }
}

// The low bit force stop, once per stay in active drilling.
void superviseBitForce(MData& d)
{
    // Collaring is exempt, as it may run with less bit force than the minimum.
    if (d.isBitForceSufficient() || d.isCollaringActive() || d.isLowBitForceStopLatched()) {
        return;
    }
    // Latched before the stop is requested, because the state can last for further cycles until
    // the feed is off. Without the latch, the report and the stop command would repeat in each of
    // them.
    d.setLowBitForceStopLatched(true);
    d.reportEvent(MData::kLowBitForceEvent);
    d.post(sharedEvent<EvDrillStopError>());
    d.requestStopFeed();
}

} // namespace

ManualDrillFeedControlHandler::ManualDrillFeedControlHandler() : Fsm("ManualDrillFeedControlHandler", 200) {}

// States are created first, since the transitions take pointers to their targets. data goes into
// every state and transition, so it must outlive the machine.
void ManualDrillFeedControlHandler::build(ManualDrillFeedControlData* data)
{
    auto* main = addElement(new MState("SMain", data, nullptr));
    auto* pending = addElement(new MState("SDFCPending", data, [](MData& d) { d.setSymbolStatus(0); }));
    // Stopping in the exit hook covers each way out, whether feed off, disabling or an error, so
    // the transitions need no stop of their own.
    auto* active = addElement(
        new MState("SDFCActiveDrilling", data, enterActiveDrilling, [](MData& d) { d.stopRegulation(); }));
    auto* disabled = addElement(new MState("SDisabled", data, [](MData& d) { d.setSymbolStatus(5); }));
    auto* error = addElement(new MState(
        "SError", data, [](MData& d) { d.setSymbolStatus(3); }, [](MData& d) { d.setSymbolStatus(0); }));
    // Besides the error symbol from its parent, this state asks for the feed to stop; the other
    // two errors lead to SError itself, which makes no such request.
    auto* lengthSensor = addElement(new MState("SErrorLengthSensor", data, [](MData& d) { d.requestStopFeed(); }));
    m_states[kMain] = main;
    m_states[kDFCPending] = pending;
    m_states[kDFCActiveDrilling] = active;
    m_states[kDisabled] = disabled;
    m_states[kError] = error;
    m_states[kErrorLengthSensor] = lengthSensor;

    main->addSubState(pending);
    main->addSubState(active);
    main->addSubState(disabled);
    main->addSubState(error);
    error->addSubState(lengthSensor);
    main->setInitialTransition(addElement(new zel::fsm::InitialTransition<MData>(disabled, data)));

    // The locked drill flag is kept on SMain so that it follows the drill in other states too. It
    // is then already right when SDFCPending checks it.
    main->addTransition(addElement(new MTransition<rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter>(
        "TLockedDrillTowardsRock", data, [](MData& d) { d.setLockedDrillTowardsRock(true); })));
    main->addTransition(addElement(new MTransition<rb::drillfsm::EvLockedDrillFeedOff>(
        "TLockedDrillFeedOff", data, [](MData& d) { d.setLockedDrillTowardsRock(false); })));

    // No action is given, so the cyclic event changes nothing while disabled.
    disabled->addTransition(addElement(new MTransition<EvExecuteManDFC>("TDisabled", data)));
    disabled->addTransition(addElement(transitionTo<EvEnableDFC>("pSDisabled -> pSDFCPending", pending, data)));

    pending->addTransition(addElement(new MTransition<EvExecuteManDFC>("TDFCPending", data, startWhenReady)));
    pending->addTransition(
        addElement(transitionTo<EvStartDFC>("pSDFCPending -> m_pSActiveStartDFC", active, data)));
    pending->addTransition(addElement(transitionTo<EvDisableDFC>("pSDFCPending -> pSDisabled", disabled, data)));

    // Back to pending and not to disabled: drilling can start again once the conditions are met,
    // without a new enable event.
    active->addTransition(addElement(transitionTo<rb::drillfsm::EvLockedDrillFeedOff>(
        "pSDFCActiveDrilling -> pSDFCPending", pending, data)));
    active->addTransition(
        addElement(transitionTo<EvDisableDFC>("pSDFCActiveDrilling -> pSDisabled", disabled, data)));
    active->addTransition(addElement(transitionTo<EvDrillLengthSensorError>(
        "pSDFCActiveDrilling -> pSErrorLengthSensor", lengthSensor, data)));
    active->addTransition(addElement(transitionTo<rb::drillfsm::EvBitForceControlError>(
        "pSDFCActiveDrilling -> m_pSErrorDrilling", error, data)));
    active->addTransition(addElement(transitionTo<rb::drillfsm::EvPenetrationRateControlError>(
        "pSDFCActiveDrilling -> m_pSErrorDrilling", error, data)));
    // These two change the symbol while the state stays active, so the regulation is not stopped
    // and started again.
    active->addTransition(addElement(new MTransition<EvDFCBitforceActive>(
        "TShowDFCBitForceSymbol", data, [](MData& d) { d.setSymbolStatus(1); })));
    active->addTransition(addElement(new MTransition<EvDFCPenetrationRateActive>(
        "TShowDFCPenRateSymbol", data, [](MData& d) { d.setSymbolStatus(2); })));
    active->addTransition(
        addElement(new MTransition<EvExecuteManDFC>("SDFCActiveDrilling", data, superviseBitForce)));

    // An error ends when the control is disabled or when drilling towards the rock is entered
    // anew. EvEnableDFC has no transition here, as it is used in SDisabled.
    error->addTransition(addElement(transitionTo<EvDisableDFC>("pSError -> pSDisabled", disabled, data)));
    error->addTransition(addElement(transitionTo<rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter>(
        "pSError -> pSDFCPending", pending, data)));

    // The tree must be complete before this point, as initialize() runs on the states and
    // transitions added above.
    setTopState(main);
    initialize();
}

} // namespace rb::drillControl::drillFeedControl
