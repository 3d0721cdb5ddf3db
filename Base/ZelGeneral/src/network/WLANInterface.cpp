#include "ZelGeneral/network/WLANInterface.h"

#include "DriverConversions.h"
#include "ZelBasic/DebugInfo.h"

namespace zel {
namespace network {

WLANInterface::WLANInterface(std::unique_ptr<IDDWLANInterface> driver)
    : m_macAddress(driver != nullptr ? MACAddress(driver->getMacAddress()) : MACAddress()), m_driver(std::move(driver))
{
    if (m_driver == nullptr) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "WLANInterface::m_pDeviceDriver");
    }
}

void WLANInterface::setIpConfiguration(const IpConfiguration& configuration)
{
    if (m_driver != nullptr) {
        m_driver->setIpConfiguration(configuration.address.getValue(), configuration.mask.getValue(),
                                     configuration.gateway.getValue());
    }
}

void WLANInterface::getIpConfiguration(IpConfiguration& configuration)
{
    if (m_driver != nullptr) {
        configuration = IpConfiguration{NetworkHostAddress(m_driver->getIpAddress()),
                                        NetworkHostAddress(m_driver->getNetworkMask()),
                                        NetworkHostAddress(m_driver->getGateway())};
    }
}

void WLANInterface::setRoutes(const RouteList& routes)
{
    if (m_driver != nullptr) {
        m_driver->setRoutes(toDriverRoutes(routes));
    }
}

void WLANInterface::getRoutes(RouteList& routes)
{
    DDRouteList values;
    if (m_driver != nullptr) {
        m_driver->getRoutes(values);
    }
    fromDriverRoutes(values, routes);
}

ZelString WLANInterface::getName()
{
    return m_driver != nullptr ? m_driver->getName() : ZelString();
}

std::int32_t WLANInterface::getInstance()
{
    return m_driver != nullptr ? m_driver->getInstance() : -1;
}

WLANStatus WLANInterface::getStatus()
{
    WLANStatus status;
    if (m_driver != nullptr) {
        status.firstText = m_driver->getFirstSettingText();
        status.secondText = m_driver->getSecondSettingText();
        status.firstValue = m_driver->getFirstSettingValue();
        status.secondValue = m_driver->getSecondSettingValue();
        status.thirdValue = m_driver->getThirdSettingValue();
        status.lastValue = m_driver->getLastSettingValue();
    }
    return status;
}

std::int32_t WLANInterface::getControllerType()
{
    return m_driver != nullptr ? m_driver->getControllerType() : 0;
}

std::int32_t WLANInterface::getLinkValue()
{
    return m_driver != nullptr ? m_driver->getLinkValue() : -1;
}

void WLANInterface::configure(const WLANSettings& settings)
{
    if (m_driver != nullptr) {
        m_driver->configure(settings.firstText, settings.firstValue, settings.secondValue, settings.thirdValue,
                            settings.secondText, settings.lastValue);
    }
}

bool WLANInterface::getFirstFlag()
{
    return m_driver != nullptr && m_driver->getFirstFlag();
}

bool WLANInterface::getSecondFlag()
{
    return m_driver != nullptr && m_driver->getSecondFlag();
}

} // namespace network
} // namespace zel
