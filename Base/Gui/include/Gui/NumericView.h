// The read-only numeric views: NumericView draws the value in its text
// style at (x, y) by its alignment; LongView shows a long, word or dword
// item, DoubleView a float or double item. Neither takes the focus.
#ifndef GUI_NUMERICVIEW_H
#define GUI_NUMERICVIEW_H

#include "Gui/NumericBase.h"

class NumericView : public NumericBase {
public:
    NumericView(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int digits,
                int decimals, int exponent, int qualifierItemId, int align, int font, bool inHtml);

    void draw() override;
    virtual bool isNegative() = 0;
};

class LongView : public NumericView {
public:
    using NumericView::NumericView;

    void formatValue(ZelString& out, const char* format) override;
    void readValue() override;
    bool isNegative() override { return m_valueType != DB_KIND_DWORD && m_longValue < 0; }

private:
    std::uint32_t m_dwordValue = 0;
    std::int32_t m_longValue = 0;
};

class DoubleView : public NumericView {
public:
    // Renders in the HTML form whatever inHtml says (unless its level is
    // above 8).
    DoubleView(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int digits,
               int decimals, int exponent, int qualifierItemId, int align, int font, bool inHtml);

    void formatValue(ZelString& out, const char* format) override;
    void readValue() override { readDouble(m_value, 0, 0); }
    bool isNegative() override { return m_value < 0.0; }

private:
    double m_value = 0.0;
};

// The text of a long, word or dword value scaled by 10^exponent.
void formatScaledLong(ZelString& out, const char* format, int exponent, int decimals, bool isDWord,
                      std::int32_t longValue, std::uint32_t dwordValue);

#endif
