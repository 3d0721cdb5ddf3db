// FbdIoAddress: the I/O module an FBD transfer is for: location 0 a central
// I/O module, any other a local one (it selects the SDO file ids), and the
// CANopen node id. Ordered by location, then node.
#ifndef IOFBD_MESSAGES_FBDIOADDRESS_H
#define IOFBD_MESSAGES_FBDIOADDRESS_H

#include <cstdint>

namespace zel::iofbd {

struct FbdIoAddress {
    std::uint16_t location = 0;
    std::int32_t node = 0;

    bool operator<(const FbdIoAddress& other) const
    {
        return location < other.location || (location == other.location && node < other.node);
    }
    bool operator==(const FbdIoAddress& other) const { return location == other.location && node == other.node; }
};

} // namespace zel::iofbd

#endif
