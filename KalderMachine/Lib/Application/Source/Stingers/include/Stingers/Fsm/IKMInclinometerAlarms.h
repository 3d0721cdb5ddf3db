// kalder::stinger::IKMInclinometerAlarms: an inclinometer's deviation from
// its start values, and its alarm while the stingers hold the rig.
#ifndef STINGERS_FSM_IKMINCLINOMETERALARMS_H
#define STINGERS_FSM_IKMINCLINOMETERALARMS_H

namespace kalder::stinger {

class IKMInclinometerAlarms {
public:
    // Once per cycle: filters the angles and computes the deviations.
    virtual void update() = 0;
    // Raises or clears the alarm while enabled; clears it when not.
    virtual void supervise(bool enabled) = 0;

protected:
    ~IKMInclinometerAlarms() = default;
};

} // namespace kalder::stinger

#endif
