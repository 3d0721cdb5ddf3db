// rb::gearbox::IGearControl: the gears of the rotation drive as the
// operator and the machine functions see them (0 none, 1 to 3), the shift
// requests and the total gear ratio (motor speed over drill-string speed).
#ifndef GEARBOX_IGEARCONTROL_H
#define GEARBOX_IGEARCONTROL_H

#include "Gearbox/IGearbox.h"
#include "Gearbox/IMechGearbox.h"
#include "Gearbox/IShiftableGearbox.h"

namespace rb::gearbox {

class IGearControl {
public:
    virtual void setMechGearbox(IMechGearbox* gearbox) = 0;
    virtual void setHydGearbox(IShiftableGearbox* gearbox) = 0;
    virtual void setPlanetGearbox(IGearbox* gearbox) = 0;
    virtual bool isGearEngaged() const = 0;
    // Once per sync cycle: evaluates the gearboxes and shows the gear.
    virtual void update() = 0;
    virtual void selectGear1() = 0;
    virtual void selectGear2() = 0;
    virtual void selectGear3() = 0;
    virtual long getCurrentGear() const = 0;
    virtual double getCurrentGearRatio() const = 0;
    virtual double getGearRatio(long gear) const = 0;
    virtual bool isShifting() const = 0;
    // Reports why when it answers false.
    virtual bool isShiftAllowed() = 0;
    virtual void stopShift() = 0;
    virtual bool isRatioValid() const = 0;

protected:
    ~IGearControl() = default;
};

} // namespace rb::gearbox

#endif
