// rb::IDualPulseRpmSensorHandler: the hydraulic motor's speed from the
// dual pulse pick-up's counter.
#ifndef PERIPHERALDEVICES_IDUALPULSERPMSENSORHANDLER_H
#define PERIPHERALDEVICES_IDUALPULSERPMSENSORHANDLER_H

namespace rb {

class IDualPulseRpmSensorHandler {
public:
    // Once per sync cycle.
    virtual void update() = 0;
    // Revolutions per minute; a falling counter gives a positive speed.
    virtual double getRpm() const = 0;
    // The counter now, a signed 32-bit value.
    virtual double getPulseCount() const = 0;
    virtual long getPulsesPerRevolution() const = 0;
    // -1 or 1: the sign that turns counted pulses into the rotation.
    virtual long getDirection() const = 0;

protected:
    ~IDualPulseRpmSensorHandler() = default;
};

} // namespace rb

#endif
