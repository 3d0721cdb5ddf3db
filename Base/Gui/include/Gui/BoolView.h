// BoolView: shows a bool item as the string-table text -10 (true) or -11
// (false), or as the digit 1 or 0. It takes no focus; in text mode its box
// is the extent of the text it shows.
//
// BoolEdit: the same in a sunken field that takes the focus: Enter (or the
// middle pointer button) starts editing, the arrows or the jog dial flip the
// value, Enter writes it; Escape or losing the focus shows the item's value
// again without writing.
#ifndef GUI_BOOLVIEW_H
#define GUI_BOOLVIEW_H

#include "Gui/ChoiceList.h"
#include "Gui/NumericBase.h"
#include "ZelBasic/ZelStringUC.h"

class BoolView : public NumericBase {
public:
    static constexpr std::int32_t kTrueTextId = -10;
    static constexpr std::int32_t kFalseTextId = -11;

    BoolView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y, int qualifierItemId,
             int align, int font, bool showAsNumber, bool inHtml);

    bool produceHtml(ZelString& out, int context) override;
    void readValue() override;
    bool onActivate() override;
    void draw() override;
    bool getValue() const { return m_value; }

protected:
    // The text of a value: the string-table text or its digit.
    void textOf(bool value, ZelStringUC& text) const;
    // Width and height that fit both texts.
    void fitTexts(int& width, int& height);

    std::int32_t m_trueTextId = kTrueTextId;
    std::int32_t m_falseTextId = kFalseTextId;
    bool m_value = false;
    bool m_showAsNumber;
};

// Its choice is the other value: a step toggles it, taking it writes it.
class BoolEdit : public ChoiceList<BoolView> {
public:
    BoolEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y, int qualifierItemId,
             int align, int font, bool showAsNumber, bool inHtml);

    bool onActivate() override;
    void focusOut() override;
    void draw() override;

protected:
    bool isChoosing() const override { return m_editing; }
    void beginChoice() override { m_editing = true; }
    void stepChoice(int direction) override;
    void chooseAndClose() override;
};

#endif
