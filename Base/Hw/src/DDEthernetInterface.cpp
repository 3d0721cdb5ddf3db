#include "Hw/DDEthernetInterface.h"

#include "Hw/HwModulePerformance.h"

namespace zel {
namespace network {

IDDEthernetInterface::~IDDEthernetInterface() = default;
IDDEthernetInterfacePrivate::~IDDEthernetInterfacePrivate() = default;

DDEthernetInterfacePrivate::DDEthernetInterfacePrivate(std::int32_t controllerType, std::int32_t instance)
    : m_instance(instance), m_ipAddress(0), m_networkMask(0), m_gateway(0), m_macAddress(6, 0),
      m_name(controllerType >= 0 && controllerType < ETH_TYPE_COUNT
                 ? HwModulePerformance::getEthernetTypeName(static_cast<EthernetInterfaceType>(controllerType))
                 : ""),
      m_controllerType(controllerType), m_state(-1), m_routes()
{
    m_routes.addTail(DDRoute());
}

void DDEthernetInterfacePrivate::setIpConfiguration(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway)
{
    m_ipAddress = address;
    m_networkMask = mask;
    m_gateway = gateway;
}

void DDEthernetInterfacePrivate::setRoutes(const DDRouteList& routes)
{
    copyRoutes(routes, m_routes);
}

void DDEthernetInterfacePrivate::getRoutes(DDRouteList& routes) const
{
    copyRoutes(m_routes, routes);
}

DDEthernetInterface::DDEthernetInterface(std::int32_t controllerType, std::int32_t instance)
    : m_private(std::make_unique<DDEthernetInterfacePrivate>(controllerType, instance))
{
}

void DDEthernetInterface::setIpConfiguration(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway)
{
    m_private->setIpConfiguration(address, mask, gateway);
}

void DDEthernetInterface::setRoutes(const DDRouteList& routes)
{
    m_private->setRoutes(routes);
}

std::int32_t DDEthernetInterface::getInstance() const
{
    return m_private->getInstance();
}

DDMacBytes DDEthernetInterface::getMacAddress() const
{
    return m_private->getMacAddress();
}

ZelString DDEthernetInterface::getName() const
{
    return m_private->getName();
}

std::int32_t DDEthernetInterface::getControllerType() const
{
    return m_private->getControllerType();
}

std::uint32_t DDEthernetInterface::getIpAddress() const
{
    return m_private->getIpAddress();
}

std::uint32_t DDEthernetInterface::getNetworkMask() const
{
    return m_private->getNetworkMask();
}

std::uint32_t DDEthernetInterface::getGateway() const
{
    return m_private->getGateway();
}

void DDEthernetInterface::getRoutes(DDRouteList& routes) const
{
    m_private->getRoutes(routes);
}

std::int32_t DDEthernetInterface::getState() const
{
    return m_private->getState();
}

DDEthernetStatistics DDEthernetInterface::getStatistics() const
{
    return m_private->getStatistics();
}

} // namespace network
} // namespace zel
