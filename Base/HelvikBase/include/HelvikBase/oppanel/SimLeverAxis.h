// The lever axes of the simulated operator panels and operator units: a
// deflection from -1 to 1 becomes raw values of simulated inputs (or of a
// database item), and the raw values become a deflection again for drawing.
//
//     ISimLeverAxis                 what the lever controls and views use
//     SimulatedLeverAxisWrapper     an ISimLeverAxis over a SimulatedLeverAxis
//     SimulatedLeverAxis            the observable base of the panel axes
//                                   (OpPanelAxes.h)
//
// A panel axis observes the simulated inputs it is bound to: when one of
// them changes (on whatever thread sets it, under that item's mutex) the
// axis marks itself changed and notifies its own observers, the controls
// that draw it. Axes live to the end of the program.
#ifndef HELVIKBASE_OPPANEL_SIMLEVERAXIS_H
#define HELVIKBASE_OPPANEL_SIMLEVERAXIS_H

#include <cmath>

#include "HelvikBase/Observer.h"
#include "ZelBasic/ZelString.h"

// A deflection held to -1 .. 1; not a number counts as 0, so that no raw
// value lies beyond its input's range.
inline double clampDeflection(double deflection)
{
    if (std::isnan(deflection)) {
        return 0.0;
    }
    return deflection < -1.0 ? -1.0 : (deflection > 1.0 ? 1.0 : deflection);
}

class ISimLeverAxis {
public:
    virtual ~ISimLeverAxis() = default;
    virtual void setDeflection(double deflection) = 0;
    virtual double getDeflection() = 0;
    // The value text of the info views.
    virtual ZelString getText() = 0;
    virtual void addObserver(Observer* observer) = 0;
    virtual void removeObserver(Observer* observer) = 0;
    // The axis' Observable; null when the axis is not observable.
    virtual Observable* getObservable() = 0;
};

class SimulatedLeverAxis : public Observable, public Observer {
public:
    SimulatedLeverAxis() = default;
    virtual ~SimulatedLeverAxis() = default;

    // Rebuilds the value text and answers it.
    virtual ZelString text() { return m_text; }
    virtual void set(double deflection) = 0;
    virtual double get() = 0;

    // When inverted the deflection's sign is reversed on set and get.
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }

    // A bound item changed: tell the axis' own observers.
    void update(Observable& observable) override;

protected:
    ZelString m_text;

private:
    bool m_inverted = false;
};

class SimulatedLeverAxisWrapper : public ISimLeverAxis {
public:
    // The axis is not owned; null makes a wrapper that does nothing.
    explicit SimulatedLeverAxisWrapper(SimulatedLeverAxis* axis) : m_axis(axis) {}

    void setDeflection(double deflection) override;
    double getDeflection() override;
    ZelString getText() override;
    void addObserver(Observer* observer) override;
    void removeObserver(Observer* observer) override;
    Observable* getObservable() override { return m_axis; }

    SimulatedLeverAxis* getAxis() const { return m_axis; }

private:
    SimulatedLeverAxis* m_axis;
};

#endif
