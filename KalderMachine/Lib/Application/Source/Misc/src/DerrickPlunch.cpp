#include "Misc/DerrickPlunch.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace kalder {
namespace misc {

DerrickPlunch::DerrickPlunch(IAuxValve* auxValve, zel::events::IEventService* eventService,
                             rb::IEventReport* eventReport, zel::datapoint::BoolDatapoint* lockOutput,
                             zel::datapoint::BoolDatapoint* unlockOutput,
                             zel::datapoint::LongDatapoint* derrickTiltInput,
                             zel::datapoint::BoolDatapoint* forcedOutputInput,
                             zel::datapoint::BoolDatapoint* emergencyStopInput)
    : m_pAuxValve(auxValve),
      m_pEventService(eventService),
      m_pEventReport(eventReport),
      m_pLockOutput(lockOutput),
      m_pUnlockOutput(unlockOutput),
      m_pDerrickTiltInput(derrickTiltInput),
      m_pForcedOutputInput(forcedOutputInput),
      m_pEmergencyStopInput(emergencyStopInput)
{
    zel::assert::assertNotNull(m_pAuxValve, "DerrickPlunch::m_pAuxValve", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventReport, "DerrickPlunch::m_pEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventService, "DerrickPlunch::pEventService", __FILE__, __LINE__);
    m_pEventService->addEventHandler(this);
    m_pEventService->subscribe(&m_subscription);
    m_pDerrickTiltInput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_pForcedOutputInput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_pEmergencyStopInput->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

DerrickPlunch::~DerrickPlunch()
{
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(this);
    m_pDerrickTiltInput->unsubscribe(this);
    m_pForcedOutputInput->unsubscribe(this);
    m_pEmergencyStopInput->unsubscribe(this);
}

void DerrickPlunch::drive(zel::datapoint::BoolDatapoint* output, bool& on, bool otherOn, bool value)
{
    if (m_emergencyStop) {
        output->set(false);
        on = false;
        return;
    }
    if (m_forcedOutput) {
        return;
    }
    if (!m_auxStarted) {
        output->set(false);
        on = false;
        return;
    }
    if (otherOn) {
        // The other output is on: this one stays off and the valve held.
        return;
    }
    output->set(value);
    on = value;
    if (value) {
        m_pAuxValve->request(kAuxValveUser);
    } else {
        m_pAuxValve->release(kAuxValveUser);
    }
}

void DerrickPlunch::key(bool pressed, bool lock)
{
    if (m_derrickTilting) {
        m_pEventReport->report(EV_AUTO_PLUNGE_AT_DERRICK_TILT, ProcessIdent(-3));
        return;
    }
    const bool value = pressed && m_enabled;
    if (lock) {
        driveLock(value);
    } else {
        driveUnlock(value);
    }
}

void DerrickPlunch::handle(const km::EvDerrickPlunchLockButton& event)
{
    key(event.isPressed(), true);
}

void DerrickPlunch::handle(const km::EvDerrickPlunchUNLockButton& event)
{
    key(event.isPressed(), false);
}

void DerrickPlunch::handle(const km::EvDerrickPlunchEnabledButton& event)
{
    if (event.isPressed()) {
        m_enabled = true;
        return;
    }
    m_enabled = false;
    driveLock(false);
    driveUnlock(false);
}

void DerrickPlunch::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_auxStarted = true;
}

void DerrickPlunch::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    m_auxStarted = false;
    m_pLockOutput->set(false);
    m_pUnlockOutput->set(false);
    m_lockOn = false;
    m_unlockOn = false;
}

void DerrickPlunch::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pDerrickTiltInput) {
        const bool tilting = m_pDerrickTiltInput->get() != 0;
        if (tilting != m_derrickTilting) {
            if (tilting) {
                driveUnlock(false);
            }
            driveLock(tilting);
            m_derrickTilting = tilting;
        }
    } else if (&datapoint == m_pForcedOutputInput) {
        m_forcedOutput = m_pForcedOutputInput->get();
    } else if (&datapoint == m_pEmergencyStopInput) {
        m_emergencyStop = m_pEmergencyStopInput->get();
        if (m_emergencyStop) {
            m_pLockOutput->set(false);
            m_pUnlockOutput->set(false);
            m_lockOn = false;
            m_unlockOn = false;
        }
    }
}

} // namespace misc
} // namespace kalder
