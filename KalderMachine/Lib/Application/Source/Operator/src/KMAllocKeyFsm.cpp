/*
 * Builds the operating-mode state machine. The top state holds a deallocated and an allocated
 * state, and the allocated one holds idle, setup, drilling and diesel drilling. Mode changes start
 * from the EvTrig events, which KMAllocKeyData and the tick actions dispatch, and from motor
 * events that start or stop a system. The data object takes the machine in its constructor, so the
 * machine must exist first, then the data, and build runs last.
 */
#include "Operator/KMAllocKeyFsm.h"

#include "KMAllocKeyStates.h"
#include "Misc/FsmBuilding.h"
#include "Tools/StateNamed.h"
#include "Operator/KMAllocKeyData.h"
#include "ZelGeneral/fsm/InitialTransition.h"

namespace km::allockey {

using kalder::misc::externalTransition;

KMAllocKeyFsm::KMAllocKeyFsm() : Fsm(ZelString("AllocKeyFsm"), 200) {}

zel::fsm::IState* KMAllocKeyFsm::stateNamed(const char* name) const
{
    return ruDedu::tools::stateNamed(m_states, name);
}

void KMAllocKeyFsm::build(KMAllocKeyData& data)
{
    using rb::motorcontrol::EvAuxilarySystemStarted;
    using rb::motorcontrol::EvAuxilarySystemStopped;
    using rb::motorcontrol::EvRotationSystemStarted;
    using rb::motorcontrol::EvRotationSystemStopped;

    // The states, guards and actions keep this address too, so data must stay alive as long as the
    // machine is used.
    m_pData = &data;
    KMAllocKeyFsmData* d = m_pData;
    zel::events::IEventService* events = d->eventService();
    auto* pTop = addElement(new STop(d));
    auto* pDealloc = addElement(new SKMDeallocKey(d));
    auto* pAlloc = addElement(new SKMAllocKey(d));
    auto* pIdle = addElement(new SKMIdle(d, events));
    auto* pSetup = addElement(new SKMModeSetup(d, events));
    auto* pDrilling = addElement(new SKMModeDrilling(d, events));
    auto* pDiesel = addElement(new SKMModeDieselDrilling(d, events));
    // stateNamed searches this list, so a new state must be added here to be found by name.
    m_states = {pTop, pDealloc, pAlloc, pIdle, pSetup, pDrilling, pDiesel};

    pTop->addSubState(pDealloc);
    pTop->addSubState(pAlloc);
    // The machine starts deallocated, and no mode can be reached before a KMAllocKeyEvent.
    pTop->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pDealloc, this)));

    pDealloc->addTransition(addElement(
        externalTransition<KMAllocKeyEvent>("Deallocated -> Allocated (KMAllocKeyEvent)", pAlloc, this)));

    pAlloc->addSubState(pIdle);
    pAlloc->addSubState(pSetup);
    pAlloc->addSubState(pDrilling);
    pAlloc->addSubState(pDiesel);
    // Set on the parent state, so one transition gives the machine up from whichever mode is
    // active.
    pAlloc->addTransition(addElement(
        externalTransition<KMDeallocKeyEvent>("Allocated -> Deallocated (KMDeallocKeyEvent)", pDealloc, this)));
    pAlloc->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pIdle, this)));

    // Idle uses the same guard as the drilling modes on the way to setup: levers centred, no
    // drilling or thrust, and a power source running.
    pIdle->addTransition(addElement(
        new ModeDrillingToModeSetupGuardedTransition<EvTrigModeSetup>("ModeDrilling->ModeSetup", pSetup, this, d)));
    pIdle->addTransition(addElement(new ModeSetupToModeDrillingGuardedTransition<EvTrigModeDrilling>(
        "ModeSetup->ModeDrilling", pDrilling, this, d)));
    // Diesel drilling from idle has its own guard, which also demands that neither thrust motor
    // nor drive is running.
    pIdle->addTransition(addElement(new ModeIdleToModeDieselSetupDrillingGuardedTransition<EvTrigModeDieselDrilling>(
        "Idle->ModeDieselPositioning", pDiesel, this, d)));

    pSetup->addTransition(addElement(new ModeSetupToModeDrillingGuardedTransition<EvTrigModeDrilling>(
        "ModeSetup->ModeDrilling", pDrilling, this, d)));
    // Same guard as the transition above. The trigger decides between the two targets, and
    // KMAllocKeyData picks it from the running power.
    pSetup->addTransition(addElement(new ModeSetupToModeDrillingGuardedTransition<EvTrigModeDieselDrilling>(
        "ModeSetup->ModeDrilling", pDiesel, this, d)));
    pSetup->addTransition(
        addElement(externalTransition<EvTrigModeIdle>("SKMModeSetup -> SKMIdle (EvKMModeIdle)", pIdle, this)));
    pSetup->addTransition(addElement(externalTransition<EvAuxilarySystemStopped>(
        "SKMModeSetup -> SKMIdle (EvAuxilarySystemStopped)", pIdle, this)));

    pDrilling->addTransition(addElement(
        new ModeDrillingToModeSetupGuardedTransition<EvTrigModeSetup>("ModeDrilling->ModeSetup", pSetup, this, d)));
    pDrilling->addTransition(
        addElement(externalTransition<EvTrigModeIdle>("SKMModeDrilling -> SKMIdle (EvKMModeIdle)", pIdle, this)));
    pDrilling->addTransition(addElement(externalTransition<EvAuxilarySystemStopped>(
        "SKMModeDrilling -> SKMIdle (EvAuxilarySystemStopped)", pIdle, this)));
    // Setup has no counterpart to this: a stopped rotation system ends drilling but leaves setup
    // active.
    pDrilling->addTransition(addElement(externalTransition<EvRotationSystemStopped>(
        "SKMModeDrilling -> SKMIdle (EvRotationSystemStopped)", pIdle, this)));
    // Tests the power at each EvExecute, so drilling also ends when no stop event arrives.
    pDrilling->addTransition(addElement(new SKMModeDrillingAction(d)));

    pDiesel->addTransition(addElement(
        new ModeDrillingToModeSetupGuardedTransition<EvTrigModeSetup>("ModeDrilling->ModeSetup", pSetup, this, d)));
    pDiesel->addTransition(addElement(
        externalTransition<EvTrigModeIdle>("pSKMModeDieselDrilling -> SKMIdle (EvKMModeIdle)", pIdle, this)));
    // This and the next transition carry no guard: once electric power starts, diesel drilling
    // becomes normal drilling without a new key press.
    pDiesel->addTransition(addElement(externalTransition<EvAuxilarySystemStarted>(
        "pSKMModeDieselDrilling -> pSKMModeDrilling (EvAuxilarySystemStarted)", pDrilling, this)));
    pDiesel->addTransition(addElement(externalTransition<EvRotationSystemStarted>(
        "pSKMModeDieselDrilling -> pSKMModeDrilling (EvRotationSystemStarted)", pDrilling, this)));
    pDiesel->addTransition(addElement(new SKMModeDieselDrillingAction(d)));

    // Comes last, when all substates, transitions and initial transitions are in place for
    // initialize.
    setTopState(pTop);
    initialize();
}

} // namespace km::allockey
