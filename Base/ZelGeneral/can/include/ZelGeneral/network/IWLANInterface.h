// IWLANInterface: a WLAN adapter, with its connection settings
// (WlanSettings), which are handed to the driver and read back as it
// reports them.
#ifndef ZELGENERAL_NETWORK_IWLANINTERFACE_H
#define ZELGENERAL_NETWORK_IWLANINTERFACE_H

#include <cstdint>

#include "ZelGeneral/network/INetworkInterface.h"

namespace zel::network {

// The connection settings of a WLAN interface. The network control process
// fills them from the WLAN items of interface 1; the driver reports them the
// same way.
class WlanSettings {
public:
    WlanSettings() = default;
    WlanSettings(const ZelString& ssidText, const ZelString& key, std::int32_t infrastructure,
                 std::int32_t authentication, std::int32_t encryption, std::int32_t channelNumber)
        : infrastructureMode(infrastructure),
          authenticationMode(authentication),
          encryptionType(encryption),
          ssid(ssidText),
          encryptionKey(key),
          channel(channelNumber)
    {
    }

    void setInfrastructureMode(std::int32_t mode) { infrastructureMode = mode; }
    void setAuthenticationMode(std::int32_t mode) { authenticationMode = mode; }
    void setEncryptionType(std::int32_t type) { encryptionType = type; }
    void setSsid(const ZelString& text) { ssid = text; }
    void setEncryptionKey(const ZelString& key) { encryptionKey = key; }
    void setChannel(std::int32_t number) { channel = number; }

    std::int32_t infrastructureMode = -1; // 0 ... 5
    std::int32_t authenticationMode = -1; // 0 ... 10
    std::int32_t encryptionType = -1;     // 0 ... 5
    ZelString ssid;
    ZelString encryptionKey;
    std::int32_t channel = 1; // 1 ... 14
};

class IWLANInterface : public INetworkInterface {
public:
    // The settings as the driver reports them.
    virtual WlanSettings getStatus() = 0;
    virtual std::int32_t getControllerType() = 0;
    // -1 (unknown) on the PC.
    virtual std::int32_t getLinkValue() = 0;
    virtual void configure(const WlanSettings& settings) = 0;
    // Both false on the PC.
    virtual bool getFirstFlag() = 0;
    virtual bool getSecondFlag() = 0;
};

} // namespace zel::network

#endif
