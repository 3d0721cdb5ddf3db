// A gear control whose gear, ratios and validity the test sets, for the
// users of the gear control.
#ifndef GEARBOXTEST_SCRIPTEDGEARCONTROL_H
#define GEARBOXTEST_SCRIPTEDGEARCONTROL_H

#include "Gearbox/IGearControl.h"

namespace rb::test {

class ScriptedGearControl : public gearbox::IGearControl {
public:
    void setMechGearbox(gearbox::IMechGearbox*) override {}
    void setHydGearbox(gearbox::IShiftableGearbox*) override {}
    void setPlanetGearbox(gearbox::IGearbox*) override {}
    bool isGearEngaged() const override { return gear != 0; }
    void update() override {}
    void selectGear1() override {}
    void selectGear2() override {}
    void selectGear3() override {}
    long getCurrentGear() const override { return gear; }
    double getCurrentGearRatio() const override { return ratio; }
    // The ratio of gear 1 is ratio1, of the others ratio.
    double getGearRatio(long g) const override { return g == 1 ? ratio1 : ratio; }
    bool isShifting() const override { return false; }
    bool isShiftAllowed() override { return true; }
    void stopShift() override {}
    bool isRatioValid() const override { return ratioValid; }

    long gear = 1;
    double ratio = 1.0;
    double ratio1 = 1.0;
    bool ratioValid = true;
};

} // namespace rb::test

#endif
