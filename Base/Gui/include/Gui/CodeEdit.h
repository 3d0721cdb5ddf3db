// CodeEdit: the entry of an access code with the four direction keys, left
// up right down standing for the digits 1 2 3 4. The box shows the name of
// the level in question in grey ("SE") and one "*" per digit typed; the
// digits themselves are never shown, nor put into the HTML form.
//
// Log-in mode: Enter hands the code to the access-level handler, which
// raises the level when the code opens one. Change mode: a new code of 4 to
// 9 digits, Enter, the same again, Enter; the handler then stores it for
// the target level (0: the current one). Each step is reported as a text
// id in item -100003:
//
//     -6 log-in shown   -7 accepted   -8 refused   -77 / -68 / -78 refused
//     with an operator file (valid / expired / none though required)
//     -57 change shown  -58 repeat it  -59 stored  -60 differs
//     -1300 too short   -1301 too long
//
// On activation the control fills the operator lines -100029 to -100032
// and the validity date (text -99994, "%04d-%02d-%02d"), framed by
// -100028 false then true.
#ifndef GUI_CODEEDIT_H
#define GUI_CODEEDIT_H

#include <vector>

#include "Gui/GuiControl.h"
#include "ZelBasic/ZelString.h"

namespace zel::login {
class ACLHandler;
} // namespace zel::login

class CodeEdit : public GuiControl {
public:
    // The codes of levels 1..9, handed to the access-level handler.
    CodeEdit(int requiredLevel, ZelProcessBase* process, const std::vector<ZelString>& codes, int x, int y,
             int width, int height, int unused1, int unused2, bool inHtml);

    bool produceHtml(ZelString&, int) override { return false; }
    bool onActivate() override;
    bool focusIn() override;
    void focusOut() override { m_focused = false; }
    void draw() override;
    bool handleKeyDown(int key) override;

    // The box's name of a level, "BAD" for -1; nullptr outside -1..9.
    static const char* levelName(int level);

    void setChangeMode(bool on) { m_changeMode = on; }
    void setTargetLevel(int level) { m_targetLevel = level; }
    void setChangeState(int state) { m_changeState = state; }
    int getChangeState() const { return m_changeState; }
    long getTypedLength() const { return m_code.getLength(); }

private:
    void report(int textId);
    void enterLogin();
    void enterChange();
    // Whether now is at or past the operator's validity date.
    bool validityPassed();

    zel::login::ACLHandler* m_acl;
    ZelString m_code;
    bool m_changeMode = false;
    int m_changeState = 0;
    int m_targetLevel = 0;
    ZelString m_newCode;
};

#endif
