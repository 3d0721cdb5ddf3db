#include "ZelGeneral/network/DriverNetworkInterface.h"

#include "DriverConversions.h"
#include "Hw/IDDEthernetInterface.h"
#include "Hw/IDDWLANInterface.h"
#include "ZelGeneral/network/IEthernetInterface.h"
#include "ZelGeneral/network/IWLANInterface.h"

namespace zel::network {

template <class Interface, class Driver>
DriverNetworkInterface<Interface, Driver>::DriverNetworkInterface(std::unique_ptr<Driver> driver)
    : m_macAddress(driver != nullptr ? MACAddress(driver->getMacAddress()) : MACAddress()), m_driver(std::move(driver))
{
}

template <class Interface, class Driver>
void DriverNetworkInterface<Interface, Driver>::setIpConfiguration(const NetworkInterfaceAddresses& configuration)
{
    if (m_driver != nullptr) {
        m_driver->setIpConfiguration(configuration.ipAddress.getValue(), configuration.netMask.getValue(),
                                     configuration.defaultGateway.getValue());
    }
}

template <class Interface, class Driver>
void DriverNetworkInterface<Interface, Driver>::getIpConfiguration(NetworkInterfaceAddresses& configuration)
{
    if (m_driver != nullptr) {
        configuration = NetworkInterfaceAddresses{NetworkHostAddress(m_driver->getIpAddress()),
                                                  NetworkHostAddress(m_driver->getNetworkMask()),
                                                  NetworkHostAddress(m_driver->getGateway())};
    }
}

template <class Interface, class Driver>
void DriverNetworkInterface<Interface, Driver>::setRoutes(const RouteList& routes)
{
    if (m_driver != nullptr) {
        m_driver->setRoutes(toDriverRoutes(routes));
    }
}

template <class Interface, class Driver>
void DriverNetworkInterface<Interface, Driver>::getRoutes(RouteList& routes)
{
    DDRouteList values;
    if (m_driver != nullptr) {
        m_driver->getRoutes(values);
    }
    fromDriverRoutes(values, routes);
}

template <class Interface, class Driver>
ZelString DriverNetworkInterface<Interface, Driver>::getName()
{
    return m_driver != nullptr ? m_driver->getName() : ZelString();
}

template <class Interface, class Driver>
std::int32_t DriverNetworkInterface<Interface, Driver>::getInstance()
{
    return m_driver != nullptr ? m_driver->getInstance() : -1;
}

template class DriverNetworkInterface<IEthernetInterface, IDDEthernetInterface>;
template class DriverNetworkInterface<IWLANInterface, IDDWLANInterface>;

} // namespace zel::network
