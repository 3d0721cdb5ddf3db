// CommandButton: a button that sends a CmdButtonMail with its command id on
// Enter (-2) or the middle pointer button (-23) to a process chosen by
// number, on the own module, on module 0 when the process runs on a module
// of type 6, or on the module of the current index when it runs on a module
// of type 0. Target -3 tells the listening control instead. In the HTML
// form a small form that posts "commandButton.fn".
#ifndef GUI_COMMANDBUTTON_H
#define GUI_COMMANDBUTTON_H

#include "Base/Mail/CmdButtonMail.h"
#include "Gui/Button.h"

class CommandButton : public Button {
public:
    static constexpr int kListenerTarget = -3;

    CommandButton(int requiredLevel, ZelProcessBase* process, int commandId, int target, int x, int y, int width,
                  int height, int textId, int font, bool inHtml, bool repaintOnFocusOut);
    // A bitmap face.
    CommandButton(int requiredLevel, ZelProcessBase* process, int commandId, int target, int x, int y, int width,
                  int height, int bitmapId, bool inHtml, bool repaintOnFocusOut);

    bool handleKeyDown(int key) override;
    void setIndex(int index) override;
    void changeIndex(int index, int moduleType) override;
    void focusOut() override;
    bool produceHtml(ZelString& out, int context) override;

    // The control told about presses when the target is -3 (not owned).
    void setListener(GuiControl* listener) { m_pListener = listener; }
    int getCommandId() const { return m_commandId; }

private:
    GuiControl* m_pListener = nullptr;
    int m_boundModule = 0;
    CmdButtonMail m_mail;
    int m_commandId;
    int m_target;
    bool m_repaintOnFocusOut;
};

#endif
