#include "ZelGeneral/can/UnitStatusClient.h"

#include "ZelGeneral/can/UnitStatusCollection.h"

UnitStatusClient::UnitStatusClient() : m_collection(&UnitStatusCollection::instance()) {}

bool UnitStatusClient::isAlive(std::int32_t unitId) const
{
    return m_collection->isAlive(unitId);
}

bool UnitStatusClient::getNmtState(std::int32_t unitId, std::uint8_t& nmtState) const
{
    return m_collection->getNmtState(unitId, nmtState);
}

void UnitStatusClient::setEmergencyError(std::int32_t unitId, const EmergencyError& error) const
{
    m_collection->setEmergencyError(unitId, error);
}

bool UnitStatusClient::hasEmergencyError(std::int32_t unitId) const
{
    return m_collection->hasEmergencyError(unitId);
}

bool UnitStatusClient::hasEmergencyError(std::int32_t unitId, std::uint16_t errorCode) const
{
    return m_collection->hasEmergencyError(unitId, errorCode);
}

void UnitStatusClient::setAliveTimeout(std::int32_t unitId, std::int32_t milliseconds) const
{
    m_collection->setAliveTimeout(unitId, milliseconds);
}
