#include "Gui/Button.h"

#include "Base/globalization/StringTable.h"
#include "Gfx/Gfx.h"
#include "Gui/Draw.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char* const kButtonFile = "Button";

const std::uint16_t* buttonUnits(const ZelStringUC& text)
{
    return reinterpret_cast<const std::uint16_t*>(text.c_str());
}

int buttonTextWidth(const ZelStringUC& text)
{
    int w = 0;
    int h = 0;
    gfxGetTextExtentW(buttonUnits(text), static_cast<int>(text.getLength()), &w, &h);
    return w;
}

// The last three characters become " >>" (two: " >", one: ">").
void buttonMarkCut(ZelStringUC& text)
{
    const long n = text.getLength();
    if (n >= 3) {
        text = text.left(n - 3);
        text += ZelStringUC(u" >>");
    } else if (n == 2) {
        text = ZelStringUC(u" >");
    } else if (n == 1) {
        text = ZelStringUC(u">");
    }
}

}  // namespace

Button::Button(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, int bitmapId,
               bool inHtml)
    : GuiControl(requiredLevel, process, x, y, width, height, inHtml), m_bitmapId(bitmapId)
{
    m_selectable = true;
    zel::globalization::StringTable::instance();
}

Button::Button(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height, int textId, int font,
               bool inHtml)
    : GuiControl(requiredLevel, process, x, y, width, height, inHtml), m_textId(textId)
{
    m_font = font;
    m_selectable = true;
    zel::globalization::StringTable::instance();
}

Button::Button(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height,
               const ZelStringUC& text, int font, bool inHtml)
    : GuiControl(requiredLevel, process, x, y, width, height, inHtml), m_text(text), m_hasLiteralText(true)
{
    m_font = font;
    m_selectable = true;
    zel::globalization::StringTable::instance();
}

void Button::prepare()
{
    m_breakChars = ZelStringUC(u" ._-:;,");
}

bool Button::focusIn()
{
    m_focused = true;
    return true;
}

void Button::focusOut()
{
    m_focused = false;
}

void Button::setBitmapAlignment(int hAlign, int vAlign)
{
    m_bitmapHAlign = hAlign;
    m_bitmapVAlign = vAlign;
}

const ZelStringUC& Button::caption()
{
    if (m_textId != -1) {
        zel::globalization::StringTable::instance()->getText(m_textId, m_text);
    }
    return m_text;
}

bool Button::isBreakChar(char16_t c) const
{
    long at = 0;
    return m_breakChars.findChar(c, 0, at);
}

void Button::reportName()
{
    DebugInfo::reportAssertFormatted(kButtonFile, __LINE__, "%s", m_name.c_str());
}

void Button::draw()
{
    if (!isVisible()) {
        return;
    }
    const bool sunken = (m_pressed || m_focused) && m_enabled;
    const int sunkenFill = !m_pressed ? 4 : !m_focused ? 12 : m_pressedColor;
    drawBevelFrame(m_x, m_y, m_width, m_height, sunken, sunkenFill, 3);
    int left = m_x;
    int width = m_width;
    if (m_bitmapId != 0) {
        if (hasCaption() && (m_bitmapHAlign == 0 || m_bitmapHAlign == 2)) {
            m_bitmapHAlign = 1;
        }
        if (m_focused) {
            gfxSetTextColors(m_enabled ? 15 : m_altTextColor, sunkenFill);
        } else {
            gfxSetTextColors(m_enabled ? m_textColor : m_altTextColor, 3);
        }
        int bw = 0;
        int bh = 0;
        gfxGetBitmapSize(m_bitmapId, &bw, &bh);
        const int bx = alignInBox(m_x, m_width, bw, m_bitmapHAlign);
        const int by = alignInBox(m_y, m_height, bh, m_bitmapVAlign);
        gfxDrawBitmapTransparent(m_bitmapId, bx, by);
        if (m_bitmapHAlign == 1) {
            left = bx + bw;
            width = m_x + m_width - left;
        } else {
            width = bx - m_x;
        }
    }
    if (!hasCaption()) {
        m_lines.clear();
        return;
    }
    drawCaption(left, width);
}

void Button::drawCaption(int left, int width)
{
    m_lines.clear();
    const ZelStringUC text = caption();
    selectFont(m_font);
    int tw = 0;
    int th = 0;
    gfxGetTextExtentW(buttonUnits(text), static_cast<int>(text.getLength()), &tw, &th);
    if (m_focused) {
        gfxSetTextColors(15, 4);
    } else {
        gfxSetTextColors(m_enabled ? m_textColor : m_altTextColor, 3);
    }
    gfxSetTextAlign(1);
    if (m_height <= th + 4) {
        reportName();
        return;
    }
    const int centreX = left + width / 2;
    if (width > tw + 4) {
        m_lines.push_back(text);
        gfxDrawTextW(buttonUnits(text), static_cast<int>(text.getLength()), centreX, m_y + m_height / 2 - th / 2, false);
        return;
    }
    std::vector<ZelStringUC> lines;
    breakCaption(width, lines);
    if (lines.empty()) {
        ZelStringUC line = text;
        const bool fitted = buttonTextWidth(line) <= width;
        while (line.getLength() >= 2 && buttonTextWidth(line) > width) {
            line = line.left(line.getLength() - 1);
        }
        if (line.getLength() >= 2 && !fitted) {
            buttonMarkCut(line);
        }
        m_lines.push_back(line);
        gfxDrawTextW(buttonUnits(line), static_cast<int>(line.getLength()), centreX, m_y + m_height / 2 - th / 2, false);
        reportName();
        return;
    }
    bool dropped = false;
    while (!lines.empty() && m_height <= static_cast<int>(lines.size()) * th + 4) {
        lines.pop_back();
        dropped = true;
        reportName();
    }
    if (dropped && !lines.empty()) {
        buttonMarkCut(lines.back());
    }
    const int count = static_cast<int>(lines.size());
    for (int k = 0; k < count; ++k) {
        const ZelStringUC& line = lines[static_cast<std::size_t>(k)];
        gfxDrawTextW(buttonUnits(line), static_cast<int>(line.getLength()), centreX,
                     m_y + m_height / 2 + k * th - (count * th) / 2, false);
    }
    m_lines = lines;
}

void Button::breakCaption(int width, std::vector<ZelStringUC>& lines)
{
    ZelStringUC rest = caption();
    ZelStringUC candidate = rest;
    for (;;) {
        bool made = false;
        for (long i = candidate.getLength() - 1; i >= 1; --i) {
            if (!isBreakChar(candidate[i])) {
                continue;
            }
            const ZelStringUC piece = candidate.left(i + 1);
            if (buttonTextWidth(piece) <= width) {
                lines.push_back(piece);
                rest = rest.mid(i + 1, rest.getLength() - i - 1);
                candidate = rest;
                made = true;
                break;
            }
        }
        if (!made) {
            return;
        }
        if (buttonTextWidth(candidate) < width - 4) {
            lines.push_back(candidate);
            return;
        }
    }
}
