// PanelJogDialEdit: the jog dial of a panel view (the operator panel's and
// the operator unit's), a circle of the radius at x, y with a marker at the
// angle of the dial's value (a full turn is steps per turn x increment).
// A wheel step turns the dial by one increment up or down; the marker is
// drawn highlighted while the dial has the focus. Where the value is kept
// is the panel's own (value, step).
#ifndef HELVIKBASE_OPPANEL_PANELJOGDIALEDIT_H
#define HELVIKBASE_OPPANEL_PANELJOGDIALEDIT_H

#include "Gui/GuiControl.h"

class PanelJogDialEdit : public GuiControl {
public:
    void onWheelUp(int x, int y) override;
    void onWheelDown(int x, int y) override;
    bool focusIn() override;
    void focusOut() override;
    void draw() override;
    bool onActivate() override { return true; }

protected:
    PanelJogDialEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int radius, int stepsPerTurn,
                     int increment);

    // The dial's value, 0 without one.
    virtual double value() const = 0;
    // Adds delta to the dial's value, when it has one.
    virtual void step(int delta) = 0;

private:
    void turn(int direction);

    int m_radius;
    int m_increment;
    double m_anglePerUnit;
};

#endif
