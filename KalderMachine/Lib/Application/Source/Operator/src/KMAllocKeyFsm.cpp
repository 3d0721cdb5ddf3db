#include "Operator/KMAllocKeyFsm.h"

#include <cstring>

#include "KMAllocKeyStates.h"
#include "Operator/KMAllocKeyData.h"
#include "ZelGeneral/fsm/InitialTransition.h"

namespace km {
namespace allockey {

namespace {

template <class Ev>
zel::fsm::ExternalTransition<Ev>* allocKeyTransition(const char* name, zel::fsm::IState* target,
                                                     zel::fsm::IFsm* fsm)
{
    return new zel::fsm::ExternalTransition<Ev>(ZelString(name), target, fsm);
}

} // namespace

KMAllocKeyFsm::KMAllocKeyFsm() : Fsm(ZelString("AllocKeyFsm"), 200) {}

zel::fsm::IState* KMAllocKeyFsm::stateNamed(const char* name) const
{
    for (zel::fsm::IState* state : m_states) {
        if (std::strcmp(state->getName().c_str(), name) == 0) {
            return state;
        }
    }
    return nullptr;
}

void KMAllocKeyFsm::build(KMAllocKeyData& data)
{
    using rb::motorcontrol::EvAuxilarySystemStarted;
    using rb::motorcontrol::EvAuxilarySystemStopped;
    using rb::motorcontrol::EvRotationSystemStarted;
    using rb::motorcontrol::EvRotationSystemStopped;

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
    m_states = {pTop, pDealloc, pAlloc, pIdle, pSetup, pDrilling, pDiesel};

    pTop->addSubState(pDealloc);
    pTop->addSubState(pAlloc);
    pTop->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pDealloc, this)));

    pDealloc->addTransition(addElement(
        allocKeyTransition<KMAllocKeyEvent>("Deallocated -> Allocated (KMAllocKeyEvent)", pAlloc, this)));

    pAlloc->addSubState(pIdle);
    pAlloc->addSubState(pSetup);
    pAlloc->addSubState(pDrilling);
    pAlloc->addSubState(pDiesel);
    pAlloc->addTransition(addElement(
        allocKeyTransition<KMDeallocKeyEvent>("Allocated -> Deallocated (KMDeallocKeyEvent)", pDealloc, this)));
    pAlloc->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pIdle, this)));

    pIdle->addTransition(addElement(
        new ModeDrillingToModeSetupGuardedTransition<EvTrigModeSetup>("ModeDrilling->ModeSetup", pSetup, this, d)));
    pIdle->addTransition(addElement(new ModeSetupToModeDrillingGuardedTransition<EvTrigModeDrilling>(
        "ModeSetup->ModeDrilling", pDrilling, this, d)));
    pIdle->addTransition(addElement(new ModeIdleToModeDieselSetupDrillingGuardedTransition<EvTrigModeDieselDrilling>(
        "Idle->ModeDieselPositioning", pDiesel, this, d)));

    pSetup->addTransition(addElement(new ModeSetupToModeDrillingGuardedTransition<EvTrigModeDrilling>(
        "ModeSetup->ModeDrilling", pDrilling, this, d)));
    pSetup->addTransition(addElement(new ModeSetupToModeDrillingGuardedTransition<EvTrigModeDieselDrilling>(
        "ModeSetup->ModeDrilling", pDiesel, this, d)));
    pSetup->addTransition(
        addElement(allocKeyTransition<EvTrigModeIdle>("SKMModeSetup -> SKMIdle (EvKMModeIdle)", pIdle, this)));
    pSetup->addTransition(addElement(allocKeyTransition<EvAuxilarySystemStopped>(
        "SKMModeSetup -> SKMIdle (EvAuxilarySystemStopped)", pIdle, this)));

    pDrilling->addTransition(addElement(
        new ModeDrillingToModeSetupGuardedTransition<EvTrigModeSetup>("ModeDrilling->ModeSetup", pSetup, this, d)));
    pDrilling->addTransition(
        addElement(allocKeyTransition<EvTrigModeIdle>("SKMModeDrilling -> SKMIdle (EvKMModeIdle)", pIdle, this)));
    pDrilling->addTransition(addElement(allocKeyTransition<EvAuxilarySystemStopped>(
        "SKMModeDrilling -> SKMIdle (EvAuxilarySystemStopped)", pIdle, this)));
    pDrilling->addTransition(addElement(allocKeyTransition<EvRotationSystemStopped>(
        "SKMModeDrilling -> SKMIdle (EvRotationSystemStopped)", pIdle, this)));
    pDrilling->addTransition(addElement(new SKMModeDrillingAction(d)));

    pDiesel->addTransition(addElement(
        new ModeDrillingToModeSetupGuardedTransition<EvTrigModeSetup>("ModeDrilling->ModeSetup", pSetup, this, d)));
    pDiesel->addTransition(addElement(
        allocKeyTransition<EvTrigModeIdle>("pSKMModeDieselDrilling -> SKMIdle (EvKMModeIdle)", pIdle, this)));
    pDiesel->addTransition(addElement(allocKeyTransition<EvAuxilarySystemStarted>(
        "pSKMModeDieselDrilling -> pSKMModeDrilling (EvAuxilarySystemStarted)", pDrilling, this)));
    pDiesel->addTransition(addElement(allocKeyTransition<EvRotationSystemStarted>(
        "pSKMModeDieselDrilling -> pSKMModeDrilling (EvRotationSystemStarted)", pDrilling, this)));
    pDiesel->addTransition(addElement(new SKMModeDieselDrillingAction(d)));

    setTopState(pTop);
    initialize();
}

} // namespace allockey
} // namespace km
