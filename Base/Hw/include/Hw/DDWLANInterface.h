// The WLAN driver of the PC platform: records what it is told (IP
// configuration, routes, settings) without touching the host and hands it
// back; its name comes from the controller type, its MAC address is six zero
// bytes, its link value -1 (unknown) and both flags false.
#ifndef HW_DDWLANINTERFACE_H
#define HW_DDWLANINTERFACE_H

#include <cstdint>

#include "Hw/DDNetworkPort.h"
#include "Hw/IDDWLANInterface.h"

namespace zel::network {

class DDWLANInterface : public DDNetworkPort<IDDWLANInterface> {
public:
    // Valid controller types are 1 to 3.
    static bool isValidType(std::int32_t controllerType) { return controllerType >= 1 && controllerType <= 3; }

    DDWLANInterface(std::int32_t controllerType, std::int32_t instance);

    void configure(const ZelString& firstText, std::int32_t firstValue, std::int32_t secondValue,
                   std::int32_t thirdValue, const ZelString& secondText, std::int32_t lastValue) override;
    ZelString getFirstSettingText() const override { return m_firstText; }
    ZelString getSecondSettingText() const override { return m_secondText; }
    std::int32_t getFirstSettingValue() const override { return m_settingValues[0]; }
    std::int32_t getSecondSettingValue() const override { return m_settingValues[1]; }
    std::int32_t getThirdSettingValue() const override { return m_settingValues[2]; }
    bool getFirstFlag() const override { return false; }
    bool getSecondFlag() const override { return false; }
    std::int32_t getLinkValue() const override { return -1; }
    std::int32_t getLastSettingValue() const override { return m_lastValue; }

private:
    ZelString m_firstText;
    std::int32_t m_settingValues[3] = {-1, -1, -1};
    ZelString m_secondText;
    std::int32_t m_lastValue = 0;
};

} // namespace zel::network

#endif
