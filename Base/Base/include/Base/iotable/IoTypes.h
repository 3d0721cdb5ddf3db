// The shared value types of the I/O table: the module address a point
// look-up is made for (IoSignalParent), the result of a link look-up
// (IoLinkInfo) and whether a channel type is one of a list (isIoTypeIn).
// The channel types and module type codes themselves are the I/O modules'
// (Base/iomodules/IoModuleCodes.h).
#ifndef BASE_IOTABLE_IOTYPES_H
#define BASE_IOTABLE_IOTYPES_H

#include <cstdint>
#include <initializer_list>

#include "Base/iomodules/IoModuleCodes.h"

// Whether the channel type is one of the types.
inline bool isIoTypeIn(std::int32_t ioType, std::initializer_list<std::int32_t> ioTypes)
{
    for (std::int32_t type : ioTypes) {
        if (type == ioType) {
            return true;
        }
    }
    return false;
}

// The module a point hangs on, as a look-up asks for it: its CAN net (0 or
// 1), the unit whose view is asked (-1 none) and the module's index within
// its type. Built with the table's makeParent and setParentUnit.
struct IoSignalParent {
    std::int32_t net = 0;
    std::int32_t unit = -1;
    std::int32_t moduleIndex = -1;
};

// The result of a link look-up: the first three values of the point's link
// record, the channel numbers of the point's own connector and of the link's
// key, and the link's two flag bytes.
struct IoLinkInfo {
    std::int32_t values[3] = {0, 0, 0};
    std::int32_t ownChannel = 0;
    std::int32_t linkChannel = 0;
    std::uint8_t flags[2] = {0, 0};
};

#endif
