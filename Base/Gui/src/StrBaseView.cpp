/*
 * Gives text views their common drawing: the text is measured in the selected font, then drawn on
 * one line, cut with an ellipsis to a fit width, or wrapped over several lines. A value change
 * calls updateText and redraws, and draw calls refreshText before it measures, so derived classes
 * supply m_text through these two methods. Drawing also sets the view's height and, unless it
 * wraps, its width.
 */
#include "Gui/StrBaseView.h"

#include "Gfx/Gfx.h"

const std::uint16_t* textUnits(const ZelStringUC& text)
{
    return reinterpret_cast<const std::uint16_t*>(text.c_str());
}

namespace {

int strSpanWidth(const ZelStringUC& text, long start, long end, int* height = nullptr)
{
    int w = 0;
    int h = 0;
    gfxGetTextExtentW(textUnits(text) + start, static_cast<int>(end - start), &w, &h);
    if (height != nullptr) *height = h;
    return w;
}

}  // namespace

ZelStringUC fittedText(const ZelStringUC& text, int width, bool keepEnd)
{
    const long n = text.getLength();
    if (width <= 0 || strSpanWidth(text, 0, n) <= width) {
        return text;
    }
    // keep characters of the text around the mark. Names differ most in
    // their ends: two thirds of a middle cut's characters come from the end.
    const auto shortened = [&text, n, keepEnd](long keep) {
        // For keep 7 with keepEnd, head is 3 and the last 4 characters follow the ellipsis.
        // Without keepEnd the 7 come from the front and mid adds nothing.
        const long head = keepEnd ? (keep + 2) / 3 : keep;
        ZelStringUC result = text.left(head);
        result.append(u"\u2026");
        result += text.mid(n - (keep - head), keep - head);
        return result;
    };
    // The longest shortening that fits; its width grows with keep.
    long fits = 0;
    // Keep n fails because the text alone was already too wide. Keep 0, the bare ellipsis, is
    // taken as fitting without being measured, so it is the result even where the width is too
    // small for it. With n at 10 the first try is 5.
    long fails = n;
    while (fails - fits > 1) {
        const long keep = (fits + fails) / 2;
        const ZelStringUC candidate = shortened(keep);
        if (strSpanWidth(candidate, 0, candidate.getLength()) > width) {
            fails = keep;
        } else {
            fits = keep;
        }
    }
    return shortened(fits);
}

// On entry height must hold the height of one line; further lines add theirs to it. The recursion
// draws the lower lines before the one at y.
void drawWrappedText(const ZelStringUC& text, long start, int x, int y, int width, int& height)
{
    const long n = text.getLength();
    int th = 0;
    const int tw = strSpanWidth(text, start, n, &th);
    long end = n;
    if (tw > width) {
        end = start;
        // Searches backwards for the last space up to which the text fits. The space itself stays
        // at the end of the upper line.
        for (long e = n; e > start; --e) {
            if (text[e - 1] == u' ' && strSpanWidth(text, start, e) <= width) {
                end = e;
                break;
            }
        }
        // Without a usable space the rest is halved until it fits: 16 characters are tried as 8,
        // then as 4.
        if (end == start) {
            end = start + (n - start) / 2;
            while (end > start && strSpanWidth(text, start, end) > width) {
                end = start + (end - start) / 2;
            }
        }
        // At least one character is taken however narrow the width is, or the recursion would not
        // advance.
        if (end == start) {
            end = start + 1;
        }
        // The last line needs no further one below it.
        if (end < n) {
            drawWrappedText(text, end, x, y + th, width, height);
            height += th;
        }
    }
    gfxDrawTextW(textUnits(text) + start, static_cast<int>(end - start), x, y, false);
}

StrBaseView::StrBaseView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y,
                         int qualifierItemId, int align, int font, bool inHtml)
    : GuiControl(requiredLevel, process, item, x, y, 0, 0, qualifierItemId, inHtml)
{
    m_align = align;
    m_font = font;
    m_selectable = false;
    m_bound = item.id != DataBaseIdent::kNoId;
}

void StrBaseView::setWrapWidth(int width)
{
    m_wrap = true;
    m_width = width;
}

void StrBaseView::setFitWidth(int width, bool keepEnd)
{
    m_fitWidth = width;
    m_fitKeepsEnd = keepEnd;
}

void StrBaseView::onValueChanged()
{
    updateText();
    redraw();
}

bool StrBaseView::onActivate()
{
    if (!m_bound) {
        updateText();
    }
    return true;
}

void StrBaseView::drawWrapped(int start, int y)
{
    drawWrappedText(m_text, start, m_x, y, m_width, m_height);
}

void StrBaseView::draw()
{
    if (!isVisible()) {
        return;
    }
    refreshText();
    // An unwrapped draw overwrites m_width. The old value is needed at the end, where a buffered
    // view that became narrower copies its former width to the screen, so that the tail of a
    // longer text disappears.
    const int w0 = m_width;
    selectFont(m_font);
    gfxSetTextAlign(m_align);
    gfxSetTextColors(acceptsInput() ? m_textColor : m_altTextColor, m_backColor);
    int th = 0;
    const int tw = strSpanWidth(m_text, 0, m_text.getLength(), &th);
    // Set back to one line here because drawWrappedText adds to it.
    m_height = th;
    if (!m_wrap) {
        const bool fit = m_fitWidth > 0 && tw > m_fitWidth;
        const ZelStringUC shown = fit ? fittedText(m_text, m_fitWidth, m_fitKeepsEnd) : m_text;
        m_width = (fit ? strSpanWidth(shown, 0, shown.getLength()) : tw) + 1;
        erase();
        gfxDrawTextW(textUnits(shown), static_cast<int>(shown.getLength()), m_x, m_y, false);
    } else if (tw > m_width) {
        drawWrapped(0, m_y);
    } else {
        erase();
        gfxDrawTextW(textUnits(m_text), static_cast<int>(m_text.getLength()), m_x, m_y, false);
    }
    if (w0 > m_width && m_buffered) {
        gfxCopyToScreen(alignedLeft(m_align, m_x, w0), m_y, w0, m_height);
    }
}

bool StrBaseView::produceHtml(ZelString& out, int)
{
    if (!m_inHtml) {
        return false;
    }
    ZelString text;
    for (long i = 0; i < m_text.getLength(); ++i) {
        const char c[2] = {static_cast<char>(m_text[i] & 0xFF), 0};
        text += c;
    }
    onActivate();
    m_htmlFormatter->setPosition(m_x, m_y, m_align, m_wrap ? m_width : 0, 0);
    m_htmlFormatter->setFontSize(m_font);
    m_htmlFormatter->setColor(acceptsInput() ? "black" : "gray");
    out = m_htmlFormatter->element(text.c_str());
    return true;
}
