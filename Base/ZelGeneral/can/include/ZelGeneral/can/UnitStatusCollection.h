// UnitStatusCollection: the process-wide store of the state of every unit of
// the CAN net, by unit id (UnitId.h): whether it is alive (a UnitWatchdog
// per unit), its last NMT state byte (kUnknownNmtState until its first
// heartbeat) and its active emergency errors. The heartbeat and emergency
// receivers feed it; everyone else asks it through a UnitStatusClient.
//
// The program's collection is made on first use (instance). Each map holds
// kUnits units, and a lookup adds a missing unit. Every watchdog is made
// with the collection, so a unit that has sent no heartbeat yet counts as
// alive for the first 5 s of the collection. A unit that no longer finds
// room is the map's failed check ("ZelMap.h"); it is then not alive, its NMT
// state unknown, and nothing is stored for it.
//
// Locks: "UnitStatusCollection.m_aliveMutex" guards the NMT states and the
// watchdogs, "UnitStatusCollection.m_emErrorMutex" the emergency errors; no
// operation holds both. Any thread may call any operation.
#ifndef ZELGENERAL_CAN_UNITSTATUSCOLLECTION_H
#define ZELGENERAL_CAN_UNITSTATUSCOLLECTION_H

#include <cstdint>

#include "Hw/ZelFineStopWatch.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/can/EmergencyError.h"
#include "ZelGeneral/can/EmergencyErrorCollection.h"
#include "ZelGeneral/can/UnitWatchdog.h"

class UnitStatusCollection {
public:
    static constexpr long kUnits = 100;
    static constexpr std::uint8_t kUnknownNmtState = 255;

    // The watchdogs read the performance counter, or the injected counter
    // and its frequency (tests).
    UnitStatusCollection();
    UnitStatusCollection(ZelFineStopWatch::CounterSource counter, double counterFrequency);
    UnitStatusCollection(const UnitStatusCollection&) = delete;
    UnitStatusCollection& operator=(const UnitStatusCollection&) = delete;

    // The program's collection, made on first use.
    static UnitStatusCollection& instance();

    // A heartbeat: restarts the unit's watchdog and keeps the state byte.
    void setAlive(std::int32_t unitId, std::uint8_t nmtState);
    bool isAlive(std::int32_t unitId);
    // Copies the last NMT state byte; answers isAlive.
    bool getNmtState(std::int32_t unitId, std::uint8_t& nmtState);
    // The watchdog time-out from the unit's next heartbeat on; a time-out
    // the watchdog refuses is a failed check ("UnitStatusCollection", with
    // the value) and changes nothing.
    void setAliveTimeout(std::int32_t unitId, std::int32_t milliseconds);

    // Updates the unit's list (EmergencyErrorCollection::update).
    void setEmergencyError(std::int32_t unitId, const EmergencyError& error);
    // False for a unit that never reported an error, else whether it has an
    // active one. Adds no unit.
    bool hasEmergencyError(std::int32_t unitId);
    // Whether the unit has an active error with the code. Adds no unit.
    bool hasEmergencyError(std::int32_t unitId, std::uint16_t errorCode);

    class NMTState {
    public:
        std::uint8_t value = kUnknownNmtState;
    };

private:
    ZelMutex m_aliveMutex;
    ZelMap<std::int32_t, NMTState> m_nmtStates;
    ZelMap<std::int32_t, UnitWatchdog> m_watchdogs;
    ZelMutex m_emErrorMutex;
    ZelMap<std::int32_t, EmergencyErrorCollection> m_emErrors;
};

#endif
