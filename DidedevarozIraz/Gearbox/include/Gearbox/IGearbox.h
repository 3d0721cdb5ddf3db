// rb::gearbox::IGearbox: a gearbox that contributes a ratio to the total
// gear ratio of the rotation drive.
#ifndef GEARBOX_IGEARBOX_H
#define GEARBOX_IGEARBOX_H

namespace rb::gearbox {

class IGearbox {
public:
    // Ratio of the engaged gear; 0 when none is engaged.
    virtual double getRatio() const = 0;
    // Every value the ratio depends on has been received.
    virtual bool isRatioValid() const = 0;

protected:
    ~IGearbox() = default;
};

} // namespace rb::gearbox

#endif
