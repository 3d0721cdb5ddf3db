#include "ZelGeneral/network/WLANInterface.h"

#include "DriverConversions.h"
#include "ZelBasic/DebugInfo.h"

namespace zel {
namespace network {

WLANInterface::WLANInterface(std::unique_ptr<IDDWLANInterface> driver)
    : m_macAddress(driver != nullptr ? MACAddress(driver->getMacAddress()) : MACAddress()), m_driver(std::move(driver))
{
    if (m_driver == nullptr) {
        ZEL_REPORT_ASSERT_FORMATTED("WLANInterface::m_pDeviceDriver");
    }
}

void WLANInterface::setIpConfiguration(const NetworkInterfaceAddresses& configuration)
{
    if (m_driver != nullptr) {
        m_driver->setIpConfiguration(configuration.ipAddress.getValue(), configuration.netMask.getValue(),
                                     configuration.defaultGateway.getValue());
    }
}

void WLANInterface::getIpConfiguration(NetworkInterfaceAddresses& configuration)
{
    if (m_driver != nullptr) {
        configuration = NetworkInterfaceAddresses{NetworkHostAddress(m_driver->getIpAddress()),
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

WlanSettings WLANInterface::getStatus()
{
    if (m_driver == nullptr) {
        return WlanSettings();
    }
    return WlanSettings(m_driver->getFirstSettingText(), m_driver->getSecondSettingText(),
                        m_driver->getFirstSettingValue(), m_driver->getSecondSettingValue(),
                        m_driver->getThirdSettingValue(), m_driver->getLastSettingValue());
}

std::int32_t WLANInterface::getControllerType()
{
    return m_driver != nullptr ? m_driver->getControllerType() : 0;
}

std::int32_t WLANInterface::getLinkValue()
{
    return m_driver != nullptr ? m_driver->getLinkValue() : -1;
}

void WLANInterface::configure(const WlanSettings& settings)
{
    if (m_driver != nullptr) {
        m_driver->configure(settings.ssid, settings.infrastructureMode, settings.authenticationMode,
                            settings.encryptionType, settings.encryptionKey, settings.channel);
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
