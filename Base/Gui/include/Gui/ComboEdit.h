// ComboEdit: a box with the current choice's text and an arrow button.
// Enter (or the middle pointer button, or a press) opens the list of the
// choices offered at the current access level; the arrows or the jog dial
// step through it (wrapping; with fewer than two choices a step closes
// it), and Enter or a press writes the highlighted choice's value (its own
// value, else its position plus the value offset). Escape or losing the
// focus closes the list and shows the item's value again. Only a choice by
// the user writes the item: an item value that matches no choice is shown
// as invalid, greyed without text. Without an item the choice is reported
// to the listener. The list grows upwards where it would pass the screen's
// lower edge. In the HTML form a selection list (bound combos of a module
// of type 6).
#ifndef GUI_COMBOEDIT_H
#define GUI_COMBOEDIT_H

#include <vector>

#include "Gui/ChoiceList.h"
#include "ZelBasic/ZelStringUC.h"

class ComboEditItem {
public:
    ComboEditItem() = default;
    explicit ComboEditItem(std::int32_t textId) : m_textId(textId) {}

    void setText(const ZelStringUC& text) { m_text = text; }
    void setValue(std::int32_t value)
    {
        m_value = value;
        m_hasValue = true;
    }
    void setAccessLevel(std::int32_t level) { m_accessLevel = level; }
    // The string-table text of the id, else the literal text.
    const ZelStringUC& fetchText();
    std::int32_t getValue() const { return m_value; }
    bool hasValue() const { return m_hasValue; }
    std::int32_t getAccessLevel() const { return m_accessLevel; }

private:
    std::int32_t m_textId = -1;
    std::int32_t m_value = -1;
    ZelStringUC m_text;
    std::int32_t m_accessLevel = 1;
    bool m_hasValue = false;
};

class ComboEdit : public DropDownList {
public:
    // Without an item: reports to the listener.
    ComboEdit(int requiredLevel, ZelProcessBase* process, GuiControl* listener, int eventCode,
              const std::vector<std::int32_t>& textIds, int x, int y, int width, int height, int valueOffset,
              int textAlignment, int font, bool autoSize, int htmlMode, int maxRows);
    ComboEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
              const std::vector<std::int32_t>& textIds, int x, int y, int width, int height, int valueOffset,
              int qualifierItemId, int textAlignment, int font, bool autoSize, int htmlMode, int maxRows);
    // Every choice with its explicit value; lists of different lengths are a
    // failed check and give no choices.
    ComboEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
              const std::vector<std::int32_t>& textIds, const std::vector<std::int32_t>& values, int x, int y,
              int width, int height, int qualifierItemId, int textAlignment, int font, bool autoSize, int htmlMode,
              int maxRows);

    bool produceHtml(ZelString& out, int context) override;
    bool contains(int x, int y) override;
    void prepare() override;
    void onValueChanged() override;
    bool onActivate() override;
    void focusOut() override;
    void draw() override;

    void setListener(GuiControl* listener) { m_pListener = listener; }
    void setIndexByValue(std::int32_t value) { m_index = value - m_valueOffset; }
    // The choices; after changing them, call itemsChanged.
    std::vector<ComboEditItem>& getItems() { return m_items; }
    void itemsChanged() { m_itemsChanged = true; }
    const std::vector<ComboEditItem>& getVisibleItems() const { return m_visibleItems; }
    int getIndex() const { return m_index; }
    // False while the item holds a value that matches no choice.
    bool isValueMatched() const { return m_matched; }
    int getListOffset() const { return m_listOffset; }
    // The first visible row of the open list and the number of rows.
    void rows(int& first, int& count) const;

private:
    void onListPress(int x, int y) override;
    void init(int width, int height);
    void computeSize();
    void synchronise();
    void writeChoice();
    void stepChoice(int direction) override;
    void chooseAndClose() override;
    void drawChoice(int i, int offsetY);
    int rowHeight();

    int m_listOffset = 0;
    int m_maxRows;
    GuiControl* m_pListener = nullptr;
    ZelStringUC m_text;
    int m_valueOffset;
    int m_index = 0;
    bool m_autoSize;
    int m_closedHeight = 0;
    std::vector<ComboEditItem> m_visibleItems;
    std::vector<ComboEditItem> m_items;
    int m_lastAccessLevel = 0;
    bool m_itemsChanged = false;
    int m_textAlignment;
    bool m_matched = true;
};

#endif
