/*
 * Controls a windscreen wiper and washer with a single key, through a state machine advanced by
 * execute(). A short press from off wipes for m_wipingTime; a longer hold passes through
 * continuous wiping to washing. Each call makes at most one transition, and enter() writes the LED
 * and database outputs from a table only when the state has changed. WindscreenWiperManager
 * supplies the item numbers and connects the machine to events.
 */
#include "Misc/WindscreenWiper.h"

#include "KMInterface/KMItemIds.h"
#include "Misc/KeyLedFacade.h"

namespace {

struct WiperStateOutputs {
    bool wiper;
    bool washer;
    int ledPattern;
};

// Index: state 1..8.
constexpr WiperStateOutputs kWiperStates[] = {
    {false, false, 0}, {false, false, 0}, {false, false, 1}, {true, false, 2}, {true, false, 1},
    {true, false, 1},  {true, false, 1},  {true, false, 1},  {true, true, 1},
};

} // namespace

WindscreenWiper::WindscreenWiper(long wiperItem, long washerItem, long keyLed, rb::gearbox::IKeyLed* keyLeds,
                                 ZelStopWatch::TickSource ticks)
    : m_stepWatch(ticks),
      m_wipingWatch(ticks),
      m_wiperItem(wiperItem),
      m_washerItem(washerItem),
      m_keyLed(keyLed),
      m_pKeyLeds(keyLeds != nullptr ? keyLeds : kalder::misc::KeyLedFacade::instance())
{
}

void WindscreenWiper::execute()
{
    const int before = m_state;
    switch (m_state) {
    case 1:
        if (m_keyPressed) {
            startStep(m_shortTime, 2);
        }
        break;
    case 2:
        // The release decides: before m_shortTime has run out it gives timed wiping, while a key
        // still held at expiry moves on towards washing.
        if (!m_keyPressed) {
            m_wipingWatch.startWithTimeout(m_wipingTime, true);
            m_state = 3;
        } else if (m_stepWatch.isExpired()) {
            startStep(m_washDelay, 7);
        }
        break;
    case 3:
        // A short press during timed wiping ends in state 1, off. The wiper stays on in state 5
        // until the release.
        if (m_keyPressed) {
            startStep(m_shortTime, 5);
        } else if (m_wipingWatch.isExpired()) {
            m_state = 1;
        }
        break;
    case 4:
        if (m_keyPressed) {
            startStep(m_shortTime, 6);
        }
        break;
    // States 5 and 6 behave alike and differ only in where they came from: timed or continuous
    // wiping.
    case 5:
    case 6:
        if (!m_keyPressed) {
            m_state = 1;
        } else if (m_stepWatch.isExpired()) {
            startStep(m_washDelay, 7);
        }
        break;
    // Reached by holding the key: the wiper runs without water for m_washDelay. A release here
    // leaves the wiper on in state 4, so from off a hold past m_shortTime, then released, gives 1,
    // 2, 7, 4.
    case 7:
        if (!m_keyPressed) {
            m_state = 4;
        } else if (m_stepWatch.isExpired()) {
            m_state = 8;
        }
        break;
    // Water flows only while the key is held; the release keeps the wiper running.
    case 8:
        if (!m_keyPressed) {
            m_state = 4;
        }
        break;
    default:
        break;
    }
    if (m_state != before) {
        enter(m_state);
    }
}

void WindscreenWiper::startStep(std::int32_t timeoutMs, int state)
{
    m_stepWatch.startWithTimeout(timeoutMs, true);
    m_state = state;
}

void WindscreenWiper::enter(int state)
{
    const WiperStateOutputs& outputs = kWiperStates[state];
    // A key LED or item number of -1 means there is none. The LED is also left alone when the
    // pattern repeats, as from state 4 to 6, where both use pattern 1.
    if (m_keyLed != -1 && outputs.ledPattern != m_lastLedPattern) {
        m_lastLedPattern = outputs.ledPattern;
        if (outputs.ledPattern == 1) {
            m_pKeyLeds->ledOn(m_keyLed);
        } else if (outputs.ledPattern == 2) {
            m_pKeyLeds->setLed(m_keyLed, 1);
        } else {
            m_pKeyLeds->ledOff(m_keyLed);
        }
    }
    if (m_wiperItem != -1) {
        m_db.setBool(DataBaseIdent(static_cast<std::int32_t>(m_wiperItem), DataBaseIdent::kOwnUnit, 0), outputs.wiper);
    }
    if (m_washerItem != -1) {
        m_db.setBool(DataBaseIdent(static_cast<std::int32_t>(m_washerItem), DataBaseIdent::kOwnUnit, 0),
                     outputs.washer);
    }
}

WindscreenWiperManager::WindscreenWiperManager(zel::events::IEventService* eventService,
                                               rb::gearbox::IKeyLed* keyLeds, ZelStopWatch::TickSource ticks)
    : WindscreenWiper(DBI_OUT_R_WINDSCREEN_WIPER, DBI_OUT_R_WINDSCREEN_WASH, kKeyLed, keyLeds, ticks),
      m_pEventService(eventService),
      m_handler(this)
{
    m_eventEntry.enter(m_pEventService, &m_handler);
}

WindscreenWiperManager::~WindscreenWiperManager() = default;
