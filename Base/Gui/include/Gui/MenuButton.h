// MenuButton: a button that switches menus: Enter (-2) or the middle
// pointer button (-23) has the owning process send itself a MenuMail with
// the button's menu id. In the HTML form a button that goes to that page.
#ifndef GUI_MENUBUTTON_H
#define GUI_MENUBUTTON_H

#include "Gui/Button.h"

class MenuButton : public Button {
public:
    MenuButton(int requiredLevel, ZelProcessBase* process, int menuId, int x, int y, int width, int height,
               int textId, int font, bool inHtml);
    MenuButton(int requiredLevel, ZelProcessBase* process, int menuId, int x, int y, int width, int height,
               const ZelStringUC& text, int font, bool inHtml);

    bool handleKeyDown(int key) override;
    bool produceHtml(ZelString& out, int context) override;
    int getMenuId() const { return m_menuId; }

private:
    int m_menuId;
};

#endif
