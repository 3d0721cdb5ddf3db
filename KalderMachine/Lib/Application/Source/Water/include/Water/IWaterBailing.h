// kalder::water::IWaterBailing: one kind of bailing valve control, regulated
// or manual. The valve is driven by a signed current (positive opens,
// negative closes, 0 holds it where it is); every drive requests load-valve
// user 2, stopValve releases it.
#ifndef WATER_IWATERBAILING_H
#define WATER_IWATERBAILING_H

#include "Water/IWaterComponent.h"

namespace kalder::water {

class IWaterBailing : public IWaterComponent {
public:
    virtual void openValve() = 0;
    virtual void closeValve() = 0;
    virtual void increaseFlow() = 0;
    virtual void decreaseFlow() = 0;
    virtual void stopValve() = 0;

protected:
    ~IWaterBailing() = default;
};

// The load valve's user of bailing, both kinds.
inline constexpr int kBailingLoadValveUser = 2;

} // namespace kalder::water

#endif
