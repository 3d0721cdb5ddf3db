/*
 * Shifts a two-gear mechanical gearbox through a single numeric output, whose value the caller
 * passes along with the gear; 0 switches it off. A shift lasts from shiftTo() until a sensor
 * reports an engaged gear, stop() is called or the timeout expires. All three switch the output
 * off and release the auxiliary valve, and m_shifting marks the time in between.
 */
#include "Gearbox/MechGearboxForHydDrive.h"

namespace rb::gearbox {

MechGearboxForHydDrive::MechGearboxForHydDrive(zel::datapoint::LongDatapoint& shiftOutput,
                                               zel::datapoint::BoolDatapoint& gear1Sensor,
                                               zel::datapoint::BoolDatapoint& gear2Sensor,
                                               zel::datapoint::FloatDatapoint& ratio1,
                                               zel::datapoint::FloatDatapoint& ratio2,
                                               zel::events::IEventService* eventService,
                                               zel::time::ITimerService* timerService, IAuxValve* auxValve,
                                               IEventReport* eventReport)
    : MechGearboxBase("MechGearboxForHydDrive", gear1Sensor, gear2Sensor, ratio1, ratio2, eventService, timerService,
                      auxValve, eventReport),
      m_shiftOutput(shiftOutput),
      m_handler(*this)
{
    m_eventEntry.enter(eventService, &m_handler);
    subscribeItems();
}

void MechGearboxForHydDrive::shiftTo(long gear, std::int32_t output)
{
    if (m_state == gear) {
        return;
    }
    m_state = kNoGear;
    m_shifting = true;
    m_shiftOutput.set(output);
    m_pAuxValve->request(kAuxValveUser);
    m_pTimerService->scheduleTimer(EvTimeoutTimerExpired::prototype(), kShiftTimeoutMs);
}

void MechGearboxForHydDrive::switchOutputOff()
{
    m_shiftOutput.set(0);
    m_pAuxValve->release(kAuxValveUser);
}

void MechGearboxForHydDrive::stop()
{
    switchOutputOff();
    m_pTimerService->cancelTimer(EvTimeoutTimerExpired::prototype());
    // Tested before the reset below, which would otherwise lose the error report; stopping an idle
    // gearbox reports nothing.
    if (m_shifting) {
        reportShiftError();
    }
    m_shifting = false;
}

void MechGearboxForHydDrive::onGearSensor(long gear, bool engaged, bool)
{
    (gear == kGear1 ? m_gear1Engaged : m_gear2Engaged) = engaged;
    // Both sensor values are kept because a release alone does not mean that no gear is in: if
    // gear 1 releases while gear 2 is engaged, m_state stays as it is.
    const bool otherEngaged = gear == kGear1 ? m_gear2Engaged : m_gear1Engaged;
    if (engaged) {
        m_pTimerService->cancelTimer(EvTimeoutTimerExpired::prototype());
        m_state = gear;
        switchOutputOff();
        m_shifting = false;
    } else if (!otherEngaged) {
        m_state = kNoGear;
    }
}

void MechGearboxForHydDrive::onShiftTimeout()
{
    // kFault equals neither gear, so the next request passes the check in shiftTo().
    m_state = kFault;
    m_shifting = false;
    switchOutputOff();
    reportShiftError();
}

} // namespace rb::gearbox
