// rb::gearbox::IKeyLed: the key-LED operations the gear control shows its
// gears with, as the base system's key-LED facade offers them. The LED
// value 2 marks the key of the gear being shifted to.
#ifndef GEARBOX_IKEYLED_H
#define GEARBOX_IKEYLED_H

namespace rb::gearbox {

class IKeyLed {
public:
    virtual void ledOn(long key) = 0;
    virtual void ledOff(long key) = 0;
    virtual void setLed(long key, long value) = 0;

protected:
    ~IKeyLed() = default;
};

} // namespace rb::gearbox

#endif
