// IWLANInterface: a WLAN adapter. Its settings are two texts and four values
// whose meaning belongs to the adapter; they are handed to the driver and
// read back as they are.
#ifndef ZELGENERAL_NETWORK_IWLANINTERFACE_H
#define ZELGENERAL_NETWORK_IWLANINTERFACE_H

#include <cstdint>

#include "ZelGeneral/network/INetworkInterface.h"

namespace zel {
namespace network {

struct WLANSettings {
    ZelString firstText;
    std::int32_t firstValue = -1;
    std::int32_t secondValue = -1;
    std::int32_t thirdValue = -1;
    ZelString secondText;
    std::int32_t lastValue = 0;
};

// The status is the settings as the driver reports them.
using WLANStatus = WLANSettings;

class IWLANInterface : public INetworkInterface {
public:
    virtual WLANStatus getStatus() = 0;
    virtual std::int32_t getControllerType() = 0;
    // -1 (unknown) on the PC.
    virtual std::int32_t getLinkValue() = 0;
    virtual void configure(const WLANSettings& settings) = 0;
    // Both false on the PC.
    virtual bool getFirstFlag() = 0;
    virtual bool getSecondFlag() = 0;
};

} // namespace network
} // namespace zel

#endif
