// LongEdit: the numeric edit of a long, word or dword item. A step changes
// the stored value by one unit of the digit under the cursor; values stop
// at the limits (words and dwords at 0). On commit the value is rounded to
// the resolution shown (halves away from zero) before it is written.
#ifndef GUI_LONGEDIT_H
#define GUI_LONGEDIT_H

#include "Gui/NumericEdit.h"

class LongEdit : public NumericEdit {
public:
    // exponent + decimals above 0 is a failed check: the last digit would
    // have no whole step.
    LongEdit(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int digits,
             int decimals, int exponent, int qualifierItemId, int align, int font, bool inHtml);

    void formatValue(ZelString& out, const char* format) override;
    void readValue() override;
    void writeValue() override;
    void increment(int steps) override;
    void decrement(int steps) override;
    void stepLeft() override { m_step *= 10; }
    void stepRight() override { m_step = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_step) / 10u); }
    bool isNegative() override { return m_valueType != DB_KIND_DWORD && m_longValue < 0; }
    void resetStep() override;
    void clearValue() override;
    void toggleSign() override;
    void setFromNumber(double x) override;

    std::int32_t getStep() const { return m_step; }

private:
    std::uint32_t m_dwordValue = 0;
    std::int32_t m_longValue = 0;
    std::int32_t m_step = 1;
};

#endif
