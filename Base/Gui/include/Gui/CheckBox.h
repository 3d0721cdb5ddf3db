// CheckBox: a square box with a tick. Enter (or the middle pointer button)
// flips it, tells the listener, and writes a bound item at once (then shows
// what the item holds). A bound box follows its item; an unbound one keeps
// its own state and only reports it. With reset-on-leave the box is cleared
// when its menu is left. HTML mode -1 renders a form that submits itself on
// a click, any other mode a plain one.
#ifndef GUI_CHECKBOX_H
#define GUI_CHECKBOX_H

#include "Gui/GuiControl.h"

class CheckBox : public GuiControl {
public:
    CheckBox(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y, int size,
             int qualifierItemId, bool resetOnLeave, int htmlMode);
    // Unbound: reports to the listener (told once of the new box).
    CheckBox(int requiredLevel, ZelProcessBase* process, GuiControl* listener, int eventCode, int x, int y, int size,
             bool resetOnLeave, bool initiallyChecked, int htmlMode);

    bool produceHtml(ZelString& out, int context) override;
    void onValueChanged() override;
    bool onActivate() override { return true; }
    bool onDeactivate() override;
    bool focusIn() override;
    void focusOut() override { m_focused = false; }
    void draw() override;
    bool handleKeyDown(int key) override;

    void setListener(GuiControl* listener) { m_pListener = listener; }
    // Set from outside; the owner invalidates the box afterwards.
    void setChecked(bool checked) { m_checked = checked; }
    bool isChecked() const { return m_checked; }

private:
    void readChecked();

    bool m_resetOnLeave;
    GuiControl* m_pListener = nullptr;
    bool m_checked = false;
    int m_htmlMode;
};

#endif
