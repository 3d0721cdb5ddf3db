// DoubleEdit: the numeric edit of a float or double item. Steps stop at
// the largest value that fits; on commit the value is rounded to the
// resolution shown (halves upwards) before it is written.
#ifndef GUI_DOUBLEEDIT_H
#define GUI_DOUBLEEDIT_H

#include "Gui/NumericEdit.h"

class DoubleEdit : public NumericEdit {
public:
    DoubleEdit(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y, int digits,
               int decimals, int exponent, int qualifierItemId, int align, int font, bool inHtml);

    void formatValue(ZelString& out, const char* format) override;
    void readValue() override { readDouble(m_value, 0, 0); }
    void writeValue() override;
    void increment(int steps) override;
    void decrement(int steps) override;
    void stepLeft() override { m_step *= 10.0; }
    void stepRight() override { m_step /= 10.0; }
    bool isNegative() override { return m_value < 0.0; }
    void resetStep() override;
    void clearValue() override;
    void toggleSign() override;
    void setFromNumber(double x) override;

    double getStep() const { return m_step; }

private:
    double m_value = 0.0;
    double m_step = 1.0;
};

#endif
