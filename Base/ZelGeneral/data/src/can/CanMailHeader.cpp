#include "ZelGeneral/can/CanMailHeader.h"

bool CanMailHeader::operator<(const CanMailHeader& other) const
{
    if (isBroadcast() != other.isBroadcast()) {
        return !isBroadcast();
    }
    if (net != other.net) {
        return net < other.net;
    }
    if (functionCode != other.functionCode) {
        return functionCode < other.functionCode;
    }
    return !isBroadcast() && module < other.module;
}

bool CanMailHeader::operator==(const CanMailHeader& other) const
{
    return !(*this < other) && !(other < *this);
}
