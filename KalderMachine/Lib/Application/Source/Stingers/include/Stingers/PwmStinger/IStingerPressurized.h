// kalder::stinger::IStingerPressurized: a stinger as the groups see it, with
// its id (0 front left, 1 front right, 2 rear left, 3 rear right), its
// rock-contact test and its pressure level: 1 normal, 2 low-pressure
// warning, 3 low-pressure abort, 4 high-pressure warning, 5 high-pressure
// abort.
#ifndef STINGERS_PWMSTINGER_ISTINGERPRESSURIZED_H
#define STINGERS_PWMSTINGER_ISTINGERPRESSURIZED_H

#include "Stingers/PwmStinger/IPwmStinger.h"

namespace kalder::stinger {

class IStingerPressurized : public IPwmStinger {
public:
    virtual bool hasRockContact() = 0;
    virtual int getId() = 0;
    virtual void setId(int id) = 0;
    virtual int getPressureLevel() = 0;

protected:
    ~IStingerPressurized() = default;
};

} // namespace kalder::stinger

#endif
