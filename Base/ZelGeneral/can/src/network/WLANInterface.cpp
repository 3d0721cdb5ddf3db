#include "ZelGeneral/network/WLANInterface.h"

#include "ZelBasic/DebugInfo.h"

namespace zel::network {

WLANInterface::WLANInterface(std::unique_ptr<IDDWLANInterface> driver) : DriverNetworkInterface(std::move(driver))
{
    if (this->driver() == nullptr) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "WLANInterface::m_pDeviceDriver");
    }
}

WlanSettings WLANInterface::getStatus()
{
    if (driver() == nullptr) {
        return WlanSettings();
    }
    return WlanSettings(driver()->getFirstSettingText(), driver()->getSecondSettingText(),
                        driver()->getFirstSettingValue(), driver()->getSecondSettingValue(),
                        driver()->getThirdSettingValue(), driver()->getLastSettingValue());
}

std::int32_t WLANInterface::getControllerType()
{
    return driver() != nullptr ? driver()->getControllerType() : 0;
}

std::int32_t WLANInterface::getLinkValue()
{
    return driver() != nullptr ? driver()->getLinkValue() : -1;
}

void WLANInterface::configure(const WlanSettings& settings)
{
    if (driver() != nullptr) {
        driver()->configure(settings.ssid, settings.infrastructureMode, settings.authenticationMode,
                            settings.encryptionType, settings.encryptionKey, settings.channel);
    }
}

bool WLANInterface::getFirstFlag()
{
    return driver() != nullptr && driver()->getFirstFlag();
}

bool WLANInterface::getSecondFlag()
{
    return driver() != nullptr && driver()->getSecondFlag();
}

} // namespace zel::network
