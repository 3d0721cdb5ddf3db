/*
 * Supplies the text for a string view from one of several sources: a fixed text, a keyed text, a
 * string item, or a list of texts indexed by a numeric item. Narrow strings are widened from code
 * page 1252 into m_text, which the base class draws. A list text is chosen in updateText when the
 * value changes, while a string item is also read again before drawing. m_hold stops both, so that
 * the present text stays.
 */
#include "Gui/StrOutView.h"

#include <mutex>

#include "Base/globalization/StringTable.h"
#include "Gui/Cp1252.h"
#include "Gui/GuiToolkit.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelMap.h"

namespace {

const char* const kStrOutViewFile = "Base/Gui/Source/Gui/StrOutView";
const DataBaseIdent kNoStrItem = DataBaseIdent::own(-1);

}  // namespace

// The table is shared by the views, hence the lock. Lookup and insertion happen under the same
// lock, so two threads asking for a new key cannot both find it missing. The text is returned by
// value and can be used without the lock.
ZelString StrOutView::keyedText(long key)
{
    static std::mutex s_mutex;
    static ZelMap<long, ZelString> s_texts(200);
    std::lock_guard<std::mutex> lock(s_mutex);
    ZelString text;
    if (!s_texts.find(key, text)) {
        s_texts.insert(key, ZelString(""));
    }
    return text;
}

StrOutView::StrOutView(int requiredLevel, ZelProcessBase* process, const ZelString& text, int x, int y, int align,
                       int font, bool inHtml)
    : StrBaseView(requiredLevel, process, kNoStrItem, x, y, -1, align, font, inHtml)
{
    zel::globalization::StringTable::instance();
    m_text = widenCp1252(text);
}

StrOutView::StrOutView(int requiredLevel, ZelProcessBase* process, long key, int x, int y, int align, int font,
                       bool inHtml)
    : StrBaseView(requiredLevel, process, kNoStrItem, x, y, -1, align, font, inHtml)
{
    zel::globalization::StringTable::instance();
    m_text = widenCp1252(keyedText(key));
}

StrOutView::StrOutView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y,
                       int qualifierItemId, int align, int font, bool inHtml)
    : StrBaseView(requiredLevel, process, item, x, y, qualifierItemId, align, font, inHtml)
{
    zel::globalization::StringTable::instance();
}

StrOutView::StrOutView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
                       const std::vector<ZelString>& texts, int x, int y, int indexOffset, int align, int font,
                       bool inHtml)
    : StrBaseView(requiredLevel, process, item, x, y, -1, align, font, inHtml), m_strings(texts),
      m_indexOffset(indexOffset)
{
    zel::globalization::StringTable::instance();
}

bool StrOutView::readStringItem(const DataBaseIdent& item, int line)
{
    bool ok = false;
    // The type of the view's own item is already known; for another item, as beginEdit may pass,
    // it has to be looked up.
    switch (item.id == m_valueIdent.id ? m_valueType : itemValueType(item)) {
    case DB_KIND_STRING:
        m_db.getString(item, ok, m_scratch);
        m_valueValid = ok;
        // A failed read leaves the former text in place and is recorded in m_valueValid alone. The
        // result is still true, because false stands for an item that is not a string.
        if (ok) m_text = widenCp1252(m_scratch);
        return true;
    case DB_KIND_STRING_UC: {
        ZelStringUC text;
        m_db.getStringUC(item, ok, text);
        m_valueValid = ok;
        if (ok) m_text = text;
        return true;
    }
    default: DebugInfo::reportAssertValue(kStrOutViewFile, line, item.id); return false;
    }
}

void StrOutView::updateText()
{
    if (m_hold) {
        return;
    }
    if (!m_strings.empty()) {
        bool ok = false;
        if (m_bound) {
            const std::int32_t value = m_db.getLong(m_valueIdent, ok);
            m_valueValid = ok;
            // Computed in 64 bits because subtracting the offset from an extreme 32-bit value
            // could overflow.
            const std::int64_t index = static_cast<std::int64_t>(value) - m_indexOffset;
            const auto size = static_cast<std::int64_t>(m_strings.size());
            // Values outside the list are clamped to its ends. With offset 1 and three texts,
            // value 0 gives index -1 and so 0, while value 5 gives 4 and so 2.
            m_index = static_cast<std::int32_t>(!ok || index < 0 ? 0 : index >= size ? size - 1 : index);
        }
        if (ok) {
            m_text = widenCp1252(m_strings[static_cast<std::size_t>(m_index)]);
        } else {
            // Reached when the read failed or the list has no item to index it; the string table's
            // text for id -1 is shown instead.
            zel::globalization::StringTable::instance()->getText(-1, m_text);
        }
        return;
    }
    if (m_bound) {
        readStringItem(m_valueIdent, 80);
    }
}

void StrOutView::refreshText()
{
    // Lists are left out because their item holds a number, which readStringItem would report as a
    // wrong type.
    if (!m_hold && m_bound && m_strings.empty()) {
        readStringItem(m_valueIdent, 108);
    }
}
