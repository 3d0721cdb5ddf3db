// StrOutView: a text view of a fixed text, of the text a key holds in the
// process-wide keyed text map (200 keys), of a string item (8-bit code page
// 1252 or 16-bit, read again at every draw), or of one entry of a list
// chosen by a long item (value - offset, clamped into the list; the
// string-table text -1 until the item has delivered a value).
#ifndef GUI_STROUTVIEW_H
#define GUI_STROUTVIEW_H

#include <vector>

#include "Gui/StrBaseView.h"
#include "ZelBasic/ZelString.h"

class StrOutView : public StrBaseView {
public:
    StrOutView(int requiredLevel, ZelProcessBase* process, const ZelString& text, int x, int y, int align, int font,
               bool inHtml);
    StrOutView(int requiredLevel, ZelProcessBase* process, long key, int x, int y, int align, int font, bool inHtml);
    StrOutView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y,
               int qualifierItemId, int align, int font, bool inHtml);
    StrOutView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
               const std::vector<ZelString>& texts, int x, int y, int indexOffset, int align, int font, bool inHtml);

    void updateText() override;
    void refreshText() override;

    void holdText() { m_hold = true; }
    void releaseText() { m_hold = false; }

    // The text of the key in the keyed text map (entered empty when new).
    static ZelString keyedText(long key);

protected:
    // The string item's text into m_text by its type; false for another
    // type (reported at the line given).
    bool readStringItem(const DataBaseIdent& item, int line);

    bool m_hold = false;
    std::vector<ZelString> m_strings;
    std::int32_t m_index = 0;
    std::int32_t m_indexOffset = 0;
    ZelString m_scratch;
};

#endif
