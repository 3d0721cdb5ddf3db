#include "Gui/ChoiceList.h"

#include "Gfx/Gfx.h"
#include "Gui/BoolView.h"
#include "Gui/Draw.h"
#include "Gui/GuiBitmapIds.h"

template <class Base>
bool ChoiceList<Base>::handleKeyDown(int key)
{
    if (!isChoosing()) {
        if (key != -2 && key != -23) {
            return false;
        }
        beginChoice();
    } else {
        switch (key) {
        case -2:
        case -23: chooseAndClose(); break;
        case -7:
        case -5: stepChoice(1); break;
        case -6:
        case -4: stepChoice(-1); break;
        case -3:
            this->releaseFocus();
            this->takeFocus();
            break;
        default: return false;
        }
    }
    this->redraw();
    return true;
}

template <class Base>
bool ChoiceList<Base>::onJog(int clicks, double)
{
    if (!isChoosing()) {
        return false;
    }
    stepChoice(clicks <= 0 ? -1 : 1);
    this->redraw();
    return true;
}

template <class Base>
bool ChoiceList<Base>::focusIn()
{
    this->m_focused = true;
    return true;
}

template class ChoiceList<GuiControl>;
template class ChoiceList<BoolView>;

void DropDownList::onMouseDown(int x, int y)
{
    if (!m_open) {
        m_focused = true;
        redraw();
        m_open = true;
        redraw();
        return;
    }
    onListPress(x, y);
}

void DropDownList::arrowSize(int& width, int& height) { gfxGetBitmapSize(BMP_MISC_COMBO_ARROW, &width, &height); }

void DropDownList::drawArrowButton(int left, int top, int fillSunken, int fillRaised)
{
    int aw = 0;
    int ah = 0;
    arrowSize(aw, ah);
    drawBevelFrame(left + m_width - aw - 6, top + 2, aw + 4, m_height - 4, m_focused, fillSunken, fillRaised);
    gfxSetTextColors(m_textColor, m_focused ? 4 : m_backColor);
    gfxDrawBitmap(BMP_MISC_COMBO_ARROW, left + m_width - aw - 4, top + m_height / 2 - ah / 2);
}
