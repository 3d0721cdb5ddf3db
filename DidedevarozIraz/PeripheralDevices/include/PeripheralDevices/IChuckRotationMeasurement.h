// rb::IChuckRotationMeasurement: how far the chuck has turned since the
// last reset, counted in the drilling (down) or the reverse (up) sense.
#ifndef PERIPHERALDEVICES_ICHUCKROTATIONMEASUREMENT_H
#define PERIPHERALDEVICES_ICHUCKROTATIONMEASUREMENT_H

namespace rb {

class IChuckRotationMeasurement {
public:
    virtual ~IChuckRotationMeasurement() = default;
    // The current pulse count becomes the reference.
    virtual void reset() = 0;
    virtual double getDegreesCountingDown() const = 0;
    virtual double getDegreesCountingUp() const = 0;
    virtual double getRevolutionsCountingDown() const = 0;
    virtual double getRevolutionsCountingUp() const = 0;
};

} // namespace rb

#endif
