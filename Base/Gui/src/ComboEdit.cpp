/*
 * Shows a drop-down list of texts and turns the chosen row into a database value or an event for a
 * listener. All choices stay in m_items; onActivate copies those the access level permits into
 * m_visibleItems, and m_index is a row of that copy, for drawing, stepping and writing alike. For
 * a bound box synchronise finds the row of the stored value, while writeChoice goes the other way.
 * An open list holds a pending choice that is written only when the list is closed by choosing.
 */
#include "Gui/ComboEdit.h"

#include "Base/globalization/StringTable.h"
#include "Gfx/Gfx.h"
#include "Gui/Draw.h"
#include "Gui/GuiToolkit.h"
#include "Gui/StrBaseView.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char* const kComboFile = "ComboEdit";

}  // namespace

const ZelStringUC& ComboEditItem::fetchText()
{
    // With the id -1, m_text stays as it is; any other id is looked up again on each call.
    if (m_textId != -1) {
        zel::globalization::StringTable::instance()->getText(m_textId, m_text);
    }
    return m_text;
}

ComboEdit::ComboEdit(int requiredLevel, ZelProcessBase* process, GuiControl* listener, int eventCode,
                     const std::vector<std::int32_t>& textIds, int x, int y, int width, int height, int valueOffset,
                     int textAlignment, int font, bool autoSize, int htmlMode, int maxRows)
    : DropDownList(requiredLevel, process, x, y, width, height, htmlMode != 0), m_maxRows(maxRows),
      m_pListener(listener), m_valueOffset(valueOffset), m_autoSize(autoSize), m_textAlignment(textAlignment)
{
    m_eventCode = eventCode;
    m_font = font;
    for (std::int32_t id : textIds) m_items.emplace_back(id);
    init(width, height);
}

ComboEdit::ComboEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
                     const std::vector<std::int32_t>& textIds, int x, int y, int width, int height, int valueOffset,
                     int qualifierItemId, int textAlignment, int font, bool autoSize, int htmlMode, int maxRows)
    : DropDownList(requiredLevel, process, item, x, y, width, height, qualifierItemId, htmlMode != 0),
      m_maxRows(maxRows), m_valueOffset(valueOffset), m_autoSize(autoSize), m_textAlignment(textAlignment)
{
    m_font = font;
    for (std::int32_t id : textIds) m_items.emplace_back(id);
    init(width, height);
}

ComboEdit::ComboEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
                     const std::vector<std::int32_t>& textIds, const std::vector<std::int32_t>& values, int x, int y,
                     int width, int height, int qualifierItemId, int textAlignment, int font, bool autoSize,
                     int htmlMode, int maxRows)
    : DropDownList(requiredLevel, process, item, x, y, width, height, qualifierItemId, htmlMode != 0),
      m_maxRows(maxRows), m_valueOffset(0), m_autoSize(autoSize), m_textAlignment(textAlignment)
{
    m_font = font;
    // Texts and values pair up by position, so lists of different length give no usable pairs and
    // the box is left without choices.
    if (textIds.size() != values.size()) {
        DebugInfo::reportAssert(kComboFile, 153);
    } else {
        for (std::size_t i = 0; i < textIds.size(); ++i) {
            m_items.emplace_back(textIds[i]);
            m_items.back().setValue(values[i]);
        }
    }
    init(width, height);
}

void ComboEdit::init(int width, int height)
{
    zel::globalization::StringTable::instance();
    m_selectable = true;
    m_itemsChanged = true;
    // A width or height of zero asks for a size measured from the texts. No activation has
    // filtered the choices yet, so all of them are measured here, including those the access level
    // may hide later.
    if (width != 0 && height != 0) {
        m_closedHeight = height;
    } else {
        m_visibleItems = m_items;
        computeSize();
    }
}

void ComboEdit::computeSize()
{
    int aw = 0;
    int ah = 0;
    arrowSize(aw, ah);
    selectFont(m_font);
    int widest = 0;
    int textHeight = 0;
    int w = 0;
    // The height of an X stands in when there is no choice to measure; otherwise the loop replaces
    // it.
    gfxGetTextExtent("X", 1, &w, &textHeight);
    for (ComboEditItem& item : m_visibleItems) {
        const ZelStringUC& text = item.fetchText();
        int h = 0;
        gfxGetTextExtentW(textUnits(text), static_cast<int>(text.getLength()), &w, &h);
        widest = w > widest ? w : widest;
        textHeight = h;
    }
    // drawChoice subtracts the same arrow width and 16 pixels before it fits a text, so the two
    // must change together. An arrow of 20 and a widest text of 80 give a width of 116, which
    // leaves exactly 80 for the text there.
    m_width = aw + widest + 16;
    m_closedHeight = m_height = ah + 8 > textHeight + 8 ? ah + 8 : textHeight + 8;
}

void ComboEdit::prepare()
{
    m_visibleItems = m_items;
}

