// The numeric views with a unit: the value as NumericView draws it, then
// the unit text 5 pixels to the right of the value's box. When the operator
// chose the alternative unit system the value is converted before it is
// shown, and, with unitFromTable, the unit text comes from the unit source
// in that system.
#ifndef GUI_NUMERICUNITVIEW_H
#define GUI_NUMERICUNITVIEW_H

#include "Gui/NumericBase.h"
#include "Gui/NumericView.h"
#include "ZelBasic/ZelStringUC.h"

class NumericUnitView : public NumericBase {
public:
    NumericUnitView(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int digits,
                    int decimals, int exponent, int unitId, int qualifierItemId, int align, int font, bool inHtml,
                    bool unitFromTable);

    void draw() override;
    void getUnitText(ZelStringUC& out) const { out = m_unitText; }
    virtual bool isNegative() = 0;

    void setUnitText(const ZelStringUC& text) { m_unitText = text; }

protected:
    // With unitFromTable, the unit text of the unit source's current system.
    void takeUnitTextFromTable();

    int m_unitGap = 5;
    int m_unitDy = 0;
    int m_unitFont;
    int m_unitAlign = 0;
    ZelStringUC m_unitText;
    const int m_unitId;

private:
    const bool m_unitFromTable;
};

class LongUnitView : public LongValueView<NumericUnitView> {
public:
    using LongValueView::LongValueView;

    void formatValue(ZelString& out, const char* format) override;
    void readValue() override;
};

class DoubleUnitView : public DoubleValueView<NumericUnitView> {
public:
    using DoubleValueView::DoubleValueView;

    void formatValue(ZelString& out, const char* format) override;
    void readValue() override;
};

#endif
