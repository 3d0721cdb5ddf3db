/*
 * Turns events from the event service into triggers for the operating-mode machine. The internal
 * handler first looks at which power source is running and then dispatches a matching trigger, or
 * drops the key when none fits. The guarded transitions test the power again together with the
 * levers, so a trigger is a request and not yet a mode change.
 */
#include "Operator/KMAllocKeyData.h"

#include "KMEvents/KMModeEvents.h"

namespace km::allockey {

KMAllocKeyData::KMAllocKeyData(zel::fsm::IFsm* fsm, zel::events::IEventService* eventService,
                               zel::time::ITimerService* timerService, IKMAllocKeyDataObj* dataObj,
                               const kalder::IKMConfiguration* configuration,
                               zel::datapoint::LongDatapoint* machineMode, IKMKeyLeds* keyLeds,
                               const SystemConfiguration* systemConfiguration)
    : KMAllocKeyFsmData(fsm, eventService, timerService, dataObj, configuration, machineMode, keyLeds,
                        systemConfiguration),
      m_pEventService(eventService),
      m_handler(this)
{
    m_eventEntry.enter(m_pEventService, &m_handler);
}

KMAllocKeyData::~KMAllocKeyData() = default;

void KMAllocKeyData::forward(const zel::events::Event& event)
{
    // The reference gives no ownership, so the machine is handed its own clone.
    dispatch(event.clone());
}

void KMAllocKeyData::InternalEventHandler::handle(const zel::activecxt::RunExecuteEvent&)
{
    m_pOwner->dispatch(EvExecute::prototype());
}

void KMAllocKeyData::InternalEventHandler::handle(const KMModeSetupKeyEvent&)
{
    // The hydraulic drive alone does not count here; GuardDrillingToSetup makes the same power
    // test.
    if (m_pOwner->isThrustMotorRunning() || m_pOwner->isDieselEngineOn()) {
        m_pOwner->dispatch(EvTrigModeSetup::prototype());
    }
}

void KMAllocKeyData::InternalEventHandler::handle(const KMModeDrillingKeyEvent&)
{
    // Thrust or drive wins over diesel: drive and diesel both on give EvTrigModeDrilling, diesel
    // alone gives EvTrigModeDieselDrilling.
    if (m_pOwner->isThrustOrDriveRunning()) {
        m_pOwner->dispatch(EvTrigModeDrilling::prototype());
    } else if (m_pOwner->isDieselEngineOn()) {
        m_pOwner->dispatch(EvTrigModeDieselDrilling::prototype());
    }
}

} // namespace km::allockey
