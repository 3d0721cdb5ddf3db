// ChoiceList<Base>: the keys of a control that opens a choice. Closed,
// select (-2) or enter (-23) opens it; open, they take the choice and close
// it, right and down (-7, -5) step to the next choice, left and up (-6,
// -4) to the previous one, and escape (-3) gives the focus up and takes it
// again. A jog steps by its sign while it is open. It takes the focus.
//
// DropDownList: such a control whose choices drop down as a list, with the
// drop-down arrow at the right end of its box.
#ifndef GUI_CHOICELIST_H
#define GUI_CHOICELIST_H

#include "Gui/GuiControl.h"

template <class Base>
class ChoiceList : public Base {
public:
    using Base::Base;

    bool handleKeyDown(int key) override;
    bool onJog(int clicks, double speed) override;
    bool focusIn() override;

protected:
    virtual bool isChoosing() const = 0;
    virtual void beginChoice() = 0;
    // One step through the choices: +1 the next, -1 the previous.
    virtual void stepChoice(int direction) = 0;
    // Takes the choice and closes.
    virtual void chooseAndClose() = 0;
};

class DropDownList : public ChoiceList<GuiControl> {
public:
    using ChoiceList::ChoiceList;

    // A press on the closed control takes the focus and opens the list;
    // one on the open list goes to onListPress.
    void onMouseDown(int x, int y) override;

    bool isOpen() const { return m_open; }

protected:
    bool isChoosing() const override { return m_open; }
    void beginChoice() override { m_open = true; }
    virtual void onListPress(int x, int y) = 0;

    // The size of the drop-down arrow.
    static void arrowSize(int& width, int& height);
    // The arrow at the right end of the control's box from left and top
    // (the control's height high), in a frame sunken while it has the focus.
    void drawArrowButton(int left, int top, int fillSunken, int fillRaised);

    bool m_open = false;
};

#endif
