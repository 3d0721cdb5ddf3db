#include "Hw/DDEthernetInterface.h"

#include "Hw/HwModulePerformance.h"

namespace zel {
namespace network {

IDDEthernetInterface::~IDDEthernetInterface() = default;

DDEthernetInterface::DDEthernetInterface(std::int32_t controllerType, std::int32_t instance)
    : m_instance(instance), m_ipAddress(0), m_networkMask(0), m_gateway(0), m_macAddress(6, 0),
      m_name(controllerType >= 0 && controllerType < ETH_TYPE_COUNT
                 ? HwModulePerformance::getEthernetTypeName(static_cast<EthernetInterfaceType>(controllerType))
                 : ""),
      m_controllerType(controllerType), m_state(-1), m_routes()
{
    m_routes.addTail(DDRoute());
}

void DDEthernetInterface::setIpConfiguration(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway)
{
    m_ipAddress = address;
    m_networkMask = mask;
    m_gateway = gateway;
}

void DDEthernetInterface::setRoutes(const DDRouteList& routes)
{
    copyRoutes(routes, m_routes);
}

void DDEthernetInterface::getRoutes(DDRouteList& routes) const
{
    copyRoutes(m_routes, routes);
}

} // namespace network
} // namespace zel
