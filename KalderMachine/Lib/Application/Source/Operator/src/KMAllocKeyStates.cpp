/*
 * Implements what the states do on entry, on exit and with keys, along with the guards and tick
 * actions. Each mode state registers for incoming keys when constructed, but routes them only
 * while it is active. Entering a mode writes its code, announces it and lights its LED. The guards
 * and actions read the machine inputs through the shared data object, and an action leaves a mode
 * by dispatching EvTrigModeIdle instead of changing state itself.
 */
#include "KMAllocKeyStates.h"

#include <utility>

namespace km::allockey {

namespace {

// These codes go out unchanged through the machine mode datapoint, so renumbering them changes
// what its readers see. Allocating writes 1 and then, as idle is the initial mode, 2.
constexpr std::int32_t kModeDeallocated = 0;
constexpr std::int32_t kModeAllocated = 1;
constexpr std::int32_t kModeIdle = 2;
constexpr std::int32_t kModeSetup = 3;
constexpr std::int32_t kModeDrilling = 4;
constexpr std::int32_t kModeDieselDrilling = 7;

// The keys that both drilling modes route.
void routeDrillingModeKey(KMAllocKeyFsmData& d, const KMIncomingKeyEvent& key)
{
    // All three calls are made for each key, since a code can belong to more than one: 95
    // publishes an event in the first and is forwarded by the third.
    d.routeCommonKey(key);
    d.routeTiltSupportKey(key);
    d.routeDrillingKey(key);
}

} // namespace

void SKMDeallocKey::onEntry(const zel::events::Event&)
{
    KMAllocKeyFsmData& d = *getFsm();
    d.setMachineMode(kModeDeallocated);
    d.keyLeds().ledOff(KMAllocKeyFsmData::kAllocationKey);
    d.sendStatusBarSymbol(KMAllocKeyFsmData::kDeallocatedSymbol);
}

void SKMAllocKey::onEntry(const zel::events::Event&)
{
    KMAllocKeyFsmData& d = *getFsm();
    d.setMachineMode(kModeAllocated);
    // Lit at the panel that holds the allocation, read at the moment of entry.
    d.keyLeds().ledOnAtPanel(KMAllocKeyFsmData::kAllocationKey, d.getAllocatingPanel());
    d.sendStatusBarSymbol(KMAllocKeyFsmData::kAllocatedSymbol);
}

void SKMAllocKey::onExit(const zel::events::Event&)
{
    // Giving the machine up ends every mode: the consumers fall back to idle.
    getFsm()->announce(EvKMModeIdle::prototype());
}

KMModeState::KMModeState(const char* name, KMAllocKeyFsmData* data, zel::events::IEventService* events,
                         std::int32_t mode, boost::intrusive_ptr<zel::events::Event> announcement,
                         std::int32_t ledKey)
    : State(ZelString(name), data),
      m_pEvents(events),
      m_mode(mode),
      m_announcement(std::move(announcement)),
      m_ledKey(ledKey)
{
    // Stays registered for the whole life of the state, not just while the mode is active.
    m_pEvents->addEventHandler(this);
}

KMModeState::~KMModeState()
{
    m_pEvents->removeEventHandler(this);
}

void KMModeState::handle(const KMIncomingKeyEvent& key)
{
    // All four mode states receive each incoming key. Without this test, one press would be routed
    // once for each of them.
    if (isActive()) {
        route(key);
    }
}

void KMModeState::onEntry(const zel::events::Event&)
{
    // The mode code is written before the announcement, so a handler of the announcement can
    // already read the new mode.
    data().setMachineMode(m_mode);
    data().announce(m_announcement);
    if (m_ledKey != kNoLed) {
        data().keyLeds().ledOn(m_ledKey);
    }
}

void KMModeState::onExit(const zel::events::Event&)
{
    if (m_ledKey != kNoLed) {
        // Both drilling modes use the same LED, so on a change between them this must run before
        // the new mode's onEntry, or the LED would end up dark.
        data().keyLeds().ledOff(m_ledKey);
    }
}

SKMIdle::SKMIdle(KMAllocKeyFsmData* data, zel::events::IEventService* events)
    : KMModeState("SKMIdle", data, events, kModeIdle, EvKMModeIdle::prototype(), kNoLed)
{
}

void SKMIdle::route(const KMIncomingKeyEvent& key)
{
    data().routeCommonKey(key);
}

SKMModeSetup::SKMModeSetup(KMAllocKeyFsmData* data, zel::events::IEventService* events)
    : KMModeState("SKMModeSetup", data, events, kModeSetup, EvKMModeSetup::prototype(), KMAllocKeyFsmData::kSetupKey)
{
}

void SKMModeSetup::onEntry(const zel::events::Event& event)
{
    KMModeState::onEntry(event);
    // Paired with the false sent in onExit; both must stay together or the move process would keep
    // an outdated allocation.
    data().sendSetupAllocation(true);
}

void SKMModeSetup::onExit(const zel::events::Event& event)
{
    KMModeState::onExit(event);
    data().sendSetupAllocation(false);
}

void SKMModeSetup::route(const KMIncomingKeyEvent& key)
{
    data().routeCommonKey(key);
    data().routeSetupKey(key);
    data().routeTiltSupportKey(key);
}

SKMModeDrilling::SKMModeDrilling(KMAllocKeyFsmData* data, zel::events::IEventService* events)
    : KMModeState("SKMModeDrilling", data, events, kModeDrilling, EvKMModeDrilling::prototype(),
                  KMAllocKeyFsmData::kDrillingKey)
{
}

void SKMModeDrilling::route(const KMIncomingKeyEvent& key)
{
    // These four codes are in none of the forwarding lists, so they work in this mode alone.
    // Diesel drilling ignores them.
    switch (key.getKeyCode()) {
    case 56:
    case 57:
    case 89:
    case 92:
        data().forwardKey(key);
        break;
    default:
        routeDrillingModeKey(data(), key);
        break;
    }
}

SKMModeDieselDrilling::SKMModeDieselDrilling(KMAllocKeyFsmData* data, zel::events::IEventService* events)
    : KMModeState("SKMModeDieselDrilling", data, events, kModeDieselDrilling, EvKMModeDieselDrilling::prototype(),
                  KMAllocKeyFsmData::kDrillingKey)
{
}

void SKMModeDieselDrilling::route(const KMIncomingKeyEvent& key)
{
    routeDrillingModeKey(data(), key);
}

bool GuardDrillingToSetup::evaluate(const zel::events::Event&)
{
    // With diesel on, levers centred and neither drilling nor thrust on, this is true. With just
    // the hydraulic drive running it is false.
    return data().areLeversCentered() && !data().isDrillingOrThrustOn() &&
           (data().isThrustMotorRunning() || data().isDieselEngineOn());
}

bool GuardSetupToDrilling::evaluate(const zel::events::Event&)
{
    // Unlike the guard above, the hydraulic drive counts as power here, and drilling or thrust
    // being on does not block.
    return data().areLeversCentered() && (data().isThrustOrDriveRunning() || data().isDieselEngineOn());
}

bool GuardIdleToDieselPositioning::evaluate(const zel::events::Event&)
{
    // Diesel must be the sole source: diesel on with the drive also running gives false.
    return !data().isThrustOrDriveRunning() && data().isDieselEngineOn() && data().areLeversCentered() &&
           !data().isDrillingOrThrustOn();
}

void SKMModeDrillingAction::action(const EvExecute&)
{
    // Diesel does not count, so drilling falls back to idle when thrust motor and drive are both
    // off, even with the engine on.
    if (!getFsm()->isThrustOrDriveRunning()) {
        getFsm()->dispatch(EvTrigModeIdle::prototype());
    }
}

void SKMModeDieselDrillingAction::action(const EvExecute&)
{
    // Looks at the engine alone; a start of the electric systems is handled by transitions of its
    // own.
    if (!getFsm()->isDieselEngineOn()) {
        getFsm()->dispatch(EvTrigModeIdle::prototype());
    }
}

} // namespace km::allockey
