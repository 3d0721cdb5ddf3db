// rb::drillControl::IThrustCylinderCalculations: the forces of the thrust
// cylinders (kN) from their cap-side and rod-side pressures (bar), and
// back. The thrust cylinder calculations of the drill control implement it;
// the drill input, the bit-force control and the compensation table
// sampling use it.
#ifndef MAINDRILLFSM_ITHRUSTCYLINDERCALCULATIONS_H
#define MAINDRILLFSM_ITHRUSTCYLINDERCALCULATIONS_H

namespace rb::drillControl {

class IThrustCylinderCalculations {
public:
    virtual double calcExtraForce(double a, double b) = 0;
    // Cap force less rod force less the compensation.
    virtual double calcBitForce(double capPressure, double rodPressure, double spare, double compensation) = 0;
    virtual double calcNetForce(double capPressure, double rodPressure, double spare) = 0;
    virtual double calcNetForceAlt(double capPressure, double rodPressure, double spare) = 0;
    virtual double calcCapForce(double pressure) = 0;
    virtual double calcRodForce(double pressure) = 0;
    // 0 while the area is not above 0.
    virtual double calcCapPressure(double force) = 0;
    virtual double calcRodPressure(double force) = 0;

protected:
    ~IThrustCylinderCalculations() = default;
};

} // namespace rb::drillControl

#endif
