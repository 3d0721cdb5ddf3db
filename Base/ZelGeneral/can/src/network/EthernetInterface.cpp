#include "ZelGeneral/network/EthernetInterface.h"

#include "DriverConversions.h"
#include "ZelBasic/DebugInfo.h"

namespace zel {
namespace network {

namespace {

MACAddress macAddressOf(const IDDEthernetInterface* driver)
{
    return driver != nullptr ? MACAddress(driver->getMacAddress()) : MACAddress();
}

} // namespace

EthernetInterfaceStatistics::EthernetInterfaceStatistics(IDDEthernetInterface* driver) : m_driver(driver)
{
    if (m_driver == nullptr) {
        ZEL_REPORT_ASSERT_FORMATTED("EthernetInterfaceStatistics::m_pDeviceDriver");
    }
}

DDEthernetStatistics EthernetInterfaceStatistics::getStatistics()
{
    return m_driver != nullptr ? m_driver->getStatistics() : DDEthernetStatistics();
}

EthernetInterface::EthernetInterface(std::unique_ptr<IDDEthernetInterface> driver)
    : m_macAddress(macAddressOf(driver.get())), m_driver(std::move(driver)),
      m_statistics(std::make_unique<EthernetInterfaceStatistics>(m_driver.get()))
{
    if (m_driver == nullptr) {
        ZEL_REPORT_ASSERT_FORMATTED("EthernetInterface::m_pDeviceDriver");
    }
}

void EthernetInterface::setIpConfiguration(const NetworkInterfaceAddresses& configuration)
{
    if (m_driver != nullptr) {
        m_driver->setIpConfiguration(configuration.ipAddress.getValue(), configuration.netMask.getValue(),
                                     configuration.defaultGateway.getValue());
    }
}

void EthernetInterface::getIpConfiguration(NetworkInterfaceAddresses& configuration)
{
    if (m_driver != nullptr) {
        configuration = NetworkInterfaceAddresses{NetworkHostAddress(m_driver->getIpAddress()),
                                        NetworkHostAddress(m_driver->getNetworkMask()),
                                        NetworkHostAddress(m_driver->getGateway())};
    }
}

void EthernetInterface::setRoutes(const RouteList& routes)
{
    if (m_driver != nullptr) {
        m_driver->setRoutes(toDriverRoutes(routes));
    }
}

void EthernetInterface::getRoutes(RouteList& routes)
{
    DDRouteList values;
    if (m_driver != nullptr) {
        m_driver->getRoutes(values);
    }
    fromDriverRoutes(values, routes);
}

ZelString EthernetInterface::getName()
{
    return m_driver != nullptr ? m_driver->getName() : ZelString();
}

std::int32_t EthernetInterface::getInstance()
{
    return m_driver != nullptr ? m_driver->getInstance() : -1;
}

std::int32_t EthernetInterface::getType()
{
    return m_driver != nullptr ? m_driver->getControllerType() : 0;
}

std::int32_t EthernetInterface::getState()
{
    return m_driver != nullptr ? m_driver->getState() : -1;
}

} // namespace network
} // namespace zel
