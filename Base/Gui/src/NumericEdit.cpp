#include "Gui/NumericEdit.h"

#include <cmath>

#include "Gfx/Gfx.h"
#include "Gui/Draw.h"
#include "Gui/GuiMails.h"
#include "Gui/NumericScreenKeyboardMenu.h"

NumericEdit::NumericEdit(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y,
                         int digits, int decimals, int exponent, int qualifierItemId, int align, int font,
                         bool inHtml)
    : NumericBase(requiredLevel, owner, value, x, y, digits, decimals, exponent, qualifierItemId, align, font,
                  inHtml)
{
    m_selectable = true;
    setBuffered(true);
    adjustSize();
}

void NumericEdit::adjustSize()
{
    m_width += 8;
    m_height += 4;
}

bool NumericEdit::focusIn()
{
    m_focused = true;
    return true;
}

void NumericEdit::focusOut()
{
    m_focused = false;
    m_editing = false;
    m_typing = false;
    readValue();
    restoreEditBackColor();
}

void NumericEdit::commit()
{
    writeValue();
    readValue();
    m_editing = false;
    m_typing = false;
}

void NumericEdit::stepped()
{
    if (m_writeOnChange) {
        writeValue();
        readValue();
    }
}

void NumericEdit::beginTyping()
{
    m_editing = true;
    clearValue();
    m_cursor = 1;
    resetStep();
    m_typing = true;
}

bool NumericEdit::handleKeyDown(int key)
{
    const bool printable = key >= -500 && key <= -406;
    if (!m_editing) {
        switch (key) {
        case -23:
            m_jogButtonDown = true;
            [[fallthrough]];
        case -2:
            m_editing = true;
            m_cursor = 1;
            resetStep();
            m_typing = false;
            break;
        case -17:
        case -465:
        case -433: beginTyping(); break;
        default: return false;
        }
        redraw();
        return true;
    }
    switch (key) {
    case -2: commit(); break;
    case -3:
        releaseFocus();
        takeFocus();
        m_typing = false;
        break;
    case -4:
        if (!m_typing) {
            increment(1);
            stepped();
        }
        break;
    case -5:
        if (!m_typing) {
            decrement(1);
            stepped();
        }
        break;
    case -6:
        if (!m_typing) cursorLeft();
        break;
    case -7:
        if (!m_typing) cursorRight();
        break;
    case -16:
        if (m_typing) typeBackspace();
        break;
    case -17:
    case -465:
    case -433: beginTyping(); break;
    case -23:
        m_jogButtonDown = true;
        m_movedWhilePressed = false;
        m_jogPressedInEdit = true;
        break;
    default:
        if (!printable) {
            return false;
        }
        if (m_typing) {
            if (key >= -484 && key <= -475) {
                typeDigit(key + 484);
            } else if (key == -487) {
                toggleSign();
            } else if (key == -486) {
                typePoint();
            }
        }
        break;
    }
    redraw();
    return true;
}

bool NumericEdit::handleKeyUp(int key)
{
    if (!m_editing) {
        redraw();
        return true;
    }
    if (key != -23) {
        return false;
    }
    m_jogButtonDown = false;
    if (!m_movedWhilePressed && m_jogPressedInEdit) {
        writeValue();
        readValue();
        m_editing = false;
        m_jogPressedInEdit = false;
    }
    redraw();
    return true;
}

bool NumericEdit::onJog(int clicks, double speed)
{
    if (!m_editing) {
        return false;
    }
    if (m_jogButtonDown) {
        m_movedWhilePressed = true;
        if (clicks > 0) {
            cursorRight();
        } else {
            cursorLeft();
        }
    } else {
        int steps = clicks;
        if (std::abs(clicks) > 3) {
            steps = roundHalfAway(speed);
        }
        if (steps > 0) {
            increment(steps);
        } else {
            decrement(-steps);
        }
        stepped();
    }
    redraw();
    return true;
}

void NumericEdit::cursorLeft()
{
    if (m_decimals > 0) {
        if (m_cursor < m_digits + 1) {
            ++m_cursor;
            stepLeft();
            if (m_cursor == m_decimals + 1) {
                ++m_cursor;
            }
        }
    } else if (m_cursor < m_digits) {
        ++m_cursor;
        stepLeft();
    }
}

