#include "Gui/ChoiceList.h"

bool ChoiceList::handleKeyDown(int key)
{
    if (!m_open) {
        if (key != -2 && key != -23) {
            return false;
        }
        m_open = true;
    } else {
        switch (key) {
        case -2:
        case -23: chooseAndClose(); break;
        case -7:
        case -5: stepChoice(1); break;
        case -6:
        case -4: stepChoice(-1); break;
        case -3:
            releaseFocus();
            takeFocus();
            break;
        default: return false;
        }
    }
    redraw();
    return true;
}

bool ChoiceList::onJog(int clicks, double)
{
    if (!m_open) {
        return false;
    }
    stepChoice(clicks <= 0 ? -1 : 1);
    redraw();
    return true;
}

bool ChoiceList::focusIn()
{
    m_focused = true;
    return true;
}
