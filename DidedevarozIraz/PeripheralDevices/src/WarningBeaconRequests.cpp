/*
 * Keeps one bit per requester of the beacon and a separate horn request that is consumed once.
 */
#include "PeripheralDevices/WarningBeaconRequests.h"

#include "ZelBasic/DebugInfo.h"

bool WarningBeaconRequests::isValid(std::int32_t requester)
{
    if (requester < 0 || requester >= kRequesters) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, requester);
        return false;
    }
    return true;
}

void WarningBeaconRequests::requestOn(std::int32_t requester)
{
    if (!isValid(requester)) {
        return;
    }
    // The range check must come before the shift. Requesters 0 and 2 give the mask 5; releasing 0
    // leaves 4 and the horn request stays.
    m_requests |= 1u << requester;
    m_hornRequested = true;
}

void WarningBeaconRequests::release(std::int32_t requester)
{
    if (!isValid(requester)) {
        return;
    }
    m_requests &= ~(1u << requester);
    if (m_requests == 0) {
        m_hornRequested = false;
    }
}

bool WarningBeaconRequests::takeHornRequest()
{
    const bool requested = m_hornRequested;
    // Reading clears the request, so one requestOn() yields one true.
    m_hornRequested = false;
    return requested;
}
