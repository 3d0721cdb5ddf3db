/*
 * Shows texts from the string table by their ids. The id is fixed, read from an item, or picked
 * from a list of ids by an item's value. onActivate reads the item, and chooseText turns the
 * outcome into m_text; draw and produceHtml both call chooseText themselves, so the output
 * reflects what the table returns at that moment. Drawing then measures the text and either sets
 * the width from it or wraps it to the given width.
 */
#include "Gui/StringView.h"

#include "Base/globalization/StringTable.h"
#include "Gfx/Gfx.h"
#include "Gui/StrBaseView.h"

namespace {
const DataBaseIdent kNoTextItem = DataBaseIdent::own(-1);
}  // namespace

StringView::StringView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
                       const std::vector<std::int32_t>& textIds, int x, int y, int indexOffset, int qualifierItemId,
                       int align, int font, bool inHtml)
    : GuiControl(requiredLevel, process, item, x, y, 0, 0, qualifierItemId, inHtml), m_indexOffset(indexOffset),
      m_textIds(textIds)
{
    zel::globalization::StringTable::instance();
    m_align = align;
    m_font = font;
}

StringView::StringView(int requiredLevel, ZelProcessBase* process, int textId, int x, int y, int align, int font,
                       bool inHtml)
    : GuiControl(requiredLevel, process, kNoTextItem, x, y, 0, 0, -1, inHtml), m_textId(textId)
{
    zel::globalization::StringTable::instance();
    m_align = align;
    m_font = font;
    // The id is a constant here, so onActivate must not replace it with a value read from the
    // placeholder item.
    m_bound = false;
}

StringView::StringView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y,
                       int qualifierItemId, int align, int font, bool inHtml)
    : GuiControl(requiredLevel, process, item, x, y, 0, 0, qualifierItemId, inHtml)
{
    zel::globalization::StringTable::instance();
    m_align = align;
    m_font = font;
}

// The wrap width is passed on as the control's width. Draw keeps it, whereas the other
// constructors start at 0 and get their width from the text.
StringView::StringView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y,
                       int wrapWidth, int qualifierItemId, int align, int font, bool inHtml)
    : GuiControl(requiredLevel, process, item, x, y, wrapWidth, 0, qualifierItemId, inHtml), m_wrap(true)
{
    zel::globalization::StringTable::instance();
    m_align = align;
    m_font = font;
}

bool StringView::onActivate()
{
    if (m_bound) {
        bool ok = false;
        m_textId = m_db.getLong(m_valueIdent, ok);
        m_valueValid = ok;
    }
    return true;
}

void StringView::onValueChanged()
{
    onActivate();
    redraw();
}

// Without a list, m_textId is used as onActivate left it. With a list, the item is read afresh on
// each call and its value serves as an index.
void StringView::chooseText()
{
    auto* table = zel::globalization::StringTable::instance();
    if (m_textIds.empty()) {
        table->getText(m_textId, m_text);
        return;
    }
    if (!m_bound) {
        table->getText(-1, m_text);
        return;
    }
    bool ok = false;
    const std::int32_t value = m_db.getLong(m_valueIdent, ok);
    m_valueValid = ok;
    const std::int64_t index = static_cast<std::int64_t>(value) - m_indexOffset;
    const auto size = static_cast<std::int64_t>(m_textIds.size());
    // The index is clamped to the list: with offset 10 and four ids, value 12 picks index 2 and
    // value 20 picks index 3. A failed read gives index 0, but the next line then asks for id -1
    // and not for the first entry.
    m_index = static_cast<std::int32_t>(!ok || index < 0 ? 0 : index >= size ? size - 1 : index);
    table->getText(ok ? m_textIds[static_cast<std::size_t>(m_index)] : -1, m_text);
}

void StringView::draw()
{
    if (!isVisible()) {
        return;
    }
    chooseText();
    selectFont(m_font);
    gfxSetTextAlign(m_align);
    applyTextColors(m_enabled ? 0 : 8);
    int tw = 0;
    int th = 0;
    gfxGetTextExtentW(textUnits(m_text), static_cast<int>(m_text.getLength()), &tw, &th);
    // Must hold one line's height before drawWrappedText adds to it: a text on two lines of 14
    // ends at 28.
    m_height = th;
    if (!m_wrap) {
        m_width = tw + 1;
        gfxDrawTextW(textUnits(m_text), static_cast<int>(m_text.getLength()), m_x, m_y, false);
    } else {
        // Also handles a text that fits, which it draws as a single line without changing the
        // height.
        drawWrappedText(m_text, 0, m_x, m_y, m_width, m_height);
    }
}

bool StringView::produceHtml(ZelString& out, int)
{
    if (!m_inHtml) {
        return false;
    }
    // The order matters: onActivate fetches the id that chooseText looks up. Neither can be left
    // to draw, which may not have run for a page.
    onActivate();
    chooseText();
    m_htmlFormatter->setPosition(m_x, m_y, m_align, m_wrap ? m_width : 0, 0);
    m_htmlFormatter->setFontSize(m_font);
    ZelString text;
    // A text that has no Latin-1 form is replaced as a whole by a fixed notice.
    if (!m_text.toLatin1(text)) {
        text = "Unicode not supported!";
    }
    out = m_htmlFormatter->element(text.c_str());
    return true;
}
