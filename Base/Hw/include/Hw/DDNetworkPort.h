// DDNetworkPort: the part every PC network driver keeps alike: the
// instance, the controller type and its name, a MAC address of six zero
// bytes, the IPv4 configuration (0 until set) and the routes, stored as
// copies. Interface is the driver interface of the kind (IDDEthernetInterface,
// IDDWLANInterface); the kind adds the rest.
#ifndef HW_DDNETWORKPORT_H
#define HW_DDNETWORKPORT_H

#include <cstdint>

#include "Hw/DDNetworkTypes.h"
#include "ZelBasic/ZelString.h"

namespace zel::network {

template <class Interface>
class DDNetworkPort : public Interface {
public:
    void setIpConfiguration(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway) override
    {
        m_ipAddress = address;
        m_networkMask = mask;
        m_gateway = gateway;
    }
    void setRoutes(const DDRouteList& routes) override { copyRoutes(routes, m_routes); }
    std::int32_t getInstance() const override { return m_instance; }
    DDMacBytes getMacAddress() const override { return m_macAddress; }
    ZelString getName() const override { return m_name; }
    std::int32_t getControllerType() const override { return m_controllerType; }
    std::uint32_t getIpAddress() const override { return m_ipAddress; }
    std::uint32_t getNetworkMask() const override { return m_networkMask; }
    std::uint32_t getGateway() const override { return m_gateway; }
    void getRoutes(DDRouteList& routes) const override { copyRoutes(m_routes, routes); }

protected:
    DDNetworkPort(std::int32_t controllerType, std::int32_t instance, const ZelString& name)
        : m_instance(instance), m_macAddress(6, 0), m_name(name), m_controllerType(controllerType)
    {
    }

    DDRouteList& routes() { return m_routes; }

private:
    std::int32_t m_instance;
    std::uint32_t m_ipAddress = 0;
    std::uint32_t m_networkMask = 0;
    std::uint32_t m_gateway = 0;
    DDMacBytes m_macAddress;
    ZelString m_name;
    std::int32_t m_controllerType;
    DDRouteList m_routes;
};

} // namespace zel::network

#endif
