// Automatic mode, the wait for a start, the start check and the frame of a
// running sequence.
#include "AutoDrillingStates.h"
#include "RBInterface/RigEventIds.h"
#include "StateSupport.h"

namespace rb::autoDrilling {

namespace {

bool isPermitted(AutoDrillingFsmData& data)
{
    return data.isAutoDrillingPermitted() && !data.isEmergencyStopActive();
}

// A refused start ends the trigger's request as a failed sequence would,
// then leaves automatic mode. An outside error has then stopped its start:
// kept, it would refuse every later one, as no sequence could end to clear
// it.
void refuseStart(AutoDrillingFsmData& data)
{
    data.setExternalError(false);
    data.publish(rb::EvAutoDrillingFailed::prototype(), false);
    dispatchOwn<EvQuit>(data);
}

} // namespace

void SAutoInactivated::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill  SAutoInactivated", 0.0);
    if (isPermitted(data)) {
        dispatchOwn<EvAutoMode>(data);
    }
}

void SAutoActivated::onEntry(const zel::events::Event&)
{
    getFsm()->setDebugState("ADrill  SAutoActivated", 0.1);
}

void SAutoActivatedAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    if (!isPermitted(data)) {
        dispatchOwn<EvQuit>(data);
    }
}

void SIdle::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SIdle", 1.0);
    if (!isPermitted(data)) {
        dispatchOwn<EvQuit>(data);
    }
}

void SCheckStartConditions::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SCheckStartConditions", 2.0);
    data.saveAntiJam();
    if (!StateSupport::checkStartConditions(data, true)) {
        refuseStart(data);
        return;
    }
    if (!data.areParametersConsistent()) {
        data.reportEvent(EV_ILLEGAL_INPUT_WARNING);
        refuseStart(data);
        return;
    }
    data.setAntiJam(true);
    dispatchOwn<EvNewDrill>(data);
}

void SDrillingActive::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("onEntry   SDrillingActive", 3.0);
    data.setSequenceRunning(true);
    data.getDrillFeedControl()->setControlType(data.getPenRateControlType());
    data.publish(EvAutoDrillingStarted::prototype(), false);
}

void SDrillingActive::onExit(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("onExit   SDrillingActive", 3.0);
    data.setSequenceRunning(false);
    data.getDrillFeedControl()->stop();
    data.publish(EvAutoDrillingStopped::prototype(), false);
}

} // namespace rb::autoDrilling
