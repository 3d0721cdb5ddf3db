#include "Hw/DDWLANInterface.h"

#include "Hw/HwModulePerformance.h"

namespace zel::network {

DDWLANInterface::DDWLANInterface(std::int32_t controllerType, std::int32_t instance)
    : DDNetworkPort(controllerType, instance, HwModulePerformance::getWlanTypeName(controllerType))
{
}

void DDWLANInterface::configure(const ZelString& firstText, std::int32_t firstValue, std::int32_t secondValue,
                                std::int32_t thirdValue, const ZelString& secondText, std::int32_t lastValue)
{
    m_firstText = firstText;
    m_settingValues[0] = firstValue;
    m_settingValues[1] = secondValue;
    m_settingValues[2] = thirdValue;
    m_secondText = secondText;
    m_lastValue = lastValue;
}

} // namespace zel::network
