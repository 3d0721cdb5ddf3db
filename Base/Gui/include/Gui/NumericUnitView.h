// The numeric views with a unit: the value as NumericView draws it, then
// the unit text 5 pixels to the right of the value's box. When the operator
// chose the alternative unit system the value is converted before it is
// shown, and, with unitFromTable, the unit text comes from the unit source
// in that system.
#ifndef GUI_NUMERICUNITVIEW_H
#define GUI_NUMERICUNITVIEW_H

#include "Gui/NumericBase.h"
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

class LongUnitView : public NumericUnitView {
public:
    using NumericUnitView::NumericUnitView;

    void formatValue(ZelString& out, const char* format) override;
    void readValue() override;
    bool isNegative() override { return m_valueType != DB_KIND_DWORD && m_longValue < 0; }

private:
    std::uint32_t m_dwordValue = 0;
    std::int32_t m_longValue = 0;
};

class DoubleUnitView : public NumericUnitView {
public:
    using NumericUnitView::NumericUnitView;

    void formatValue(ZelString& out, const char* format) override;
    void readValue() override;
    bool isNegative() override { return m_value < 0.0; }

private:
    double m_value = 0.0;
};

#endif
