// rb::drillControl::IThrustCylinderSensors: the cap-side and rod-side
// pressure sensors of the thrust cylinders, raw and filtered, and the check
// of their raw signals. The thrust cylinder sensors of the drill control
// implement it.
#ifndef MAINDRILLFSM_ITHRUSTCYLINDERSENSORS_H
#define MAINDRILLFSM_ITHRUSTCYLINDERSENSORS_H

namespace rb::drillControl {

class IThrustCylinderSensors {
public:
    virtual double getCapPressure() = 0;
    virtual double getRodPressure() = 0;
    virtual double getCapPressureFiltered() = 0;
    virtual double getRodPressureFiltered() = 0;
    // One step of both filters.
    virtual void updateFilters() = 0;
    virtual void resetFilters() = 0;
    // Both raw signals within the sensors' range.
    virtual bool areSensorsOk() = 0;

protected:
    ~IThrustCylinderSensors() = default;
};

} // namespace rb::drillControl

#endif
