/*
 * Builds the state tree of the water pump: a normal mode with a waiting, an enabled and a disabled
 * part, and beside it an emergency stop state. Events move the machine along the transitions, and
 * the actions attached to the states look at the inputs through WaterPumpFsmData and dispatch most
 * of those events. build() is separate from the constructor because the data is constructed with a
 * pointer to this machine, while the states need a pointer to the data.
 */
#include "Water/WaterPumpFsm.h"

#include "Misc/FsmBuilding.h"
#include "Tools/StateNamed.h"
#include "WaterPumpStates.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace kalder::water {

using misc::externalTransition;

WaterPumpFsm::WaterPumpFsm() : Fsm(ZelString("WaterPumpFsm"), 200) {}

void WaterPumpFsm::build(WaterPumpFsmData* data)
{
    m_pData = data;
    createStructure();
}

// Searches m_states, which createStructure() fills, so there is nothing to find before build().
zel::fsm::IState* WaterPumpFsm::stateNamed(const char* name) const
{
    return ruDedu::tools::stateNamed(m_states, name);
}

void WaterPumpFsm::createStructure()
{
    WaterPumpFsmData* d = m_pData;
    // STop is a plain State and writes no number; the others are WaterPumpStates and show theirs
    // in the state id datapoint.
    auto* pTop = addElement(new zel::fsm::State<WaterPumpFsmData>(ZelString("STop"), d));
    auto* pConditionsOk = addElement(new WaterPumpState("SWaterPumpConditionsOk", d, 1));
    auto* pNormalMode = addElement(new WaterPumpState("SWaterPumpNormalMode", d, 0));
    auto* pButtonEnabled = addElement(new SWaterPumpButtonEnabled(d));
    auto* pEnabledIdle = addElement(new SWaterPumpEnabledIdle(d));
    auto* pStart = addElement(new SWaterPumpStart(d));
    auto* pRunningOk = addElement(new WaterPumpState("SWaterPumpRunningOk", d, 5));
    auto* pButtonDisabled = addElement(new WaterPumpState("SWaterPumpButtonDisabled", d, 6));
    auto* pStopped = addElement(new WaterPumpState("SWaterPumpStopped", d, 7));
    auto* pAborted = addElement(new SWaterPumpAborted(d));
    auto* pEmergencyStop = addElement(new SWaterPumpEmergencyStop(d));
    // A state left out of this list would still work in the machine, but stateNamed() could not
    // find it.
    m_states = {pTop,      pConditionsOk,   pNormalMode, pButtonEnabled, pEnabledIdle,  pStart,
                pRunningOk, pButtonDisabled, pStopped,    pAborted,       pEmergencyStop};

    pTop->addSubState(pNormalMode);
    pTop->addSubState(pEmergencyStop);
    pNormalMode->addSubState(pConditionsOk);
    pNormalMode->addSubState(pButtonEnabled);
    pNormalMode->addSubState(pButtonDisabled);
    // Set on the parent, so it applies in each substate of the normal mode, from waiting to
    // running.
    pNormalMode->addTransition(addElement(externalTransition<EvEmergencyStop>(
        "SWaterPumpNormalMode -> pSWaterPumpEmergencyStop (EvEmergencyStop)", pEmergencyStop, this)));
    pNormalMode->addTransition(addElement(new SWaterPumpNormalModeAction(d)));
    // This is the way forward in spite of the event's name: the event is sent once usage is OK and
    // takes the machine from waiting to stopped, where the on/off key can enable the pump.
    pConditionsOk->addTransition(addElement(externalTransition<EvWaterPumpStop>(
        "pSWaterPumpConditionsOk -> pSWaterPumpStopped (EvWaterPumpStop)", pStopped, this)));
    pConditionsOk->addTransition(addElement(new SSWaterPumpUsageOkAction(d)));

    pButtonEnabled->addSubState(pEnabledIdle);
    pButtonEnabled->addSubState(pStart);
    pButtonEnabled->addSubState(pRunningOk);
    // The exits on this parent serve idle, start and running alike. Each of them runs
    // SWaterPumpButtonEnabled::onExit(), which switches the pump off.
    pButtonEnabled->addTransition(addElement(externalTransition<EvWaterpumpOnOffPressed>(
        "pSWaterPumpButtonEnabled -> pSWaterPumpStopped (EvWaterpumpOnOffPressed)", pStopped, this)));
    pButtonEnabled->addTransition(addElement(externalTransition<rb::EvStopBailing>(
        "pSWaterPumpButtonEnabled -> pSWaterPumpStopped (EvStopBailing)", pStopped, this)));
    pButtonEnabled->addTransition(addElement(externalTransition<EvWaterPumpLowPressure>(
        "pSWaterPumpButtonEnabled -> pSWaterPumpAborted (EvWaterPumpLowPressure)", pAborted, this)));
    // Triggered by the timer running out, not by the first high reading, so a short pressure peak
    // passes without an abort.
    pButtonEnabled->addTransition(addElement(externalTransition<EvPumpHighPressureTimeOut>(
        "pSWaterPumpButtonEnabled -> pSWaterPumpAborted (EvWaterPumpHighPressure)", pAborted, this)));
    pButtonEnabled->addTransition(addElement(new SWaterPumpButtonEnabledAction(d)));
    pEnabledIdle->addTransition(addElement(externalTransition<EvWaterPumpStart>(
        "pSWaterPumpEnabledIdle -> pSWaterPumpStart (EvWaterPumpStart)", pStart, this)));
    pEnabledIdle->addTransition(addElement(new SWaterPumpEnabledIdleAction(d)));
    pStart->addTransition(addElement(externalTransition<EvWaterPumpRunningPressureOk>(
        "pSWaterPumpStart -> pSWaterPumpRunningOk (EvWaterPumpRunningPressureOk)", pRunningOk, this)));
    pStart->addTransition(addElement(externalTransition<EvPumpLowPressureTimeOut>(
        "pSWaterPumpStart -> pSWaterPumpAborted (EvPumpLowPressureTimeOut)", pAborted, this)));
    // The demand can end before the pressure is reached; the pump then goes back to idle and stays
    // enabled.
    pStart->addTransition(addElement(externalTransition<EvWaterPumpIdle>(
        "pSWaterPumpStart -> pSWaterPumpEnabledIdle (EvWaterPumpIdle)", pEnabledIdle, this)));
    pStart->addTransition(addElement(new SWaterPumpStartAction(d)));
    pRunningOk->addTransition(addElement(externalTransition<EvWaterPumpIdle>(
        "pSWaterPumpRunningOk -> pSWaterPumpEnabledIdle (EvWaterPumpIdle)", pEnabledIdle, this)));
    pRunningOk->addTransition(addElement(new SWaterPumpRunningOkAction(d)));

    pButtonDisabled->addSubState(pStopped);
    pButtonDisabled->addSubState(pAborted);
    // Enters the idle substate directly. No state below STop gets an initial transition here, so
    // the transitions name a leaf state as their target.
    pButtonDisabled->addTransition(addElement(externalTransition<EvWaterPumpButtonEnable>(
        "pSWaterPumpButtonDisabled -> pSWaterPumpButtonEnabled (EvWaterPumpButtonEnable)", pEnabledIdle, this)));
    pButtonDisabled->addTransition(addElement(new SWaterPumpButtonDisabled_EvWaterpumpOnOffPressed_Action(d)));

    // Goes back to waiting for usage, not to the state before the stop, so the pump has to be
    // enabled by the key again.
    pEmergencyStop->addTransition(addElement(externalTransition<EvEmergencyStopReleased>(
        "pSWaterPumpEmergencyStop -> pSWaterPumpConditionsOk (EvEmergencyStopReleased)", pConditionsOk, this)));

    pTop->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(pConditionsOk, this)));
    // The tree and its transitions are complete before the top state is handed over and the
    // machine initialized.
    setTopState(pTop);
    initialize();
}

} // namespace kalder::water
