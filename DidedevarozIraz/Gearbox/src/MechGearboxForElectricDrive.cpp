/*
 * Shifts a two-gear mechanical gearbox with one output per gear. A request drives the output of
 * the wanted gear, requests the auxiliary valve and starts a timeout; the sensor of the pending
 * gear then ends the shift, or the timeout turns the state to kFault. Sensor, stop() and timeout
 * all go through switchOutputsOff(), which also releases the valve.
 */
#include "Gearbox/MechGearboxForElectricDrive.h"

namespace rb::gearbox {

MechGearboxForElectricDrive::MechGearboxForElectricDrive(
    zel::datapoint::BoolDatapoint& gear1Output, zel::datapoint::BoolDatapoint& gear2Output,
    zel::datapoint::BoolDatapoint& gear1Sensor, zel::datapoint::BoolDatapoint& gear2Sensor,
    zel::datapoint::FloatDatapoint& ratio1, zel::datapoint::FloatDatapoint& ratio2,
    zel::events::IEventService* eventService, zel::time::ITimerService* timerService, IAuxValve* auxValve,
    IEventReport* eventReport)
    : MechGearboxBase("MechGearboxForElectricDrive", gear1Sensor, gear2Sensor, ratio1, ratio2, eventService,
                      timerService, auxValve, eventReport),
      m_gear1Output(gear1Output),
      m_gear2Output(gear2Output),
      m_handler(*this)
{
    m_eventEntry.enter(eventService, &m_handler);
    subscribeItems();
    m_pTimerService->scheduleTimer(EvInitializeTimerExpired::prototype(), kInitialReadMs);
}

void MechGearboxForElectricDrive::shiftTo(long gear)
{
    if (m_state == gear) {
        return;
    }
    // The old gear is given up at once, so a request back to it during the shift is not taken as
    // already done by the check above.
    m_state = kNoGear;
    m_pendingGear1 = gear == kGear1;
    m_pendingGear2 = gear == kGear2;
    m_gear1Output.set(gear == kGear1);
    m_gear2Output.set(gear == kGear2);
    m_pAuxValve->request(kAuxValveUser);
    m_pTimerService->scheduleTimer(EvTimeoutTimerExpired::prototype(), kShiftTimeoutMs);
}

void MechGearboxForElectricDrive::switchOutputsOff()
{
    m_gear1Output.set(false);
    m_gear2Output.set(false);
    m_pAuxValve->release(kAuxValveUser);
}

void MechGearboxForElectricDrive::stop()
{
    switchOutputsOff();
    m_pTimerService->cancelTimer(EvTimeoutTimerExpired::prototype());
    if (m_pendingGear1 || m_pendingGear2) {
        reportShiftError();
    }
    m_pendingGear1 = false;
    m_pendingGear2 = false;
}

void MechGearboxForElectricDrive::onGearSensor(long gear, bool engaged, bool reportedBefore)
{
    // A reference, so clearing it below resets the member and a later stop() reports no shift
    // error.
    bool& pending = gear == kGear1 ? m_pendingGear1 : m_pendingGear2;
    const bool otherPending = gear == kGear1 ? m_pendingGear2 : m_pendingGear1;
    if (engaged && pending) {
        m_pTimerService->cancelTimer(EvTimeoutTimerExpired::prototype());
        switchOutputsOff();
        pending = false;
        m_state = gear;
    } else if (!otherPending && !engaged && reportedBefore) {
        // A release clears the state unless the other gear is pending or this is the sensor's
        // first report. When shifting from gear 1 to 2, the release of gear 1 finds m_pendingGear2
        // set and changes nothing.
        m_state = kNoGear;
    }
}

void MechGearboxForElectricDrive::onShiftTimeout()
{
    m_state = kFault;
    switchOutputsOff();
    reportShiftError();
}

void MechGearboxForElectricDrive::onInitializeTimeElapsed()
{
    // Gear 1 wins if both sensors are on.
    if (m_gear1Sensor.get()) {
        m_state = kGear1;
    } else if (m_gear2Sensor.get()) {
        m_state = kGear2;
    } else {
        m_state = kNoGear;
    }
}

} // namespace rb::gearbox
