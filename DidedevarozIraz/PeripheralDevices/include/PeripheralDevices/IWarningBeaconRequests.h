// IWarningBeaconRequests: the requests for the warning beacon, kept per
// requester (the motor machines pass their motor number, 0 to 31). The
// beacon is on while any requester holds a request; a release by a
// requester without an open request changes nothing. Every new request
// also asks for the horn, taken (and cleared) by the beacon machine.
#ifndef PERIPHERALDEVICES_IWARNINGBEACONREQUESTS_H
#define PERIPHERALDEVICES_IWARNINGBEACONREQUESTS_H

#include <cstdint>

class IWarningBeaconRequests {
public:
    virtual void requestOn(std::int32_t requester) = 0;
    virtual void release(std::int32_t requester) = 0;
    virtual bool isOnRequested() const = 0;
    virtual bool takeHornRequest() = 0;

protected:
    ~IWarningBeaconRequests() = default;
};

#endif
