/*
 * Edits a floating-point value that is stored unscaled but shown multiplied by ten to the power of
 * m_exponent. Typed numbers are divided by that factor on the way in, while stepping, limiting and
 * writing work on the stored value.
 */
#include "Gui/DoubleEdit.h"

#include <algorithm>
#include <cmath>

#include "ZelBasic/DebugInfo.h"

namespace {
const char* const kDoubleEditFile = "Base/Gui/Source/Gui/DoubleEdit";
}  // namespace

DoubleEdit::DoubleEdit(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y,
                       int digits, int decimals, int exponent, int qualifierItemId, int align, int font, bool inHtml)
    : NumericEdit(requiredLevel, owner, value, x, y, digits, decimals, exponent, qualifierItemId, align, font,
                  inHtml)
{
    m_input.setWidth(m_digits);
    m_input.setDecimals(m_decimals);
}

void DoubleEdit::formatValue(ZelString& out, const char* format)
{
    out.format(format, m_value * std::pow(10.0, m_exponent));
}

void DoubleEdit::resetStep()
{
    // One step changes the last shown decimal: exponent 3 and 2 decimals give 0.00001 in the
    // stored value, which is 0.01 on display.
    m_step = std::pow(10.0, -(m_exponent + m_decimals));
    if (m_step == 0.0) {
        DebugInfo::reportAssert(kDoubleEditFile, 110);
    }
}

void DoubleEdit::increment(int steps)
{
    m_value = std::min(m_value + steps * m_step, getMaxValue());
}

void DoubleEdit::decrement(int steps)
{
    m_value = std::max(m_value - steps * m_step, -getMaxValue());
}

void DoubleEdit::writeValue()
{
    const int k = m_decimals + m_exponent;
    // Rounds to the last decimal that can be shown: with k = 2, 1.237 becomes 123.7, then 124 and
    // finally 1.24.
    m_value = std::floor(m_value * std::pow(10.0, k) + 0.5) * std::pow(10.0, -k);
    switch (m_valueType) {
    case DB_KIND_FLOAT: m_db.setFloat(m_valueIdent, m_value); break;
    case DB_KIND_DOUBLE: m_db.setDouble(m_valueIdent, m_value); break;
    default: DebugInfo::reportAssertValue(kDoubleEditFile, 68, m_valueType); break;
    }
}

void DoubleEdit::clearValue()
{
    m_input.reset();
    m_value = 0.0;
}

void DoubleEdit::toggleSign()
{
    m_input.toggleSign();
    double x = 0.0;
    if (!m_input.toNumber(x)) {
        x = 0.0;
    }
    m_value = x * std::pow(10.0, -m_exponent);
}

void DoubleEdit::setFromNumber(double x)
{
    m_value = x * std::pow(10.0, -m_exponent);
}