bool ComboEdit::onActivate()
{
    const int level = currentAccessLevel();
    if (level != m_lastAccessLevel || m_itemsChanged) {
        m_lastAccessLevel = level;
        m_visibleItems.clear();
        for (const ComboEditItem& item : m_items) {
            if (item.getAccessLevel() <= level) m_visibleItems.push_back(item);
        }
        m_itemsChanged = false;
        // With fewer choices left, the old row may lie past the end. It moves to the last row, or
        // to -1 when none is left; an unbound box keeps that row, because synchronise returns
        // early for it.
        if (m_index >= static_cast<int>(m_visibleItems.size())) {
            m_index = static_cast<int>(m_visibleItems.size()) - 1;
            synchronise();
        }
    }
    if (m_autoSize) {
        computeSize();
    }
    return true;
}

void ComboEdit::synchronise()
{
    // Without a bound item there is no stored value to follow, so the row stays as the user left
    // it. The assert reports a box that has no listener either and so nowhere to deliver a choice.
    if (!m_bound) {
        if (m_pListener == nullptr) {
            DebugInfo::reportAssert(kComboFile, __LINE__);
        }
        return;
    }
    const int count = static_cast<int>(m_visibleItems.size());
    if (count == 0) {
        DebugInfo::reportAssertFormatted(kComboFile, __LINE__, "No combo items");
        m_index = -1;
        return;
    }
    bool ok = false;
    const std::int32_t value = m_db.getLong(m_valueIdent, ok);
    m_valueValid = ok;
    // Values set on the items come first, and the first match wins. Only if none matches is the
    // value taken as a row number counted from m_valueOffset. With offset 10 and three rows
    // without values, 11 selects row 1, while 20 gives position 10, which selects the last row and
    // clears m_matched, so the closed box shows no text.
    for (int i = 0; i < count; ++i) {
        if (m_visibleItems[static_cast<std::size_t>(i)].hasValue() &&
            m_visibleItems[static_cast<std::size_t>(i)].getValue() == value) {
            m_index = i;
            m_matched = true;
            return;
        }
    }
    // The subtraction is done in 64 bits because a value near the 32-bit limits less the offset
    // may not fit in 32.
    const std::int64_t position = static_cast<std::int64_t>(value) - m_valueOffset;
    m_matched = position >= 0 && position < count;
    // A value that matches no choice is shown as invalid; only a choice by
    // the user writes the item.
    m_index = m_matched ? static_cast<int>(position) : position < 0 ? 0 : count - 1;
}

void ComboEdit::writeChoice()
{
    if (m_bound) {
        if (m_visibleItems.empty()) {
            DebugInfo::reportAssertFormatted(kComboFile, __LINE__, "Combo box list empty");
            return;
        }
        const ComboEditItem& item = m_visibleItems[static_cast<std::size_t>(m_index)];
        // This reverses the lookup in synchronise: an item without its own value stores its row
        // plus the offset, so row 1 with offset 10 stores 11.
        m_db.setLong(m_valueIdent, item.hasValue() ? item.getValue() : m_valueOffset + m_index);
        return;
    }
    if (m_pListener != nullptr) {
        m_pListener->onControlEvent(this);
    } else {
        DebugInfo::reportAssert(kComboFile, __LINE__);
    }
}

void ComboEdit::onValueChanged()
{
    // While the list is open, m_index is the user's pending choice, and a new database value must
    // not move it. chooseAndClose and focusOut synchronise when the list closes.
    if (!m_open) {
        synchronise();
        redraw();
    }
}

void ComboEdit::stepChoice(int direction)
{
    const int count = static_cast<int>(m_visibleItems.size());
    // With one choice or none there is nothing to step through, so the list closes instead. This
    // also keeps a count of zero away from the remainder below.
    if (count < 2) {
        m_open = false;
        m_height = m_closedHeight;
        requestRepaint();
        return;
    }
    // The remainder takes the sign of its left operand in C++, so count is added before a second
    // remainder. With four rows, stepping by -1 from row 0 gives -1, then 3, the last row.
    m_index = ((m_index + direction) % count + count) % count;
}

void ComboEdit::chooseAndClose()
{
    // The choice must be written before synchronise runs, which sets m_index from the stored value
    // and would otherwise discard the choice.
    writeChoice();
    synchronise();
    m_open = false;
    m_height = m_closedHeight;
    requestRepaint();
}

void ComboEdit::focusOut()
{
    m_focused = false;
    // Leaving the box does not write anything: for a bound box this replaces the pending row with
    // that of the stored value.
    synchronise();
    const bool wasOpen = m_open;
    m_open = false;
    if (wasOpen) {
        m_height = m_closedHeight;
        requestRepaint();
    }
}

int ComboEdit::rowHeight()
{
    selectFont(m_font);
    int w = 0;
    int h = 0;
    gfxGetTextExtent("X", 1, &w, &h);
    return h;
}

void ComboEdit::rows(int& first, int& count) const
{
    count = static_cast<int>(m_visibleItems.size());
    if (m_maxRows > 0 && count > m_maxRows) {
        count = m_maxRows;
    }
    // The window scrolls just far enough to keep the selected row as its last one. With 5 rows
    // shown and index 7, first is 3 and rows 3 to 7 appear.
    first = m_index >= count ? m_index - count + 1 : 0;
}

