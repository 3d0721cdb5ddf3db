// rb::diagnostics::IGearControl: the engaged gear (0 none, 1 to 3) and the
// neutral selection of the gear control.
#ifndef DIAGNOSTICS_MACHINE_IGEARCONTROL_H
#define DIAGNOSTICS_MACHINE_IGEARCONTROL_H

#include <cstdint>

namespace rb::diagnostics {

class IGearControl {
public:
    virtual std::int32_t getEngagedGear() = 0;
    virtual bool isGearEngaged() = 0;
    virtual bool isNeutralSelected() = 0;

protected:
    ~IGearControl() = default;
};

} // namespace rb::diagnostics

#endif
