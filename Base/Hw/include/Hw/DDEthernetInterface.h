// The Ethernet driver of the PC platform. There is no interface hardware to
// configure here: the driver records what it is told (IP configuration,
// routes) without touching the host and hands it back; its name comes from
// the controller type, its MAC address is six zero bytes, its state -1
// (unknown) and its statistics zero.
#ifndef HW_DDETHERNETINTERFACE_H
#define HW_DDETHERNETINTERFACE_H

#include <cstdint>

#include "Hw/DDNetworkPort.h"
#include "Hw/IDDEthernetInterface.h"

namespace zel::network {

class DDEthernetInterface : public DDNetworkPort<IDDEthernetInterface> {
public:
    // Valid controller types are 1 to 9 (EthernetInterfaceType).
    static bool isValidType(std::int32_t controllerType) { return controllerType >= 1 && controllerType <= 9; }

    // Starts with one route of zeros.
    DDEthernetInterface(std::int32_t controllerType, std::int32_t instance);

    std::int32_t getState() const override { return -1; }
    DDEthernetStatistics getStatistics() const override { return DDEthernetStatistics(); }
};

} // namespace zel::network

#endif
