// IChuckSensor: the chuck's axial position from its two distance sensors.
#ifndef PERIPHERALDEVICES_ICHUCKSENSOR_H
#define PERIPHERALDEVICES_ICHUCKSENSOR_H

class IChuckSensor {
public:
    // The position is measured from the other end (offset - mean).
    virtual bool isInverted() const = 0;
    // Both sensors deliver valid values.
    virtual bool isOk() const = 0;
    virtual double getPosition() const = 0;

protected:
    ~IChuckSensor() = default;
};

#endif
