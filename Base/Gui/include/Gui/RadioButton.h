// RadioButton: one circular choice of a long item; Enter writes its value
// (its position in its group) and shows the dot when the item then holds it.
//
// RadioButtonGroup: one radio button per text, in a row (orientation 1) or
// a column (0), each followed by its text (literal or from the string
// table). The arrows move the focus among the buttons along the group and
// leave it across; a pointer press chooses the button under it. Each group
// keeps the button size it was built with (20 when given none).
#ifndef GUI_RADIOBUTTON_H
#define GUI_RADIOBUTTON_H

#include <vector>

#include "Gui/GuiControl.h"
#include "ZelBasic/ZelStringUC.h"

class RadioButton : public GuiControl {
public:
    RadioButton(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int value, int x, int y,
                int size, int qualifierItemId);

    void onValueChanged() override;
    bool onActivate() override;
    bool focusIn() override;
    void focusOut() override { m_focused = false; }
    void draw() override;
    bool handleKeyDown(int key) override;

    void setCheckedFromValue(std::int32_t value);
    bool isChecked() const { return m_checked; }
    std::int32_t getValue() const { return m_value; }

private:
    bool readChecked();

    bool m_checked = false;
    std::int32_t m_value;
};

class RadioButtonGroup : public GuiControl {
public:
    static constexpr int kDefaultSize = 20;

    RadioButtonGroup(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
                     const std::vector<ZelStringUC>& texts, int x, int y, int size, int qualifierItemId,
                     int orientation);
    RadioButtonGroup(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item,
                     const std::vector<std::int32_t>& textIds, int x, int y, int size, int qualifierItemId,
                     int orientation);

    bool onMoveX(int x) override;
    bool onMoveY(int y) override;
    void enable() override;
    void disable() override;
    bool contains(int x, int y) override;
    void onMouseDown(int x, int y) override;
    void prepare() override;
    void onValueChanged() override;
    bool onActivate() override;
    bool onDeactivate() override;
    bool focusIn() override;
    void focusOut() override;
    void draw() override;
    bool handleKeyDown(int key) override;

    const RadioButton& getButton(int i) const { return m_buttons[static_cast<std::size_t>(i)]; }
    int getButtonCount() const { return static_cast<int>(m_buttons.size()); }
    int getFocusIndex() const { return m_focusIndex; }
    int getButtonSize() const { return m_size; }

private:
    void build(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int qualifierItemId);
    void layout();
    void textOf(int i, ZelStringUC& text);
    int textWidth(int i);
    void repaintGroup();

    ZelStringUC m_text;
    std::int32_t m_selectedValue = 0;
    int m_focusIndex = 0;
    std::vector<RadioButton> m_buttons;
    std::vector<std::int32_t> m_textIds;
    std::vector<ZelStringUC> m_texts;
    int m_orientation;
    bool m_useTextIds;
    int m_size;
};

#endif
