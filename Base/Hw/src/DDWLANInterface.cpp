#include "Hw/DDWLANInterface.h"

#include "Hw/HwModulePerformance.h"

namespace zel {
namespace network {

IDDWLANInterface::~IDDWLANInterface() = default;

DDWLANInterface::DDWLANInterface(std::int32_t controllerType, std::int32_t instance) : m_values()
{
    m_values.instance = instance;
    m_values.controllerType = controllerType;
    if (controllerType >= 0 && controllerType < WLAN_TYPE_COUNT) {
        m_values.name = HwModulePerformance::getWlanTypeName(static_cast<WLANInterfaceType>(controllerType));
    }
}

void DDWLANInterface::setIpConfiguration(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway)
{
    m_values.ipAddress = address;
    m_values.networkMask = mask;
    m_values.gateway = gateway;
}

void DDWLANInterface::setRoutes(const DDRouteList& routes)
{
    copyRoutes(routes, m_values.routes);
}

void DDWLANInterface::configure(const ZelString& firstText, std::int32_t firstValue, std::int32_t secondValue,
                                std::int32_t thirdValue, const ZelString& secondText, std::int32_t lastValue)
{
    m_values.firstText = firstText;
    m_values.settingValues[0] = firstValue;
    m_values.settingValues[1] = secondValue;
    m_values.settingValues[2] = thirdValue;
    m_values.secondText = secondText;
    m_values.lastValue = lastValue;
}

void DDWLANInterface::getRoutes(DDRouteList& routes) const
{
    copyRoutes(m_values.routes, routes);
}

} // namespace network
} // namespace zel
