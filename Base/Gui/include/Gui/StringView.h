// StringView: shows a string-table text: a fixed id, the id a long item
// holds, or an id of a list chosen by a long item (value - offset, clamped
// into the list; the text of id -1 until the item has delivered a value).
// It can wrap at a width. In the HTML form a heading element with the text,
// or "Unicode not supported!" for a text the 8-bit form cannot hold.
#ifndef GUI_STRINGVIEW_H
#define GUI_STRINGVIEW_H

#include <vector>

#include "Gui/GuiControl.h"
#include "ZelBasic/ZelStringUC.h"

class StringView : public GuiControl {
public:
    StringView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
               const std::vector<std::int32_t>& textIds, int x, int y, int indexOffset, int qualifierItemId,
               int align, int font, bool inHtml);
    StringView(int requiredLevel, ZelProcessBase* process, int textId, int x, int y, int align, int font,
               bool inHtml);
    StringView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y,
               int qualifierItemId, int align, int font, bool inHtml);
    // Wrapped at wrapWidth.
    StringView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y, int wrapWidth,
               int qualifierItemId, int align, int font, bool inHtml);

    bool produceHtml(ZelString& out, int context) override;
    void onValueChanged() override;
    bool onActivate() override;
    void draw() override;

    const ZelStringUC& getText() const { return m_text; }

private:
    void chooseText();

    std::int32_t m_index = 0;
    std::int32_t m_indexOffset = 0;
    std::vector<std::int32_t> m_textIds;
    ZelStringUC m_text;
    std::int32_t m_textId = -1;
    bool m_wrap = false;
};

#endif
