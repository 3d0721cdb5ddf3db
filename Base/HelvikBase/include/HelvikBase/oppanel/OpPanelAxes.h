// The axes of the simulated operator panels (SimLeverAxis.h). Raw values are
// truncated toward zero at every conversion to an integer.
//
// OpPanelLeverAxis: a proportional lever axis on a simulated analog input
// (the main signal), with an optional twin driven with the mirrored
// deflection and an optional middle-position output. The raw limits come
// from the main input's channel type; the ends keep a margin of 5 %:
//
//     limits 0/511/1023:   -1 -> 51    0 -> 511    +1 -> 971
//     middle position on while the raw value lies within 5 % of the way
//     from neutral to either end: 486 ..= 536
//
// OpPanelDigitalLeverAxis: a lever axis over two switches of the central
// net: the positive one on above +0.5, the negative one below -0.5.
//
// OpPanelSliderAxis: a slider over an analog input of the central net and
// its negated twin: a straight line from 5 % (at -1) to 95 % (at +1) of
// the main input's range.
//
// A deflection beyond -1 .. 1 counts as its end (not a number as 0).
// Binding a signal id that no net knows is a failed check and keeps the
// earlier binding; -2 binds nothing and reports nothing. Building or
// binding an axis writes nothing to its inputs. Set and get run on the GUI
// thread; the items guard themselves.
#ifndef HELVIKBASE_OPPANEL_OPPANELAXES_H
#define HELVIKBASE_OPPANEL_OPPANELAXES_H

#include <cstdint>

#include "HelvikBase/oppanel/SimLeverAxis.h"

class SimulatedAinItem;
class SimulatedDiginItem;

// The middle-position signal of a lever axis: a digital input, or an analog
// input that gets its maximum (on) or its minimum (off).
struct MiddlePositionOutput {
    SimulatedDiginItem* digital = nullptr;
    SimulatedAinItem* analog = nullptr;
    std::int32_t on = 0;
    std::int32_t off = 0;
};

class OpPanelLeverAxis : public SimulatedLeverAxis {
public:
    static constexpr double kMiddlePositionFraction = 0.05;

    ~OpPanelLeverAxis() override;

    // An analog input of any net; it gives the raw limits and is observed.
    void setMainSignal(std::int32_t signal);
    // An analog input of any net, observed.
    void setTwinSignal(std::int32_t signal);
    // A digital input with the id, else an analog one; not observed.
    void setMiddlePositionSignal(std::int32_t signal);

    ZelString text() override;
    void set(double deflection) override;
    double get() override;

    std::int32_t toRaw(double deflection) const;
    std::int32_t getMin() const { return m_min; }
    std::int32_t getNeutral() const { return m_neutral; }
    std::int32_t getMax() const { return m_max; }

private:
    bool inMiddleBand(std::int32_t raw) const;
    std::int32_t highEnd() const;
    std::int32_t lowEnd() const;

    SimulatedAinItem* m_main = nullptr;
    SimulatedAinItem* m_twin = nullptr;
    MiddlePositionOutput m_middle;
    std::int32_t m_min = 0;
    std::int32_t m_neutral = 0;
    std::int32_t m_max = 0;
};

class OpPanelDigitalLeverAxis : public SimulatedLeverAxis {
public:
    ~OpPanelDigitalLeverAxis() override;

    // Digital inputs of the central net, observed.
    void setPositiveSignal(std::int32_t signal);
    void setNegativeSignal(std::int32_t signal);

    ZelString text() override;
    void set(double deflection) override;
    double get() override;

private:
    // +1, -1 or 0 from the switches, without inversion.
    std::int32_t position() const;

    SimulatedDiginItem* m_positive = nullptr;
    SimulatedDiginItem* m_negative = nullptr;
};

class OpPanelSliderAxis : public SimulatedLeverAxis {
public:
    ~OpPanelSliderAxis() override;

    // Analog inputs of the central net, observed; the main one gives the
    // range.
    void setMainSignal(std::int32_t signal);
    void setNegatedSignal(std::int32_t signal);

    ZelString text() override;
    void set(double deflection) override;
    double get() override;

    std::int32_t toRaw(double deflection) const;

private:
    std::int32_t lowEnd() const;
    std::int32_t highEnd() const;

    SimulatedAinItem* m_main = nullptr;
    SimulatedAinItem* m_negated = nullptr;
    std::int32_t m_min = 0;
    std::int32_t m_max = 0;
};

#endif
