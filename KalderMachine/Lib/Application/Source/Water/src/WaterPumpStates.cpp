/*
 * Carries out the entry, exit and cyclic work of the pump states. Entry and exit code drives the
 * pump, its LED and the timers, while the cyclic actions check pressure and demand and dispatch an
 * event when the state should change. The actions do not switch states themselves, so what they
 * can cause depends on the transitions set up in WaterPumpFsm.
 */
#include "WaterPumpStates.h"

#include "Base/eventreport/EventReporting.h"
#include "Water/WaterEventIds.h"

namespace kalder::water {

void WaterPumpState::onEntry(const zel::events::Event& event)
{
    getFsm()->setStateId(m_number);
    entered(event);
}

void SWaterPumpButtonEnabled::entered(const zel::events::Event&)
{
    getFsm()->keyLed().ledOn(WaterPumpFsmData::kPumpKeyLed);
}

// Runs on each way out of the enabled part, be it the key, low or high pressure, or the emergency
// stop, so the transitions need no clean-up of their own.
void SWaterPumpButtonEnabled::onExit(const zel::events::Event&)
{
    getFsm()->cancelHighPressureTimer();
    getFsm()->setPumpOn(false);
    getFsm()->keyLed().ledOff(WaterPumpFsmData::kPumpKeyLed);
}

void SWaterPumpEnabledIdle::entered(const zel::events::Event&)
{
    // Start and running return here without leaving ButtonEnabled, so its onExit() does not run
    // and the pump has to be switched off here.
    getFsm()->setPumpOn(false);
}

void SWaterPumpStart::entered(const zel::events::Event&)
{
    getFsm()->setPumpOn(true);
    getFsm()->startLowPressureTimer();
}

void SWaterPumpStart::onExit(const zel::events::Event&)
{
    getFsm()->cancelLowPressureTimer();
}

void SWaterPumpAborted::onExit(const zel::events::Event&)
{
    // Both reports are cleared without asking which one led to the abort.
    getFsm()->reportState(kEvWaterPressureLow, false, zel::eventreport::EventReporting::reportingIdent());
    getFsm()->reportState(kEvWaterPressureHigh, false, zel::eventreport::EventReporting::reportingIdent());
}

void SWaterPumpEmergencyStop::entered(const zel::events::Event&)
{
    getFsm()->setPumpOn(false);
}

void SSWaterPumpUsageOkAction::action(const EvExecute&)
{
    if (data().isUsageOk()) {
        data().dispatch(EvWaterPumpStop::prototype());
    }
}

void SWaterPumpButtonEnabledAction::action(const EvExecuteLevel_2&)
{
    // The return value is not needed: the abort comes from the timer event. This action sits on
    // the parent state, so both pressures are watched in idle too.
    data().superviseHighPressure();
    if (!data().isPressureBeforePumpOk()) {
        data().reportState(kEvWaterPressureLow, true, zel::eventreport::EventReporting::reportingIdent());
        data().dispatch(EvWaterPumpLowPressure::prototype());
    }
}

void SWaterPumpEnabledIdleAction::action(const EvExecute&)
{
    if (data().isWaterRequested()) {
        data().dispatch(EvWaterPumpStart::prototype());
    }
}

void SWaterPumpStartAction::action(const EvExecute&)
{
    if (data().isPressureAfterPumpOk()) {
        data().dispatch(EvWaterPumpRunningPressureOk::prototype());
    }
    // Both events can be dispatched in one cycle. Start and running each have a transition for
    // EvWaterPumpIdle, so the machine still ends in idle.
    if (!data().isWaterRequested()) {
        data().dispatch(EvWaterPumpIdle::prototype());
    }
}

void SWaterPumpRunningOkAction::action(const EvExecute&)
{
    if (!data().isPressureAfterPumpOk()) {
        data().reportState(kEvWaterPressureLow, true, zel::eventreport::EventReporting::reportingIdent());
        data().dispatch(EvWaterPumpLowPressure::prototype());
    }
    // After a low-pressure abort in the same cycle this event does nothing, since the aborted
    // state has no transition for it.
    if (!data().isWaterRequested()) {
        data().dispatch(EvWaterPumpIdle::prototype());
    }
}

void SWaterPumpButtonDisabled_EvWaterpumpOnOffPressed_Action::action(const EvWaterpumpOnOffPressed&)
{
    // With too little pressure the key press is only reported and the machine stays stopped or
    // aborted.
    if (data().isPressureBeforePumpOk()) {
        data().dispatch(EvWaterPumpButtonEnable::prototype());
    } else {
        data().reportState(kEvWaterPressureLow, true, zel::eventreport::EventReporting::reportingIdent());
    }
}

} // namespace kalder::water
