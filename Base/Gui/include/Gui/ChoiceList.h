// ChoiceList: a control that opens a list of choices. Closed, select (-2)
// or enter (-23) opens it; open, they take the choice and close it, right
// and down (-7, -5) step to the next choice, left and up (-6, -4) to the
// previous one, and escape (-3) gives the focus up and takes it again. A
// jog steps by its sign while the list is open. It takes the focus.
#ifndef GUI_CHOICELIST_H
#define GUI_CHOICELIST_H

#include "Gui/GuiControl.h"

class ChoiceList : public GuiControl {
public:
    using GuiControl::GuiControl;

    bool handleKeyDown(int key) override;
    bool onJog(int clicks, double speed) override;
    bool focusIn() override;

    bool isOpen() const { return m_open; }

protected:
    // One step through the choices: +1 the next, -1 the previous.
    virtual void stepChoice(int direction) = 0;
    // Takes the choice and closes the list.
    virtual void chooseAndClose() = 0;

    bool m_open = false;
};

#endif
