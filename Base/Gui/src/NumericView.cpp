#include "Gui/NumericView.h"

#include <cmath>

#include "Gfx/Gfx.h"

void formatScaledLong(ZelString& out, const char* format, int exponent, int decimals, bool isDWord,
                      std::int32_t longValue, std::uint32_t dwordValue)
{
    const double v = std::pow(10.0, exponent) * (isDWord ? static_cast<double>(dwordValue) : longValue);
    if (decimals > 0) {
        out.format(format, v);
    } else if (isDWord) {
        out.format(format, static_cast<unsigned long>(std::floor(v + 0.5)));
    } else {
        out.format(format, static_cast<int>(v < 0.0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)));
    }
}

NumericView::NumericView(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y,
                         int digits, int decimals, int exponent, int qualifierItemId, int align, int font,
                         bool inHtml)
    : NumericBase(requiredLevel, owner, value, x, y, digits, decimals, exponent, qualifierItemId, align, font,
                  inHtml)
{
    m_selectable = false;
}

void NumericView::draw() { drawValueText(); }

DoubleView::DoubleView(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y,
                       int digits, int decimals, int exponent, int qualifierItemId, int align, int font, bool)
    : DoubleValueView(requiredLevel, owner, value, x, y, digits, decimals, exponent, qualifierItemId, align, font,
                      true)
{
}

