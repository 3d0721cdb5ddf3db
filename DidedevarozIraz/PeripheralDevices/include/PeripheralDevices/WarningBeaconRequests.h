// WarningBeaconRequests: the request keeping of the warning beacon (see
// IWarningBeaconRequests). A repeated request of one requester is one open
// request, but it asks for the horn again. A requester outside 0 to 31 is
// a failed check and changes nothing.
#ifndef PERIPHERALDEVICES_WARNINGBEACONREQUESTS_H
#define PERIPHERALDEVICES_WARNINGBEACONREQUESTS_H

#include <cstdint>

#include "PeripheralDevices/IWarningBeaconRequests.h"

class WarningBeaconRequests : public IWarningBeaconRequests {
public:
    static constexpr std::int32_t kRequesters = 32;

    WarningBeaconRequests() = default;
    virtual ~WarningBeaconRequests() = default;

    void requestOn(std::int32_t requester) override;
    void release(std::int32_t requester) override;
    bool isOnRequested() const override { return m_requests != 0; }
    bool takeHornRequest() override;

private:
    static bool isValid(std::int32_t requester);

    std::uint32_t m_requests = 0;
    bool m_hornRequested = false;
};

#endif
