#include "ZelGeneral/can/UnitStatusCollection.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

const char kUnitStatusCollectionSource[] = "UnitStatusCollection";

// The unit's entry, added when missing; null when the map has no room (the
// map has reported it).
template <class V>
V* entryOf(ZelMap<std::int32_t, V>& map, std::int32_t unitId)
{
    V& entry = map[unitId];
    return &entry == &map.getDummyValue() ? nullptr : &entry;
}

} // namespace

UnitStatusCollection::UnitStatusCollection()
    : m_aliveMutex("UnitStatusCollection.m_aliveMutex"),
      m_nmtStates(kUnits),
      m_watchdogs(kUnits),
      m_emErrorMutex("UnitStatusCollection.m_emErrorMutex"),
      m_emErrors(kUnits)
{
}

UnitStatusCollection::UnitStatusCollection(ZelFineStopWatch::CounterSource counter, double counterFrequency)
    : UnitStatusCollection()
{
    m_watchdogs.fill(UnitWatchdog(counter, counterFrequency));
}

UnitStatusCollection& UnitStatusCollection::instance()
{
    return *Singleton<UnitStatusCollection>::getInstance();
}

void UnitStatusCollection::setAlive(std::int32_t unitId, std::uint8_t nmtState)
{
    MutexLock lock(m_aliveMutex);
    UnitWatchdog* watchdog = entryOf(m_watchdogs, unitId);
    NMTState* state = watchdog != nullptr ? entryOf(m_nmtStates, unitId) : nullptr;
    if (state == nullptr) {
        return;
    }
    watchdog->restart();
    state->value = nmtState;
}

bool UnitStatusCollection::isAlive(std::int32_t unitId)
{
    MutexLock lock(m_aliveMutex);
    UnitWatchdog* watchdog = entryOf(m_watchdogs, unitId);
    return watchdog != nullptr && watchdog->isAlive();
}

bool UnitStatusCollection::getNmtState(std::int32_t unitId, std::uint8_t& nmtState)
{
    MutexLock lock(m_aliveMutex);
    UnitWatchdog* watchdog = entryOf(m_watchdogs, unitId);
    const NMTState* state = watchdog != nullptr ? entryOf(m_nmtStates, unitId) : nullptr;
    if (state == nullptr) {
        nmtState = kUnknownNmtState;
        return false;
    }
    nmtState = state->value;
    return watchdog->isAlive();
}

void UnitStatusCollection::setAliveTimeout(std::int32_t unitId, std::int32_t milliseconds)
{
    MutexLock lock(m_aliveMutex);
    UnitWatchdog* watchdog = entryOf(m_watchdogs, unitId);
    if (watchdog != nullptr && !watchdog->setTimeout(milliseconds)) {
        DebugInfo::reportAssertValue(kUnitStatusCollectionSource, __LINE__, milliseconds);
    }
}

void UnitStatusCollection::setEmergencyError(std::int32_t unitId, const EmergencyError& error)
{
    MutexLock lock(m_emErrorMutex);
    EmergencyErrorCollection* errors = entryOf(m_emErrors, unitId);
    if (errors != nullptr) {
        errors->update(error);
    }
}

bool UnitStatusCollection::hasEmergencyError(std::int32_t unitId)
{
    MutexLock lock(m_emErrorMutex);
    const EmergencyErrorCollection* errors = m_emErrors.findValue(unitId);
    return errors != nullptr && !errors->isEmpty();
}

bool UnitStatusCollection::hasEmergencyError(std::int32_t unitId, std::uint16_t errorCode)
{
    MutexLock lock(m_emErrorMutex);
    const EmergencyErrorCollection* errors = m_emErrors.findValue(unitId);
    return errors != nullptr && errors->contains(errorCode);
}
