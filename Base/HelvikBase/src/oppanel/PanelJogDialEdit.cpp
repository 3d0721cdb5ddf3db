/*
 * Draws a round dial and turns wheel events into steps. Storing the position is left to the step()
 * and value() of a derived class; turn() calls step() first so that the repaint already reads the
 * new value.
 */
#include "HelvikBase/oppanel/PanelJogDialEdit.h"

#include <cmath>

#include "Gfx/Gfx.h"

namespace {

constexpr double kJogDialTwoPi = 6.283185307179586;

} // namespace

// A full circle takes stepsPerTurn * increment units: with 16 steps of 1, value 4 is a quarter
// turn. A product of 0 gives angle 0 instead of a division by zero.
PanelJogDialEdit::PanelJogDialEdit(int requiredLevel, ZelProcessBase* process, int x, int y, int radius,
                                   int stepsPerTurn, int increment)
    : GuiControl(requiredLevel, process, x, y, 2 * radius, 2 * radius, false), m_radius(radius),
      m_increment(increment),
      m_anglePerUnit(stepsPerTurn * increment != 0 ? kJogDialTwoPi / (stepsPerTurn * increment) : 0.0)
{
    m_selectable = true;
}

void PanelJogDialEdit::turn(int direction)
{
    step(direction * m_increment);
    invalidate();
    paint(false);
}

void PanelJogDialEdit::onWheelUp(int, int) { turn(1); }

void PanelJogDialEdit::onWheelDown(int, int) { turn(-1); }

bool PanelJogDialEdit::focusIn()
{
    m_focused = true;
    invalidate();
    paint(false);
    return true;
}

void PanelJogDialEdit::focusOut()
{
    m_focused = false;
    invalidate();
    paint(false);
}

void PanelJogDialEdit::draw()
{
    if (!isVisible()) {
        return;
    }
    const double angle = value() * m_anglePerUnit;
    setFillColor(0);
    gfxFillEllipse(m_x, m_y, m_width, m_height);
    const int cx = m_x + m_radius + static_cast<int>(0.8 * m_radius * std::cos(angle));
    const int cy = m_y + m_radius + static_cast<int>(0.8 * m_radius * std::sin(angle));
    setFillColor(m_focused ? 6 : 15);
    fillRectangle(cx - 2, cy - 2, 4, 4);
}
