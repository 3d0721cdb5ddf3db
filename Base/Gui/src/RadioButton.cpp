#include "Gui/RadioButton.h"

#include "Base/globalization/StringTable.h"
#include "Gfx/Gfx.h"

RadioButton::RadioButton(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int value, int x,
                         int y, int size, int qualifierItemId)
    : GuiControl(requiredLevel, process, item, x, y, size, size, qualifierItemId, false), m_value(value)
{
    m_selectable = true;
}

bool RadioButton::readChecked()
{
    bool ok = false;
    const std::int32_t value = m_db.getLong(m_valueIdent, ok);
    m_valueValid = ok;
    m_checked = value == m_value;
    return ok;
}

void RadioButton::onValueChanged()
{
    readChecked();
    redraw();
}

bool RadioButton::onActivate()
{
    readChecked();
    return true;
}

bool RadioButton::focusIn()
{
    m_focused = true;
    return true;
}

void RadioButton::setCheckedFromValue(std::int32_t value)
{
    m_checked = value == m_value;
    invalidate();
}

bool RadioButton::handleKeyDown(int key)
{
    if (key != -2) {
        return false;
    }
    m_checked = true;
    if (m_bound) {
        m_db.setLong(m_valueIdent, m_value);
        readChecked();
    }
    redraw();
    return true;
}

void RadioButton::draw()
{
    if (!isVisible()) {
        return;
    }
    const int w = m_width;
    gfxSelectPen(m_enabled ? m_textColor : m_altTextColor, false);
    gfxFrameEllipse(m_x, m_y, w, w);
    int fill = 0;
    if (m_focused) {
        gfxSelectPen(4, true);
        gfxFrameEllipse(m_x + w / 10, m_y + w / 10, w - 2 * (w / 10), w - 2 * (w / 10));
        fill = 4;
    }
    if (m_bound && !m_valueValid) {
        fill = 7;
    }
    const int c = w / 3;
    const int d = w - 2 * c;
    gfxSelectStyleFill(fill);
    gfxFrameEllipse(m_x + c, m_y + c, d, d);
    if (m_checked) {
        gfxFillEllipse(m_x + c, m_y + c, d, d);
        if (m_bound && !m_valueValid) {
            gfxSelectStyleFill(7);
            gfxFillEllipse(m_x + c, m_y + c, d, d);
            gfxSelectStyleFill(0);
        }
    }
}

RadioButtonGroup::RadioButtonGroup(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
                                   const std::vector<ZelStringUC>& texts, int x, int y, int size,
                                   int qualifierItemId, int orientation)
    : GuiControl(requiredLevel, process, item, x, y, 0, 0, qualifierItemId, false), m_texts(texts),
      m_orientation(orientation), m_useTextIds(false), m_size(size > 0 ? size : kDefaultSize)
{
    build(requiredLevel, process, item, qualifierItemId);
}

RadioButtonGroup::RadioButtonGroup(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
                                   const std::vector<std::int32_t>& textIds, int x, int y, int size,
                                   int qualifierItemId, int orientation)
    : GuiControl(requiredLevel, process, item, x, y, 0, 0, qualifierItemId, false), m_textIds(textIds),
      m_orientation(orientation), m_useTextIds(true), m_size(size > 0 ? size : kDefaultSize)
{
    zel::globalization::StringTable::instance();
    build(requiredLevel, process, item, qualifierItemId);
}

void RadioButtonGroup::build(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
                             int qualifierItemId)
{
    m_selectable = true;
    const int count = static_cast<int>(m_useTextIds ? m_textIds.size() : m_texts.size());
    m_buttons.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        m_buttons.emplace_back(requiredLevel, process, item, i, 0, 0, m_size, qualifierItemId);
    }
    layout();
}

void RadioButtonGroup::textOf(int i, ZelStringUC& text)
{
    if (m_useTextIds) {
        zel::globalization::StringTable::instance()->getText(m_textIds[static_cast<std::size_t>(i)], text);
    } else {
        text = m_texts[static_cast<std::size_t>(i)];
    }
}

int RadioButtonGroup::textWidth(int i)
{
    textOf(i, m_text);
    selectFont(m_font);
    int w = 0;
    int h = 0;
    gfxGetTextExtentW(reinterpret_cast<const std::uint16_t*>(m_text.c_str()), static_cast<int>(m_text.getLength()),
                      &w, &h);
    return w;
}

void RadioButtonGroup::layout()
{
    const int s = m_size;
    int sum = 0;
    int lastY = m_y;
    for (int i = 0; i < getButtonCount(); ++i) {
        RadioButton& button = m_buttons[static_cast<std::size_t>(i)];
        if (m_orientation == 1) {
            button.setX(m_x + 5 + sum);
            button.setY(m_y);
            sum += textWidth(i) + s + 15;
        } else {
            button.setX(m_x + 5);
            button.setY(m_y + i * (s + 5));
        }
        lastY = button.getY();
    }
    m_width = m_orientation == 1 ? sum : s + 10;
    m_height = s + lastY - m_y;
}

