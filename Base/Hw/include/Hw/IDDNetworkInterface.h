// The device driver of a network interface (an Ethernet port or a WLAN
// adapter): what every kind offers, as the interface objects use it.
#ifndef HW_IDDNETWORKINTERFACE_H
#define HW_IDDNETWORKINTERFACE_H

#include <cstdint>

#include "Hw/DDNetworkTypes.h"
#include "ZelBasic/ZelString.h"

namespace zel::network {

class IDDNetworkInterface {
public:
    virtual void setIpConfiguration(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway) = 0;
    virtual void setRoutes(const DDRouteList& routes) = 0;
    virtual std::int32_t getInstance() const = 0;
    virtual DDMacBytes getMacAddress() const = 0;
    virtual ZelString getName() const = 0;
    virtual std::int32_t getControllerType() const = 0;
    virtual std::uint32_t getIpAddress() const = 0;
    virtual std::uint32_t getNetworkMask() const = 0;
    virtual std::uint32_t getGateway() const = 0;
    virtual void getRoutes(DDRouteList& routes) const = 0;
    virtual ~IDDNetworkInterface();
};

} // namespace zel::network

#endif
