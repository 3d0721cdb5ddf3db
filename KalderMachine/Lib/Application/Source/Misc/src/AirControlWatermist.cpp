/*
 * Switches the external air valve and sets the regulator output, which two keys raise and lower in
 * steps. m_key calls setAir, while key and timer events arrive at InternalEventHandler, which
 * calls step on its owner. A press steps once and schedules a timer, each timer event steps again
 * and schedules the next, and the release cancels it. The setting is kept in m_regulatorOutput and
 * copied to the last-output datapoint, from which the next switch-on restores it.
 */
#include "Misc/AirControlWatermist.h"

#include <algorithm>

#include "Misc/KeyLedFacade.h"
#include "ZelBasic/AssertionFailure.h"

namespace kalder::misc {

AirControlWatermist::AirControlWatermist(zel::events::IEventService* eventService,
                                         zel::time::ITimerService* timerService,
                                         zel::datapoint::BoolDatapoint* extAirValve,
                                         zel::datapoint::LongDatapoint* regulator,
                                         zel::datapoint::LongDatapoint* maxOutput,
                                         zel::datapoint::LongDatapoint* lastOutput,
                                         zel::datapoint::BoolDatapoint* forcedOutput,
                                         zel::datapoint::BoolDatapoint* emergencyStop, rb::gearbox::IKeyLed* keyLed)
    : m_pEventService(eventService),
      m_pExtAirValve(extAirValve),
      m_pRegulator(regulator),
      m_pMaxOutput(maxOutput),
      m_pLastOutput(lastOutput),
      m_pKeyLed(keyLed != nullptr ? keyLed : KeyLedFacade::instance()),
      m_key(forcedOutput, emergencyStop, [this](bool on) { setAir(on); }),
      m_handler(this, timerService)
{
    zel::assert::assertNotNull(m_pEventService, "AirControlWatermist::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(timerService, "AirControlWatermist::m_pTimerService", __FILE__, __LINE__);
    m_key.enter(m_pEventService);
    m_eventEntry.enter(m_pEventService, &m_handler);
    // Starts from the regulator datapoint and not from m_regulatorOutput, which keeps its old
    // value after a switch-off. With the air off the datapoint holds 0, so a new maximum does not
    // bring the old output back. The stored setting is left alone: at output 80, a maximum lowered
    // to 60 gives 60 at the regulator while 80 stays stored until the next step or switch-on.
    m_watch.follow(*m_pMaxOutput, [this] {
        m_maxOutput = m_pMaxOutput->get();
        m_regulatorOutput = std::min(m_pRegulator->get(), m_maxOutput);
        m_pRegulator->set(m_regulatorOutput);
    });
}

AirControlWatermist::~AirControlWatermist() = default;

void AirControlWatermist::setAir(bool on)
{
    m_airOn = on;
    if (on) {
        m_pKeyLed->ledOn(kExtAirKeyLed);
        m_pExtAirValve->set(true);
        // The stored setting may be above a maximum lowered since it was
        // stored; the regulator never gets more than the maximum.
        m_regulatorOutput = std::min(m_pLastOutput->get(), m_maxOutput);
        m_pLastOutput->set(m_regulatorOutput);
        m_pRegulator->set(m_regulatorOutput);
    } else {
        m_pKeyLed->ledOff(kExtAirKeyLed);
        m_pExtAirValve->set(false);
        // Only the regulator goes to 0; the last output keeps the setting for the next switch-on.
        m_pRegulator->set(0);
    }
}

void AirControlWatermist::step(std::int32_t delta)
{
    const std::int32_t next = m_regulatorOutput + delta;
    // Limits only the end the step moves towards. With a maximum of 100, +10 from 95 gives 100 and
    // -10 from 5 gives 0.
    m_regulatorOutput = delta > 0 ? std::min(next, m_maxOutput) : std::max(next, 0);
    m_pLastOutput->set(m_regulatorOutput);
    m_pRegulator->set(m_regulatorOutput);
}

void AirControlWatermist::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

void AirControlWatermist::InternalEventHandler::pressed(std::int32_t delta,
                                                         const boost::intrusive_ptr<zel::events::Event>& timer,
                                                         long led)
{
    // A press with the air off starts no timer, so a key held through the switch-on does nothing
    // until it is pressed again.
    if (!m_pOwner->m_airOn) {
        return;
    }
    m_pOwner->step(delta);
    m_pTimerService->scheduleTimer(timer, kFirstRepeatMs);
    m_pOwner->m_pKeyLed->ledOn(led);
}

void AirControlWatermist::InternalEventHandler::repeat(std::int32_t delta,
                                                        const boost::intrusive_ptr<zel::events::Event>& timer)
{
    // Not scheduling again ends the repetition when the air goes off with the key held.
    if (!m_pOwner->m_airOn) {
        return;
    }
    m_pOwner->step(delta);
    m_pTimerService->scheduleTimer(timer, kRepeatMs);
}

void AirControlWatermist::InternalEventHandler::released(const boost::intrusive_ptr<zel::events::Event>& timer,
                                                          long led)
{
    // Runs whether or not the air is on, so an LED lit before a switch-off still goes out.
    m_pTimerService->cancelTimer(timer);
    m_pOwner->m_pKeyLed->ledOff(led);
}

void AirControlWatermist::InternalEventHandler::handle(const EvAirPressureRegulatorIncreaseButtonPressed&)
{
    // Press, repeat and release must name the same timer event, or the release would not cancel
    // the running repetition. Each direction has its own.
    pressed(kStep, EvBtnAirPressureRegulatorIncreaseTimer::prototype(), kIncreaseKeyLed);
}

void AirControlWatermist::InternalEventHandler::handle(const EvAirPressureRegulatorIncreaseButtonReleased&)
{
    released(EvBtnAirPressureRegulatorIncreaseTimer::prototype(), kIncreaseKeyLed);
}

void AirControlWatermist::InternalEventHandler::handle(const EvBtnAirPressureRegulatorIncreaseTimer&)
{
    repeat(kStep, EvBtnAirPressureRegulatorIncreaseTimer::prototype());
}

void AirControlWatermist::InternalEventHandler::handle(const EvAirPressureRegulatorDecreaseButtonPressed&)
{
    pressed(-kStep, EvBtnAirPressureRegulatorDecreaseTimer::prototype(), kDecreaseKeyLed);
}

void AirControlWatermist::InternalEventHandler::handle(const EvAirPressureRegulatorDecreaseButtonReleased&)
{
    released(EvBtnAirPressureRegulatorDecreaseTimer::prototype(), kDecreaseKeyLed);
}

void AirControlWatermist::InternalEventHandler::handle(const EvBtnAirPressureRegulatorDecreaseTimer&)
{
    repeat(-kStep, EvBtnAirPressureRegulatorDecreaseTimer::prototype());
}

} // namespace kalder::misc
