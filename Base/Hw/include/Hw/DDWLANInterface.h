// The WLAN driver of the PC platform: records what it is told (IP
// configuration, routes, settings) without touching the host and hands it
// back; its name comes from the controller type, its MAC address is six zero
// bytes, its link value -1 (unknown) and both flags false.
#ifndef HW_DDWLANINTERFACE_H
#define HW_DDWLANINTERFACE_H

#include <cstdint>

#include "Hw/IDDWLANInterface.h"

namespace zel {
namespace network {

class DDWLANInterface : public IDDWLANInterface {
public:
    // Valid controller types are 1 to 3.
    static bool isValidType(std::int32_t controllerType) { return controllerType >= 1 && controllerType <= 3; }

    DDWLANInterface(std::int32_t controllerType, std::int32_t instance);

    void setIpConfiguration(std::uint32_t address, std::uint32_t mask, std::uint32_t gateway) override;
    void setRoutes(const DDRouteList& routes) override;
    void configure(const ZelString& firstText, std::int32_t firstValue, std::int32_t secondValue,
                   std::int32_t thirdValue, const ZelString& secondText, std::int32_t lastValue) override;
    std::int32_t getInstance() const override { return m_values.instance; }
    DDMacBytes getMacAddress() const override { return m_values.macAddress; }
    ZelString getName() const override { return m_values.name; }
    std::int32_t getControllerType() const override { return m_values.controllerType; }
    std::uint32_t getIpAddress() const override { return m_values.ipAddress; }
    std::uint32_t getNetworkMask() const override { return m_values.networkMask; }
    std::uint32_t getGateway() const override { return m_values.gateway; }
    void getRoutes(DDRouteList& routes) const override;
    ZelString getFirstSettingText() const override { return m_values.firstText; }
    ZelString getSecondSettingText() const override { return m_values.secondText; }
    std::int32_t getFirstSettingValue() const override { return m_values.settingValues[0]; }
    std::int32_t getSecondSettingValue() const override { return m_values.settingValues[1]; }
    std::int32_t getThirdSettingValue() const override { return m_values.settingValues[2]; }
    bool getFirstFlag() const override { return false; }
    bool getSecondFlag() const override { return false; }
    std::int32_t getLinkValue() const override { return m_values.linkValue; }
    std::int32_t getLastSettingValue() const override { return m_values.lastValue; }

private:
    struct Values {
        std::int32_t instance = 0;
        std::uint32_t ipAddress = 0;
        std::uint32_t networkMask = 0;
        std::uint32_t gateway = 0;
        DDRouteList routes;
        DDMacBytes macAddress = DDMacBytes(6, 0);
        ZelString name;
        std::int32_t controllerType = 0;
        ZelString firstText;
        std::int32_t settingValues[3] = {-1, -1, -1};
        ZelString secondText;
        std::int32_t linkValue = -1;
        std::int32_t lastValue = 0;
    };

    Values m_values;
};

} // namespace network
} // namespace zel

#endif
