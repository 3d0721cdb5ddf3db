#include "Gui/CheckBox.h"

#include "Gfx/Gfx.h"
#include "Gui/Draw.h"

CheckBox::CheckBox(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y, int size,
                   int qualifierItemId, bool resetOnLeave, int htmlMode)
    : GuiControl(requiredLevel, process, item, x, y, size, size, qualifierItemId, htmlMode != 0),
      m_resetOnLeave(resetOnLeave), m_htmlMode(htmlMode)
{
    m_selectable = true;
}

CheckBox::CheckBox(int requiredLevel, ZelProcessBase* process, GuiControl* listener, int eventCode, int x, int y,
                   int size, bool resetOnLeave, bool initiallyChecked, int htmlMode)
    : GuiControl(requiredLevel, process, x, y, size, size, htmlMode != 0), m_resetOnLeave(resetOnLeave),
      m_pListener(listener), m_checked(initiallyChecked), m_htmlMode(htmlMode)
{
    m_eventCode = eventCode;
    m_selectable = true;
    if (m_pListener != nullptr) {
        m_pListener->onControlEvent(this);
    }
}

void CheckBox::readChecked()
{
    bool ok = false;
    m_checked = m_db.getBool(m_valueIdent, ok);
    m_valueValid = ok;
}

bool CheckBox::handleKeyDown(int key)
{
    if (key != -2 && key != -23) {
        return false;
    }
    m_checked = !m_checked;
    if (m_pListener != nullptr) {
        m_pListener->onControlEvent(this);
    }
    if (m_bound) {
        m_db.setBool(m_valueIdent, m_checked);
        readChecked();
    }
    redraw();
    return true;
}

void CheckBox::onValueChanged()
{
    readChecked();
    redraw();
}

bool CheckBox::onDeactivate()
{
    if (m_resetOnLeave) {
        m_checked = false;
        if (m_bound) {
            m_db.setBool(m_valueIdent, false);
            readChecked();
        }
        if (m_pListener != nullptr) {
            m_pListener->onControlEvent(this);
        }
    }
    return true;
}

bool CheckBox::focusIn()
{
    m_focused = true;
    return true;
}

void CheckBox::draw()
{
    if (!isVisible()) {
        return;
    }
    int tick = 15;
    if (m_focused) {
        drawBevelFrame(m_x, m_y, m_width, m_height, true, 4, 4);
    } else {
        drawBevelFrame(m_x, m_y, m_width, m_height, true, m_backColor, m_backColor);
        tick = m_enabled ? m_textColor : m_altTextColor;
    }
    if (m_bound && !m_valueValid) {
        tick = 6;
    }
    if (m_checked) {
        gfxSelectPen(tick, true);
        const int midX = m_x + m_width / 2;
        const int bottom = m_y + m_height - 3;
        gfxDrawLine(m_x + 1, m_y + m_height / 2, midX, bottom);
        gfxDrawLine(midX, bottom, m_x + m_width - 3, m_y + 2);
    }
}

bool CheckBox::produceHtml(ZelString& out, int)
{
    if (!m_inHtml) {
        return false;
    }
    m_htmlFormatter->setFontSize(m_font);
    m_htmlFormatter->setPosition(m_x, m_y, 0, 0, 0);
    out = "<FORM ";
    out += m_htmlFormatter->getStyle();
    out += "ACTION=\"checkbox.fn\" METHOD=\"POST\"><INPUT TYPE=\"CHECKBOX\" VALUE=\" hej \"";
    bool checked = m_checked;  // an unbound box has only its own state
    if (m_bound) {
        bool ok = false;
        checked = m_db.getBool(m_valueIdent, ok);
        m_valueValid = ok;
    }
    if (checked) {
        out += " checked ";
    }
    if (m_htmlMode == -1) {
        ZelString id;
        id.format("%d", m_valueIdent.id);
        out += "onClick=\"this.form.submit()\"><INPUT TYPE=\"HIDDEN\" NAME=\"checkbox\" VALUE=\" dbid ";
        out += id;
        out += "\"></FORM>";
    } else {
        out += "></FORM>";
    }
    return true;
}
