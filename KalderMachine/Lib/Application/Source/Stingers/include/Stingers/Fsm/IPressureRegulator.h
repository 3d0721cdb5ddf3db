// kalder::stinger::IPressureRegulator: the stinger pressure valve, set to a
// pressure at once or ramped to it one step per cycle.
#ifndef STINGERS_FSM_IPRESSUREREGULATOR_H
#define STINGERS_FSM_IPRESSUREREGULATOR_H

namespace kalder::stinger {

class IPressureRegulator {
public:
    // Ends a running ramp and applies the pressure (bar) at once.
    virtual void setPressure(double pressure) = 0;
    // The pressure currently applied (bar).
    virtual double getPressure() = 0;
    // False while a ramp runs (nothing changes).
    virtual bool startRamp(double from, double to, double barPerSecond) = 0;

protected:
    ~IPressureRegulator() = default;
};

} // namespace kalder::stinger

#endif