void ComboEdit::onListPress(int px, int py)
{
    int first = 0;
    int count = 0;
    rows(first, count);
    int aw = 0;
    int ah = 0;
    arrowSize(aw, ah);
    const int top = m_y + m_listOffset;
    const int rh = rowHeight();
    // A press on the arrow column leaves m_index alone, so the row already selected is the one
    // chosen below.
    if (px < m_x + m_width - aw) {
        for (int k = 0; k < count; ++k) {
            if (top + k * rh < py && py < top + (k + 1) * rh) {
                m_index = first + k;
            }
        }
    }
    chooseAndClose();
}

bool ComboEdit::contains(int x, int y)
{
    const int left = alignedLeft(m_align, m_x, m_width);
    // m_listOffset is negative while the list is open upwards, and m_height is then the height of
    // the list, so the hit area follows the frame that draw last painted.
    return x > left && x < left + m_width && y > m_y + m_listOffset && y < m_y + m_listOffset + m_height;
}

void ComboEdit::drawChoice(int i, int offsetY)
{
    int aw = 0;
    int ah = 0;
    arrowSize(aw, ah);
    m_text = m_visibleItems[static_cast<std::size_t>(i)].fetchText();
    // A text wider than the field left of the arrow ends in the mark "…".
    const ZelStringUC text = fittedText(m_text, m_width - aw - 16, false);
    int x = 0;
    switch (m_textAlignment) {
    case 0: x = m_x + 2; break;
    case 1: x = m_x + (m_width - aw - 8) / 2; break;
    case 2: x = m_x + m_width - aw - 8; break;
    default: return;
    }
    gfxDrawTextW(textUnits(text), static_cast<int>(text.getLength()), x, m_y + offsetY, false);
}

void ComboEdit::draw()
{
    const bool active = acceptsInput();
    if (!isVisible()) {
        return;
    }
    selectFont(m_font);
    gfxSetTextAlign(m_textAlignment);
    int aw = 0;
    int ah = 0;
    arrowSize(aw, ah);
    applyTextColors(active ? 0 : 8);
    const int count = static_cast<int>(m_visibleItems.size());
    if (!m_open) {
        m_height = m_closedHeight;
        m_listOffset = 0;
        drawBevelFrame(m_x, m_y, m_width, m_closedHeight, true, m_backColor, m_backColor);
        if (m_matched && m_index >= 0 && m_index < count) {
            drawChoice(m_index, 2);
        }
    } else {
        int first = 0;
        int rowCount = 0;
        rows(first, rowCount);
        const int rh = rowHeight();
        // m_height grows to the open list here, which is why closing has to set it back to
        // m_closedHeight. The 4 pixels leave 2 above the first row and 2 below the last.
        m_height = rowCount * rh + 4;
        // A list that would pass the bottom of the screen opens upwards, with its lower edge on
        // that of the closed box. A closed height of 20 and a list of 104 give an offset of -84.
        m_listOffset = m_y + m_height > getScreenHeight() ? m_closedHeight - m_height : 0;
        drawBevelFrame(m_x, m_y + m_listOffset, m_width, m_height, true, m_backColor, m_backColor);
        for (int k = 0; k < rowCount && first + k < count; ++k) {
            const int i = first + k;
            applyTextColors(i == m_index ? (active ? 4 : 9) : (active ? 0 : 8));
            drawChoice(i, k * rh + m_listOffset + 2);
        }
    }
    drawArrowButton(m_x, m_y + m_listOffset, m_focused ? 4 : m_backColor, m_focused ? 4 : m_backColor);
}

bool ComboEdit::produceHtml(ZelString& out, int)
{
    if (!m_bound || !m_inHtml || itemModuleType(m_valueIdent) != 6) {
        return false;
    }
    // Sets m_index from the stored value, so that the option marked SELECTED below follows the
    // database.
    synchronise();
    m_htmlFormatter->setPosition(m_x, m_y, 0, 0, 0);
    m_htmlFormatter->setFontSize(m_font);
    out = "<FORM ";
    out += m_htmlFormatter->getHeading();
    out += m_htmlFormatter->getStyle();
    out += " METHOD=\"GET\">\n<SELECT name=\"long\" onchange=\"submitForm(this.value)\">";
    for (std::size_t i = 0; i < m_visibleItems.size(); ++i) {
        ComboEditItem& item = m_visibleItems[i];
        out += static_cast<int>(i) == m_index ? "<OPTION SELECTED " : "<OPTION ";
        // Each option carries the number that writeChoice would store for the same row.
        const std::int32_t value = item.hasValue() ? item.getValue() : static_cast<std::int32_t>(i) + m_valueOffset;
        ZelString option;
        option.format("value=\"lId:%i;lIndex:%i;lValue:%i\">", m_valueIdent.id, m_valueIdent.index, value);
        out += option;
        ZelString text;
        const ZelStringUC& wide = item.fetchText();
        for (long c = 0; c < wide.getLength(); ++c) {
            const char narrow[2] = {static_cast<char>(wide[c] & 0xFF), 0};
            text += narrow;
        }
        out += htmlEscape(text.c_str());
    }
    out += "</SELECT></FORM>";
    return true;
}
