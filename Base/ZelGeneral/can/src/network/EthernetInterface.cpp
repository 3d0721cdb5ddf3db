#include "ZelGeneral/network/EthernetInterface.h"

#include "ZelBasic/DebugInfo.h"

namespace zel::network {

EthernetInterfaceStatistics::EthernetInterfaceStatistics(IDDEthernetInterface* driver) : m_driver(driver)
{
    if (m_driver == nullptr) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "EthernetInterfaceStatistics::m_pDeviceDriver");
    }
}

DDEthernetStatistics EthernetInterfaceStatistics::getStatistics()
{
    return m_driver != nullptr ? m_driver->getStatistics() : DDEthernetStatistics();
}

EthernetInterface::EthernetInterface(std::unique_ptr<IDDEthernetInterface> driver)
    : DriverNetworkInterface(std::move(driver)),
      m_statistics(std::make_unique<EthernetInterfaceStatistics>(this->driver()))
{
    if (this->driver() == nullptr) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "EthernetInterface::m_pDeviceDriver");
    }
}

std::int32_t EthernetInterface::getType()
{
    return driver() != nullptr ? driver()->getControllerType() : 0;
}

std::int32_t EthernetInterface::getState()
{
    return driver() != nullptr ? driver()->getState() : -1;
}

} // namespace zel::network
