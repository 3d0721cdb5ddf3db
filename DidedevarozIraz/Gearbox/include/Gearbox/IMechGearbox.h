// rb::gearbox::IMechGearbox: a shiftable mechanical gearbox with a ratio
// per gear.
#ifndef GEARBOX_IMECHGEARBOX_H
#define GEARBOX_IMECHGEARBOX_H

#include "Gearbox/IGearbox.h"
#include "Gearbox/IShiftableGearbox.h"

namespace rb::gearbox {

class IMechGearbox : public IShiftableGearbox, public IGearbox {
public:
    // The configured ratios, whatever gear is engaged.
    virtual double getRatioGear1() const = 0;
    virtual double getRatioGear2() const = 0;
};

} // namespace rb::gearbox

#endif
