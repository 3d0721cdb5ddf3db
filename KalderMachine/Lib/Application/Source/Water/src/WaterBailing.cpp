/*
 * Turns the bailing and flow keys, the stop event and two timers into calls on one of two bailing
 * kinds, manual or regulated. The auto-regulate item picks the active kind, which gets the valve
 * movements, while the on/off state goes to both. Opening or closing drives the valve for a set
 * travel time, after which a timer event stops it. A held flow key repeats its step through a
 * second timer until it is released.
 */
#include "Water/WaterBailing.h"

#include <cmath>

#include "Misc/KeyLedFacade.h"

namespace kalder::water {

WaterBailing::WaterBailing(zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                           IWaterBailing* manual, IWaterBailing* regulated,
                           zel::datapoint::BoolDatapoint* autoRegulate,
                           zel::datapoint::BoolDatapoint* secondFunction,
                           zel::datapoint::FloatDatapoint* openCloseTime, rb::gearbox::IKeyLed* keyLed)
    : m_pEventService(eventService),
      m_pTimerService(timerService),
      m_pManual(manual),
      m_pRegulated(regulated),
      m_pActive(manual),
      m_pAutoRegulate(autoRegulate),
      m_pSecondFunction(secondFunction),
      m_pOpenCloseTime(openCloseTime),
      m_pKeyLed(keyLed != nullptr ? keyLed : kalder::misc::KeyLedFacade::instance()),
      m_handler(this)
{
    m_watch.follow(*m_pAutoRegulate, [this] {
        m_autoRegulate = m_pAutoRegulate->get();
        // The newly chosen kind starts from a stopped valve, so a movement begun under the other
        // kind does not run on.
        m_pActive = m_autoRegulate ? m_pRegulated : m_pManual;
        m_pActive->stopValve();
    });
    m_watch.copy(*m_pSecondFunction, m_secondFunction);
    m_watch.follow(*m_pOpenCloseTime, [this] {
        // Cut to whole seconds before the conversion: 2.9 becomes 2000 ms, and anything below 1
        // becomes 0.
        m_openCloseTimeMs = static_cast<std::int32_t>(std::trunc(m_pOpenCloseTime->get())) * 1000;
    });
    m_eventEntry.enter(m_pEventService, &m_handler);
}

WaterBailing::~WaterBailing() = default;

void WaterBailing::setActive(bool on)
{
    // Both kinds are told, so that a later change of the auto-regulate item finds the new kind in
    // the same state.
    m_pRegulated->setActive(on);
    m_pManual->setActive(on);
    if (on) {
        m_pActive->openValve();
    } else {
        m_pActive->closeValve();
    }
    scheduleValveTravel();
}

void WaterBailing::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

void WaterBailing::stopBailing()
{
    // Inactive first: an inactive kind's execute leaves the output alone, so the closing current
    // stays on until the travel timer stops the valve.
    m_pRegulated->setActive(false);
    m_pManual->setActive(false);
    m_pActive->closeValve();
    scheduleValveTravel();
    m_bailingOn = false;
    m_pKeyLed->ledOff(kBailingKeyLed);
}

void WaterBailing::flowKeyPressed(std::int32_t state)
{
    // Without the second-function key the same key events belong to the pump current, which
    // WaterPumpFsmData handles.
    if (!m_secondFunction) {
        return;
    }
    m_flowKeyState = state;
    if (state == 1) {
        m_pActive->increaseFlow();
    } else {
        m_pActive->decreaseFlow();
    }
    scheduleFlowRepeat();
}

void WaterBailing::flowKeyReleased()
{
    // Does not ask for the second-function key, so letting go of that key first cannot leave the
    // repeat running.
    m_flowKeyState = 0;
    m_pActive->stopValve();
    m_pTimerService->cancelTimer(EvBtnIncreaseDecreaseBailingFlowTimer::prototype());
}

void WaterBailing::flowRepeat()
{
    if (m_flowKeyState == 1) {
        m_pActive->increaseFlow();
    } else if (m_flowKeyState == 2) {
        m_pActive->decreaseFlow();
    } else {
        // A repeat that arrives after the release finds state 0 and ends the chain, as nothing is
        // scheduled again.
        return;
    }
    scheduleFlowRepeat();
}

void WaterBailing::scheduleValveTravel()
{
    // Cancelling first leaves one pending stop, so an earlier movement's timer cannot cut a new
    // one short.
    m_pTimerService->cancelTimer(EvBailingWaterOpenCloseValveTime::prototype());
    m_pTimerService->scheduleTimer(EvBailingWaterOpenCloseValveTime::prototype(), m_openCloseTimeMs);
}

void WaterBailing::scheduleFlowRepeat()
{
    m_pTimerService->cancelTimer(EvBtnIncreaseDecreaseBailingFlowTimer::prototype());
    m_pTimerService->scheduleTimer(EvBtnIncreaseDecreaseBailingFlowTimer::prototype(), kFlowRepeatMs);
}

void WaterBailing::InternalEventHandler::handle(const EvButtonBailingWaterPressed&)
{
    WaterBailing& b = *m_pOwner;
    if (b.m_bailingOn) {
        b.stopBailing();
    } else {
        // Switching on moves nothing here; it only allows the kinds' execute to drive the valve.
        // Switching off, in contrast, closes it actively.
        b.m_pRegulated->setActive(true);
        b.m_pManual->setActive(true);
        b.m_bailingOn = true;
        b.m_pKeyLed->ledOn(kBailingKeyLed);
    }
}

void WaterBailing::InternalEventHandler::handle(const EvWaterFlowIncreasePressed&)
{
    m_pOwner->flowKeyPressed(1);
}

void WaterBailing::InternalEventHandler::handle(const EvWaterFlowIncreaseReleased&)
{
    m_pOwner->flowKeyReleased();
}

void WaterBailing::InternalEventHandler::handle(const EvWaterFlowDecreasePressed&)
{
    m_pOwner->flowKeyPressed(2);
}

void WaterBailing::InternalEventHandler::handle(const EvWaterFlowDecreaseReleased&)
{
    m_pOwner->flowKeyReleased();
}

void WaterBailing::InternalEventHandler::handle(const EvBtnIncreaseDecreaseBailingFlowTimer&)
{
    m_pOwner->flowRepeat();
}

void WaterBailing::InternalEventHandler::handle(const EvBailingWaterOpenCloseValveTime&)
{
    m_pOwner->m_pActive->stopValve();
}

void WaterBailing::InternalEventHandler::handle(const rb::EvStopBailing& event)
{
    // The event can ask for bailing to be left on. The second test keeps a stop from driving an
    // already closed valve again.
    if (!event.isLeaveBailingValveOn() && m_pOwner->m_bailingOn) {
        m_pOwner->stopBailing();
    }
}

} // namespace kalder::water
