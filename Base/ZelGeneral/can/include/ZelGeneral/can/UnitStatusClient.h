// UnitStatusClient: the handle through which the program asks for the state
// of a unit (by unit id, UnitId.h): it forwards to a UnitStatusCollection,
// the program's one unless another is given. The handle holds nothing but
// the collection (not owned); keep one as a member or make one where needed.
#ifndef ZELGENERAL_CAN_UNITSTATUSCLIENT_H
#define ZELGENERAL_CAN_UNITSTATUSCLIENT_H

#include <cstdint>

class EmergencyError;
class UnitStatusCollection;

class UnitStatusClient {
public:
    UnitStatusClient();
    explicit UnitStatusClient(UnitStatusCollection& collection) : m_collection(&collection) {}

    bool isAlive(std::int32_t unitId) const;
    bool getNmtState(std::int32_t unitId, std::uint8_t& nmtState) const;
    // An active error joins the unit's list, a cleared one leaves it.
    void setEmergencyError(std::int32_t unitId, const EmergencyError& error) const;
    bool hasEmergencyError(std::int32_t unitId) const;
    bool hasEmergencyError(std::int32_t unitId, std::uint16_t errorCode) const;
    void setAliveTimeout(std::int32_t unitId, std::int32_t milliseconds) const;

private:
    UnitStatusCollection* m_collection;
};

#endif
