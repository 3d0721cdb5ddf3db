// NumericScreenKeyboardMenu: the menu (-29) in which a number is typed with
// the pointer: the numeric screen keyboard, a prompt and the edit being
// changed, moved above the keyboard while the menu is open. A numeric edit
// makes itself the target and asks the GUI process by mail to show the
// menu; without a target the menu edits its own default edit. Every key
// goes to the target, which starts typing a fresh number when the menu
// opens; Enter (which commits) and Escape then close the menu, and the
// target gets its place, font and colours back.
//
// The keyboard sits at x 50 when the target lies in the right half of the
// screen, else at the right edge less 50, 30 above the bottom. Targets of
// more than 10 digits are shown in font 3 there, others in font 5.
#ifndef GUI_NUMERICSCREENKEYBOARDMENU_H
#define GUI_NUMERICSCREENKEYBOARDMENU_H

#include <memory>

#include "Gui/Menu.h"

class Button;
class LongEdit;
class NumericEdit;
class NumericKeyboard;
class StringView;

class NumericScreenKeyboardMenu : public Menu {
public:
    static constexpr int kMenuColor = 13;

    NumericScreenKeyboardMenu(long id, ZelProcessBase* process, bool popup, bool showStatusBar,
                              const DataBaseIdent& escapeIdent, bool modal);
    ~NumericScreenKeyboardMenu() override;

    void paint() override;
    bool handleKey(int key, bool up) override;
    void onActivate() override;
    void onDeactivate() override;
    void onBuild() override;

    void setTarget(NumericEdit* edit) { m_target = edit; }
    NumericEdit* getTarget() const { return m_target; }
    NumericKeyboard* getKeyboard() const { return m_keyboard.get(); }
    StringView* getLabel() const { return m_label.get(); }

private:
    ZelProcessBase* m_process;
    int m_charHeight = 0;
    std::unique_ptr<NumericKeyboard> m_keyboard;
    std::unique_ptr<StringView> m_label;
    std::unique_ptr<Button> m_parkingButton;
    std::unique_ptr<LongEdit> m_defaultTarget;
    NumericEdit* m_target = nullptr;
    int m_promptTextId = 0;
    int m_secondPrompt = -1;
    int m_savedX = 0;
    int m_savedY = 0;
    int m_savedAlign = 0;
    int m_savedFont = 0;
    int m_savedWidth = 0;
    int m_savedColor = -1;
};

#endif
