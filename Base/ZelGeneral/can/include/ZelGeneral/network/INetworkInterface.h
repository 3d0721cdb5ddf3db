// INetworkInterface: a network interface of the module (an Ethernet port or
// a WLAN adapter), a thin layer over its device driver. The interface
// objects do not lock; the interface manager serialises its users.
#ifndef ZELGENERAL_NETWORK_INETWORKINTERFACE_H
#define ZELGENERAL_NETWORK_INETWORKINTERFACE_H

#include <cstdint>

#include "ZelGeneral/network/MACAddress.h"
#include "ZelGeneral/network/NetworkHostAddress.h"

namespace zel::network {

class INetworkInterface {
public:
    virtual ~INetworkInterface();
    virtual void setIpConfiguration(const NetworkInterfaceAddresses& configuration) = 0;
    virtual void getIpConfiguration(NetworkInterfaceAddresses& configuration) = 0;
    virtual void setRoutes(const RouteList& routes) = 0;
    // The driver's routes in the driver's order (the list is emptied first).
    virtual void getRoutes(RouteList& routes) = 0;
    virtual const MACAddress& getMacAddress() = 0;
    virtual ZelString getName() = 0;
    virtual std::int32_t getInstance() = 0;
};

} // namespace zel::network

#endif
