// kalder::stinger::IPressureOutputControl: one stinger level's pressure
// requests, by pressure (bar) or by pressure kind: 0 zero, 1 out, 2 in,
// 4 active, 5 ramp to the active pressure, 6, 7, 8 the lowest, mean and
// highest pressure of a group, 10 out and 11 in without interlock.
#ifndef STINGERS_FSM_IPRESSUREOUTPUTCONTROL_H
#define STINGERS_FSM_IPRESSUREOUTPUTCONTROL_H

namespace kalder::stinger {

class IStingerGroupHandler;

class IPressureOutputControl {
public:
    // Each returns the pressure requested (bar).
    virtual double setPressure(double pressure) = 0;
    virtual double selectGroupPressure(int kind, IStingerGroupHandler& group) = 0;
    virtual double selectPressure(int kind) = 0;

protected:
    ~IPressureOutputControl() = default;
};

} // namespace kalder::stinger

#endif
