// VariatedValue: a value that swings between a minimum and a maximum in
// fixed steps, resting at each end for a number of steps (the drill model's
// rotation-speed variation).
//
//     VariatedValue v(1.0, false, 0.0, 1.0, 0.07, 0.04, 4, 1);
//     v.step();   // 0.96, 0.92, ... down to 0, 6 steps there, up by 0.07
//
// Once a step would pass an end the value stays at that end for hold + 2
// steps (the clamping step, the counting steps and the turning step) and
// then moves the other way. Inconsistent arguments (maximum below minimum,
// value outside the limits, a negative step or hold) are a failed check
// (source "VariatedValue") and are stored as given. Used by one thread at a
// time.
#ifndef HELVIKCOMPONENTS_VARIATEDVALUE_H
#define HELVIKCOMPONENTS_VARIATEDVALUE_H

#include <cstdint>

class VariatedValue {
public:
    VariatedValue(double value, bool rising, double minimum, double maximum, double risingStep, double fallingStep,
                  std::int32_t lowHold, std::int32_t highHold);

    void step();
    double getValue() const { return m_value; }
    // A minimum above the value (a maximum below it) moves the value at once.
    void setMin(double minimum);
    void setMax(double maximum);
    void setSteps(double risingStep, double fallingStep, std::int32_t lowHold, std::int32_t highHold);
    // Only a value strictly between the limits is taken.
    void setValue(double value);

private:
    double m_value;
    bool m_rising;
    double m_minimum;
    double m_maximum;
    double m_risingStep;
    double m_fallingStep;
    std::int32_t m_lowHold;
    std::int32_t m_highHold;
    std::int32_t m_holdCounter = 0;
};

#endif
