#include "Gui/MenuButton.h"

#include "Gui/GuiMails.h"
#include "ZelGeneral/process/ZelProcessBase.h"

MenuButton::MenuButton(int requiredLevel, ZelProcessBase* process, int menuId, int x, int y, int width, int height,
                       int textId, int font, bool inHtml)
    : Button(requiredLevel, process, x, y, width, height, textId, font, inHtml), m_menuId(menuId)
{
    m_name.format("MenuID : %ld", static_cast<long>(menuId));
}

MenuButton::MenuButton(int requiredLevel, ZelProcessBase* process, int menuId, int x, int y, int width, int height,
                       const ZelStringUC& text, int font, bool inHtml)
    : Button(requiredLevel, process, x, y, width, height, text, font, inHtml), m_menuId(menuId)
{
    m_name.format("MenuID : %ld", static_cast<long>(menuId));
}

bool MenuButton::handleKeyDown(int key)
{
    if (key != -2 && key != -23) {
        return false;
    }
    if (m_owner != nullptr) {
        m_owner->send(m_owner->getProcessIdent(), MenuMail(m_menuId));
    }
    return true;
}

bool MenuButton::produceHtml(ZelString& out, int)
{
    if (!m_inHtml) {
        return false;
    }
    ZelString text;
    if (!caption().toLatin1(text)) {
        text = "Unicode not supported!";
    }
    m_htmlFormatter->setFontSize(m_font);
    m_htmlFormatter->setPosition(m_x, m_y, 0, m_width, m_height);
    const ZelString& tag = m_htmlFormatter->getHeading();
    out = "<BUTTON ";
    out += m_htmlFormatter->getStyle();
    out += " onClick=\"gotoPage(";
    ZelString number;
    number.format("%d", m_menuId);
    out += number;
    out += ")\"><";
    out += tag;
    out += " style=\"text-align: center;\">";
    out += htmlEscape(text.c_str());
    out += "</";
    out += tag;
    out += "></BUTTON>";
    return true;
}