bool RadioButtonGroup::onMoveX(int x)
{
    m_x = x;
    layout();
    return true;
}

bool RadioButtonGroup::onMoveY(int y)
{
    m_y = y;
    layout();
    return true;
}

void RadioButtonGroup::enable()
{
    m_enabled = true;
    for (RadioButton& button : m_buttons) button.enable();
}

void RadioButtonGroup::disable()
{
    m_enabled = false;
    for (RadioButton& button : m_buttons) button.disable();
}

bool RadioButtonGroup::contains(int x, int y)
{
    for (RadioButton& button : m_buttons) {
        if (button.contains(x, y)) return true;
    }
    return false;
}

void RadioButtonGroup::repaintGroup()
{
    redraw();
}

void RadioButtonGroup::onMouseDown(int x, int y)
{
    for (int i = 0; i < getButtonCount(); ++i) {
        RadioButton& button = m_buttons[static_cast<std::size_t>(i)];
        if (!button.contains(x, y)) continue;
        if (button.hasFocus()) {
            button.handleKeyDown(-2);
        } else {
            if (m_focusIndex >= 0 && m_focusIndex < getButtonCount()) {
                m_buttons[static_cast<std::size_t>(m_focusIndex)].releaseFocus();
            }
            m_focusIndex = i;
            button.takeFocus();
            button.handleKeyDown(-2);
            repaintGroup();
        }
    }
}

void RadioButtonGroup::prepare()
{
    for (RadioButton& button : m_buttons) button.setCheckedFromValue(m_selectedValue);
}

void RadioButtonGroup::onValueChanged()
{
    bool ok = false;
    m_selectedValue = m_db.getLong(m_valueIdent, ok);
    for (RadioButton& button : m_buttons) button.setCheckedFromValue(m_selectedValue);
    repaintGroup();
}

bool RadioButtonGroup::onActivate()
{
    for (RadioButton& button : m_buttons) button.activate(false);
    return true;
}

bool RadioButtonGroup::onDeactivate()
{
    for (RadioButton& button : m_buttons) button.deactivate(false);
    return true;
}

bool RadioButtonGroup::focusIn()
{
    if (m_focusIndex < 0 || m_focusIndex >= getButtonCount()) {
        return false;
    }
    m_focused = m_buttons[static_cast<std::size_t>(m_focusIndex)].takeFocus();
    return m_focused;
}

void RadioButtonGroup::focusOut()
{
    m_focused = false;
    if (m_focusIndex >= 0 && m_focusIndex < getButtonCount()) {
        m_buttons[static_cast<std::size_t>(m_focusIndex)].releaseFocus();
    }
}

bool RadioButtonGroup::handleKeyDown(int key)
{
    if (key == -2) {
        if (m_focusIndex < 0 || m_focusIndex >= getButtonCount()) return false;
        return m_buttons[static_cast<std::size_t>(m_focusIndex)].handleKeyDown(-2);
    }
    if (key < -7 || key > -4) {
        return false;
    }
    const bool along = (m_orientation == 1 && (key == -7 || key == -6)) || (m_orientation == 0 && (key == -5 || key == -4));
    const bool forward = key == -7 || key == -5;
    if (m_focusIndex >= 0 && m_focusIndex < getButtonCount()) {
        m_buttons[static_cast<std::size_t>(m_focusIndex)].releaseFocus();
    }
    const int next = along ? m_focusIndex + (forward ? 1 : -1) : -1;
    if (next >= getButtonCount()) {
        m_focusIndex = getButtonCount() - 1;
        repaintGroup();
        return false;
    }
    if (next < 0) {
        m_focusIndex = 0;
        repaintGroup();
        return false;
    }
    m_focusIndex = next;
    m_buttons[static_cast<std::size_t>(next)].takeFocus();
    repaintGroup();
    return true;
}

void RadioButtonGroup::draw()
{
    if (!isVisible()) {
        return;
    }
    selectFont(m_font);
    gfxSetTextAlign(0);
    applyTextColors(m_enabled ? 0 : 8);
    const int s = m_size;
    int sum = 0;
    for (int i = 0; i < getButtonCount(); ++i) {
        RadioButton& button = m_buttons[static_cast<std::size_t>(i)];
        if (m_orientation == 1) {
            button.setX(m_x + sum);
        }
        button.invalidate();
        button.paint(false);
        selectFont(m_font);
        gfxSetTextAlign(0);
        applyTextColors(m_enabled ? 0 : 8);
        textOf(i, m_text);
        const auto* units = reinterpret_cast<const std::uint16_t*>(m_text.c_str());
        const int length = static_cast<int>(m_text.getLength());
        if (m_orientation == 1) {
            gfxDrawTextW(units, length, m_x + sum + s + 10, m_y, false);
            int w = 0;
            int h = 0;
            gfxGetTextExtentW(units, length, &w, &h);
            sum += w + s + 15;
        } else {
            gfxDrawTextW(units, length, m_x + s + 10, m_y + 5 + i * (s + 5), false);
        }
    }
}
