// DriverNetworkInterface: the network interface operations that every kind
// carries out alike over its device driver, which it owns: the IPv4
// configuration, the routes, the MAC address (read from the driver once, at
// construction), the name and the instance. Without a driver they answer
// empty values (no name, instance -1, no routes); the kind reports the
// missing driver itself. Interface is the kind's interface, Driver its
// driver's; made for the Ethernet port and the WLAN adapter.
#ifndef ZELGENERAL_NETWORK_DRIVERNETWORKINTERFACE_H
#define ZELGENERAL_NETWORK_DRIVERNETWORKINTERFACE_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/network/MACAddress.h"
#include "ZelGeneral/network/NetworkHostAddress.h"

namespace zel::network {

template <class Interface, class Driver>
class DriverNetworkInterface : public Interface {
public:
    void setIpConfiguration(const NetworkInterfaceAddresses& configuration) override;
    void getIpConfiguration(NetworkInterfaceAddresses& configuration) override;
    void setRoutes(const RouteList& routes) override;
    void getRoutes(RouteList& routes) override;
    const MACAddress& getMacAddress() override { return m_macAddress; }
    ZelString getName() override;
    std::int32_t getInstance() override;

protected:
    explicit DriverNetworkInterface(std::unique_ptr<Driver> driver);

    // Null when the interface was made without one.
    Driver* driver() const { return m_driver.get(); }

private:
    MACAddress m_macAddress;
    std::unique_ptr<Driver> m_driver;
};

} // namespace zel::network

#endif
