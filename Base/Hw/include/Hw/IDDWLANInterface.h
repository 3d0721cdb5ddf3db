// The device driver of a WLAN adapter, as the interface objects use it. The
// adapter's settings are two texts and four values whose meaning belongs to
// the adapter; the driver stores and returns them.
#ifndef HW_IDDWLANINTERFACE_H
#define HW_IDDWLANINTERFACE_H

#include <cstdint>

#include "Hw/IDDNetworkInterface.h"
#include "ZelBasic/ZelString.h"

namespace zel::network {

class IDDWLANInterface : public IDDNetworkInterface {
public:
    virtual void configure(const ZelString& firstText, std::int32_t firstValue, std::int32_t secondValue,
                           std::int32_t thirdValue, const ZelString& secondText, std::int32_t lastValue) = 0;
    virtual ZelString getFirstSettingText() const = 0;
    virtual ZelString getSecondSettingText() const = 0;
    virtual std::int32_t getFirstSettingValue() const = 0;
    virtual std::int32_t getSecondSettingValue() const = 0;
    virtual std::int32_t getThirdSettingValue() const = 0;
    virtual bool getFirstFlag() const = 0;
    virtual bool getSecondFlag() const = 0;
    virtual std::int32_t getLinkValue() const = 0;
    virtual std::int32_t getLastSettingValue() const = 0;
};

} // namespace zel::network

#endif
