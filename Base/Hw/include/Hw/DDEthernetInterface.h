// The Ethernet driver of the PC platform. There is no interface hardware to
// configure here: the driver records what it is told (IP configuration,
// routes) without touching the host and hands it back; its name comes from
// the controller type, its MAC address is six zero bytes, its state -1
// (unknown) and its statistics zero.
#ifndef HW_DDETHERNETINTERFACE_H
#define HW_DDETHERNETINTERFACE_H

#include <cstdint>

#include "Hw/IDDEthernetInterface.h"

namespace zel {
namespace network {

class DDEthernetInterface : public IDDEthernetInterface {
public:
    // Valid controller types are 1 to 9 (EthernetInterfaceType).
    static bool isValidType(std::int32_t controllerType) { return controllerType >= 1 && controllerType <= 9; }

    DDEthernetInterface(std::int32_t controllerType, std::int32_t instance);

    void setIpConfiguration(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway) override;
    void setRoutes(const DDRouteList& routes) override;
    std::int32_t getInstance() const override { return m_instance; }
    DDMacBytes getMacAddress() const override { return m_macAddress; }
    ZelString getName() const override { return m_name; }
    std::int32_t getControllerType() const override { return m_controllerType; }
    std::uint32_t getIpAddress() const override { return m_ipAddress; }
    std::uint32_t getNetworkMask() const override { return m_networkMask; }
    std::uint32_t getGateway() const override { return m_gateway; }
    void getRoutes(DDRouteList& routes) const override;
    std::int32_t getState() const override { return m_state; }
    DDEthernetStatistics getStatistics() const override { return DDEthernetStatistics(); }

private:
    std::int32_t m_instance;
    std::uint32_t m_ipAddress;
    std::uint32_t m_networkMask;
    std::uint32_t m_gateway;
    DDMacBytes m_macAddress;
    ZelString m_name;
    std::int32_t m_controllerType;
    std::int32_t m_state;
    DDRouteList m_routes;
};

} // namespace network
} // namespace zel

#endif
