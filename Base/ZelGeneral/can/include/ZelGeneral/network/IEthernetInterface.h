// IEthernetInterface: an Ethernet port, with its controller type, its driver
// state and its statistics.
#ifndef ZELGENERAL_NETWORK_IETHERNETINTERFACE_H
#define ZELGENERAL_NETWORK_IETHERNETINTERFACE_H

#include <cstdint>

#include "Hw/DDNetworkTypes.h"
#include "ZelGeneral/network/INetworkInterface.h"

namespace zel::network {

class IEthernetInterfaceStatistics {
public:
    virtual ~IEthernetInterfaceStatistics();
    virtual DDEthernetStatistics getStatistics() = 0;
};

class IEthernetInterface : public INetworkInterface {
public:
    // The controller type (EthernetInterfaceType).
    virtual std::int32_t getType() = 0;
    // The driver's state; -1 (unknown) on the PC.
    virtual std::int32_t getState() = 0;
    virtual IEthernetInterfaceStatistics& getStatistics() = 0;
};

} // namespace zel::network

#endif
