// IThrustCylinderCalculations: the forces of the thrust cylinders (kN)
// from their two pressures (bar), and back. The drilling measurements
// implement it; the drill input and the bit-force control use it.
#ifndef MAINDRILLFSM_ITHRUSTCYLINDERCALCULATIONS_H
#define MAINDRILLFSM_ITHRUSTCYLINDERCALCULATIONS_H

class IThrustCylinderCalculations {
public:
    virtual ~IThrustCylinderCalculations() = default;
    // F1(p1) - F2(p2); the compensation is handed over for the
    // implementation's use.
    virtual double getTotalForce(double p1, double p2, double compensation) const = 0;
    // The total force less the net-force offset.
    virtual double getNetForce(double p1, double p2, double compensation, double offset) const = 0;
    // The pressure on the first (second) cylinder side that gives the force;
    // 0 when that side's area is not above 0.
    virtual double getPressureForForceFirstSide(double force) const = 0;
    virtual double getPressureForForceSecondSide(double force) const = 0;
};

#endif