void NumericEdit::cursorRight()
{
    if (m_cursor > 1) {
        --m_cursor;
        stepRight();
        if (m_decimals > 0 && m_cursor == m_decimals + 1) {
            --m_cursor;
        }
    }
}

void NumericEdit::typeDigit(int digit)
{
    if (m_input.addDigit(digit)) {
        double x = 0.0;
        if (!m_input.toNumber(x)) x = 0.0;
        setFromNumber(x);
    }
}

void NumericEdit::typeBackspace()
{
    if (m_input.backspace()) {
        double x = 0.0;
        if (!m_input.toNumber(x)) x = 0.0;
        setFromNumber(x);
    }
}

void NumericEdit::onMouseDown(int, int)
{
    if (!m_useScreenKeyboard) {
        return;
    }
    const auto takeKeyboard = [this](Menu* menu) {
        auto* keyboard = dynamic_cast<NumericScreenKeyboardMenu*>(menu);
        if (keyboard != nullptr) {
            keyboard->setTarget(this);
        }
        return keyboard != nullptr;
    };
    if (requestScreenKeyboard(kKeyboardMenuId,
                              ScreenKeyboardMail(static_cast<std::int32_t>(kKeyboardMenuId), 0, 0, -1, 0),
                              takeKeyboard)) {
        return;
    }
    // No keyboard menu in this program: the number is typed in place.
    beginTyping();
    redraw();
}

void NumericEdit::draw()
{
    m_wasActive = acceptsInput();
    if (!isVisible()) {
        return;
    }
    const int left = alignedLeft(m_align, m_x, m_width);
    drawBevelFrame(left, m_y, m_width, m_height, true, m_editBackColor, m_editBackColor);
    selectFont(m_font);
    if (m_editing) {
        drawEditing(left);
        return;
    }
    const int style = textStyle();
    ZelString text;
    valueText(text);
    gfxSetTextAlign(m_align);
    applyTextColors(style);
    const int x = m_align == 0 ? m_x + 2 : m_align == 2 ? m_x - 2 : m_x;
    drawText(text.c_str(), static_cast<int>(text.getLength()), x, m_y + 2, false);
}

void NumericEdit::drawEditing(int left)
{
    int n = m_digits + (m_decimals > 0 ? 1 : 0) + (isNegative() ? 1 : 0);
    ZelString format;
    ZelString text;
    if (m_typing) {
        if (m_decimals > 0 || m_valueType == DB_KIND_FLOAT || m_valueType == DB_KIND_DOUBLE) {
            format.format("%%.%df", m_input.getFractionDigits());
        } else if (m_valueType == DB_KIND_DWORD) {
            format = "%lu";
        } else {
            format = "%d";
        }
        formatValue(text, format.c_str());
        n = static_cast<int>(text.getLength());
    } else {
        if (m_decimals > 0) {
            format.format("%%0%d.%df", n, m_decimals);
        } else if (m_valueType == DB_KIND_DWORD) {
            format.format("%%0%dlu", n);
        } else if (m_valueType == DB_KIND_FLOAT || m_valueType == DB_KIND_DOUBLE) {
            format.format("%%0%d.f", n);
        } else {
            format.format("%%0%dd", n);
        }
        formatValue(text, format.c_str());
    }
    gfxSetTextAlign(2);
    int xr = left + m_width;
    const int length = static_cast<int>(text.getLength());
    for (int i = 1; i <= n && n - i < length; ++i) {
        const char* c = text.c_str() + (n - i);
        if (m_typing) {
            if (m_wasActive) {
                gfxSetTextColors(0, m_editBackColor);
            } else {
                applyTextColors(9);
            }
        } else if (i == m_cursor) {
            applyTextColors(m_wasActive ? 1 : 9);
        } else {
            applyTextColors(m_wasActive ? 0 : 8);
        }
        drawText(c, 1, xr - 1, m_y + 2, false);
        int w = 0;
        int h = 0;
        gfxGetTextExtent(c, 1, &w, &h);
        xr -= w;
    }
}
