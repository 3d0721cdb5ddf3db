/*
 * Shows a padlock for two slider axes and toggles it with either select key. Locking here changes
 * only the flag and the picture; copying deflections is left to a derived class.
 */
#include "HelvikBase/oppanel/PanelSliderLockEdit.h"

#include "Gfx/Gfx.h"
#include "HelvikBase/oppanel/OpPanelView.h"

namespace {

constexpr int kPanelSelectKey = -2;
constexpr int kPanelSecondSelectKey = -23;

} // namespace

bool isPanelSelectKey(int key) { return key == kPanelSelectKey || key == kPanelSecondSelectKey; }

// Passing x - 6 with a width of 12 centres the control on x.
PanelSliderLockEdit::PanelSliderLockEdit(int requiredLevel, ZelProcessBase* process, int x, int y,
                                         ISimLeverAxis* first, ISimLeverAxis* second)
    : GuiControl(requiredLevel, process, x - 6, y, 12, 12, false), m_first(first), m_second(second)
{
    m_selectable = true;
}

bool PanelSliderLockEdit::handleKeyDown(int key)
{
    if (!isPanelSelectKey(key)) {
        return false;
    }
    m_locked = !m_locked;
    invalidate();
    paint(false);
    return true;
}

void PanelSliderLockEdit::draw()
{
    if (!isVisible()) {
        return;
    }
    setFillColor(m_backColor);
    fillRectangle(m_x, m_y, m_width, m_height);
    drawPadlock(m_x + 2, m_y, 0, m_locked ? 5 : 0);
}
