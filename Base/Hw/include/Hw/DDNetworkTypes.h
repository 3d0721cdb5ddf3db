// Values the network interface drivers exchange with the interface objects:
// IPv4 addresses as 32-bit values, routes and the Ethernet statistics.
#ifndef HW_DDNETWORKTYPES_H
#define HW_DDNETWORKTYPES_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelVector.h"

namespace zel::network {

struct DDRoute {
    std::uint32_t destination = 0;
    std::uint32_t mask = 0;
    std::uint32_t gateway = 0;
};

using DDRouteList = ZelList<DDRoute>;
using DDMacBytes = ZelVector<std::uint8_t>;

// The six counters of an Ethernet port.
struct DDEthernetStatistics {
    std::uint32_t receivedPackets = 0;
    std::uint32_t sentPackets = 0;
    std::uint32_t receiveErrors = 0;
    std::uint32_t sendErrors = 0;
    std::uint32_t droppedPackets = 0;
    std::uint32_t collisions = 0;
};

// Copies the routes element by element (the target is emptied first).
void copyRoutes(const DDRouteList& from, DDRouteList& to);

} // namespace zel::network

#endif
