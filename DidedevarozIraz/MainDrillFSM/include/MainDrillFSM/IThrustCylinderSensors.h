// IThrustCylinderSensors: the two thrust-cylinder pressure sensors, raw and
// filtered. The drilling measurements implement it.
#ifndef MAINDRILLFSM_ITHRUSTCYLINDERSENSORS_H
#define MAINDRILLFSM_ITHRUSTCYLINDERSENSORS_H

class IThrustCylinderSensors {
public:
    virtual ~IThrustCylinderSensors() = default;
    virtual double getRawPressure1() const = 0;
    virtual double getRawPressure2() const = 0;
    virtual double getFilteredPressure1() const = 0;
    virtual double getFilteredPressure2() const = 0;
    // One step of both filters.
    virtual void filterStep() = 0;
    virtual void clearFilters() = 0;
    // Both raw values within the sensors' range.
    virtual bool arePressuresInRange() const = 0;
};

#endif
