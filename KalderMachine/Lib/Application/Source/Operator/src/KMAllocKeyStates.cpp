#include "KMAllocKeyStates.h"

namespace km {
namespace allockey {

namespace {

constexpr std::int32_t kModeDeallocated = 0;
constexpr std::int32_t kModeAllocated = 1;
constexpr std::int32_t kModeIdle = 2;
constexpr std::int32_t kModeSetup = 3;
constexpr std::int32_t kModeDrilling = 4;
constexpr std::int32_t kModeDieselDrilling = 7;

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
    d.keyLeds().ledOnAtPanel(KMAllocKeyFsmData::kAllocationKey, d.getAllocatingPanel());
    d.sendStatusBarSymbol(KMAllocKeyFsmData::kAllocatedSymbol);
}

void SKMAllocKey::onExit(const zel::events::Event&)
{
    // Giving the machine up ends every mode: the consumers fall back to idle.
    getFsm()->announce(EvKMModeIdle::prototype());
}

KMModeState::KMModeState(const char* name, KMAllocKeyFsmData* data, zel::events::IEventService* events)
    : State(ZelString(name), data), m_pEvents(events)
{
    m_pEvents->addEventHandler(this);
}

KMModeState::~KMModeState()
{
    m_pEvents->removeEventHandler(this);
}

void KMModeState::handle(const KMIncomingKeyEvent& key)
{
    if (isActive()) {
        route(key);
    }
}

void SKMIdle::onEntry(const zel::events::Event&)
{
    data().setMachineMode(kModeIdle);
    data().announce(EvKMModeIdle::prototype());
}

void SKMIdle::route(const KMIncomingKeyEvent& key)
{
    data().routeCommonKey(key);
}

void SKMModeSetup::onEntry(const zel::events::Event&)
{
    data().setMachineMode(kModeSetup);
    data().announce(EvKMModeSetup::prototype());
    data().keyLeds().ledOn(KMAllocKeyFsmData::kSetupKey);
    data().sendSetupAllocation(true);
}

void SKMModeSetup::onExit(const zel::events::Event&)
{
    data().keyLeds().ledOff(KMAllocKeyFsmData::kSetupKey);
    data().sendSetupAllocation(false);
}

void SKMModeSetup::route(const KMIncomingKeyEvent& key)
{
    data().routeCommonKey(key);
    data().routeSetupKey(key);
    data().routeTiltSupportKey(key);
}

void SKMModeDrilling::onEntry(const zel::events::Event&)
{
    data().setMachineMode(kModeDrilling);
    data().announce(EvKMModeDrilling::prototype());
    data().keyLeds().ledOn(KMAllocKeyFsmData::kDrillingKey);
}

void SKMModeDrilling::onExit(const zel::events::Event&)
{
    data().keyLeds().ledOff(KMAllocKeyFsmData::kDrillingKey);
}

void SKMModeDrilling::route(const KMIncomingKeyEvent& key)
{
    switch (key.getKeyCode()) {
    case 56:
    case 57:
    case 89:
    case 92:
        data().forwardKey(key);
        break;
    default:
        data().routeCommonKey(key);
        data().routeTiltSupportKey(key);
        data().routeDrillingKey(key);
        break;
    }
}

void SKMModeDieselDrilling::onEntry(const zel::events::Event&)
{
    data().setMachineMode(kModeDieselDrilling);
    data().announce(EvKMModeDieselDrilling::prototype());
    data().keyLeds().ledOn(KMAllocKeyFsmData::kDrillingKey);
}

void SKMModeDieselDrilling::onExit(const zel::events::Event&)
{
    data().keyLeds().ledOff(KMAllocKeyFsmData::kDrillingKey);
}

void SKMModeDieselDrilling::route(const KMIncomingKeyEvent& key)
{
    data().routeCommonKey(key);
    data().routeTiltSupportKey(key);
    data().routeDrillingKey(key);
}

bool GuardDrillingToSetup::evaluate(const zel::events::Event&)
{
    return data().areLeversCentered() && !data().isDrillingOrThrustOn() &&
           (data().isThrustMotorRunning() || data().isDieselEngineOn());
}

bool GuardSetupToDrilling::evaluate(const zel::events::Event&)
{
    return data().areLeversCentered() && (data().isThrustOrDriveRunning() || data().isDieselEngineOn());
}

bool GuardIdleToDieselPositioning::evaluate(const zel::events::Event&)
{
    return !data().isThrustOrDriveRunning() && data().isDieselEngineOn() && data().areLeversCentered() &&
           !data().isDrillingOrThrustOn();
}

void SKMModeDrillingAction::action(const EvExecute&)
{
    if (!getFsm()->isThrustOrDriveRunning()) {
        getFsm()->dispatch(EvTrigModeIdle::prototype());
    }
}

void SKMModeDieselDrillingAction::action(const EvExecute&)
{
    if (!getFsm()->isDieselEngineOn()) {
        getFsm()->dispatch(EvTrigModeIdle::prototype());
    }
}

} // namespace allockey
} // namespace km
