// AlphaNumericScreenKeyboardMenu: the menu (-30) that edits the text of any
// 8-bit or 16-bit text item through an AlphaNumericKeyboard. The GUI
// process writes the request into items first (-100120 the target item,
// -100122 the length limit, -100123 the prompt's text id, -100124 a corner
// bitmap); the menu edits a copy of the text in its own edit (one for each
// text kind, following -100120 to the target) and on Enter lets the edit
// write it into the target and closes. Escape drops the text and closes.
//
// Keys: -29 Caps, -30 digits, -31 letters switch the layout; up and down
// (and left and right, unless the key before was Enter) move among the
// screen keys; Enter presses the focused screen key, whose own key then
// arrives with Enter as the key before, so a screen arrow moves the edit's
// cursor and the screen Ok commits. Other keys go to the edit.
//
// A target that is no text item is a failed check: the menu gets no edit
// for the request, no key reaches an edit, and it closes at once.
#ifndef GUI_ALPHANUMERICSCREENKEYBOARDMENU_H
#define GUI_ALPHANUMERICSCREENKEYBOARDMENU_H

#include <memory>

#include "Gui/Menu.h"

class AlphaNumericKeyboard;
class Button;
class StrOutEdit;
class StringView;

class AlphaNumericScreenKeyboardMenu : public Menu {
public:
    AlphaNumericScreenKeyboardMenu(long id, ZelProcessBase* process, bool popup, bool showStatusBar,
                                   const DataBaseIdent& escapeIdent, bool modal);
    ~AlphaNumericScreenKeyboardMenu() override;

    void paint() override;
    bool handleKey(int key, bool up) override;
    void onActivate() override;
    void onDeactivate() override;
    void onBuild() override;

    AlphaNumericKeyboard* getKeyboard() const { return m_keyboard.get(); }
    StrOutEdit* getEdit() const { return m_edit; }
    StringView* getPromptView() const { return m_promptView.get(); }

private:
    void close();

    ZelProcessBase* m_process;
    StrOutEdit* m_edit = nullptr;
    std::unique_ptr<AlphaNumericKeyboard> m_keyboard;
    std::unique_ptr<StrOutEdit> m_edit8;
    std::unique_ptr<StrOutEdit> m_edit16;
    std::unique_ptr<StringView> m_promptView;
    std::unique_ptr<Button> m_parkingButton;
    int m_cornerBitmapId = 0;
    int m_lastKey = -1;
};

#endif
