// The read-only numeric views: NumericView draws the value in its text
// style at (x, y) by its alignment; LongView shows a long, word or dword
// item, DoubleView a float or double item. Neither takes the focus. How a
// long or a double item's value is kept, signed and shown is written once
// (LongValueView, DoubleValueView) for these views and the unit views.
#ifndef GUI_NUMERICVIEW_H
#define GUI_NUMERICVIEW_H

#include <cmath>
#include <cstdint>

#include "Gui/NumericBase.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"

class NumericView : public NumericBase {
public:
    NumericView(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int digits,
                int decimals, int exponent, int qualifierItemId, int align, int font, bool inHtml);

    void draw() override;
    virtual bool isNegative() = 0;
};

// The text of a long, word or dword value scaled by 10^exponent.
void formatScaledLong(ZelString& out, const char* format, int exponent, int decimals, bool isDWord,
                      std::int32_t longValue, std::uint32_t dwordValue);

// A view of a long, word or dword item over its base view (NumericView or
// NumericUnitView): the value as the item's type keeps it, its sign, and its
// text scaled by 10^exponent.
template <class View>
class LongValueView : public View {
public:
    using View::View;

    void formatValue(ZelString& out, const char* format) override
    {
        formatScaledLong(out, format, this->m_exponent, this->m_decimals, isDWord(), m_longValue, m_dwordValue);
    }
    bool isNegative() override { return !isDWord() && m_longValue < 0; }

protected:
    // The value in the unit system and unit; an item of another type is
    // reported as the source's line.
    void readLongValue(int unitSystem, int unitId, const char* source, std::int32_t line)
    {
        switch (this->m_valueType) {
        case DB_KIND_LONG:
        case DB_KIND_WORD: this->readLong(m_longValue, unitSystem, unitId); break;
        case DB_KIND_DWORD: this->readDWord(m_dwordValue, unitSystem, unitId); break;
        default: DebugInfo::reportAssertValue(source, line, this->m_valueType); break;
        }
    }

private:
    bool isDWord() const { return this->m_valueType == DB_KIND_DWORD; }

    std::uint32_t m_dwordValue = 0;
    std::int32_t m_longValue = 0;
};

// A view of a float or double item over its base view: the value, its
// sign, and its text scaled by 10^exponent.
template <class View>
class DoubleValueView : public View {
public:
    using View::View;

    void formatValue(ZelString& out, const char* format) override
    {
        out.format(format, m_value * std::pow(10.0, this->m_exponent));
    }
    bool isNegative() override { return m_value < 0.0; }

protected:
    void readDoubleValue(int unitSystem, int unitId) { this->readDouble(m_value, unitSystem, unitId); }

private:
    double m_value = 0.0;
};

class LongView : public LongValueView<NumericView> {
public:
    using LongValueView::LongValueView;

    void readValue() override { readLongValue(0, 0, "Base/Gui/Source/Gui/LongView", 61); }
};

class DoubleView : public DoubleValueView<NumericView> {
public:
    // Renders in the HTML form whatever inHtml says (unless its level is
    // above 8).
    DoubleView(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int digits,
               int decimals, int exponent, int qualifierItemId, int align, int font, bool inHtml);

    void readValue() override { readDoubleValue(0, 0); }
};


#endif
