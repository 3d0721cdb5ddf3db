#include "Gui/NumericBase.h"

#include <cmath>
#include <limits>

#include "Gfx/Gfx.h"
#include "Gui/GuiToolkit.h"
#include "Gui/IUnitSource.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char* const kNumericBaseFile = "Base/Gui/Source/Gui/NumericBase";

constexpr double kLongMax = 2147483647.0;
constexpr double kLongMin = -2147483648.0;
constexpr double kDWordMax = 4294967295.0;

}  // namespace

NumericBase::NumericBase(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y,
                         int digits, int decimals, int exponent, int qualifierItemId, int align, int font,
                         bool inHtml)
    : GuiControl(requiredLevel, owner, value, x, y, 0, 0, qualifierItemId, inHtml), m_decimals(decimals),
      m_exponent(exponent), m_digits(digits)
{
    m_align = align;
    m_font = font;
    m_bound = value.id != DataBaseIdent::kNoId;
    if (m_decimals > m_digits) {
        DebugInfo::reportAssert(kNumericBaseFile, 57);
        m_decimals = m_digits;
    }
    computeLimits(true);
    computeSize();
}

std::int32_t NumericBase::roundHalfAway(double value)
{
    return static_cast<std::int32_t>(value < 0.0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

void NumericBase::computeLimits(bool atConstruction)
{
    const int d = m_decimals;
    const int e = m_exponent;
    m_maxValue = std::pow(10.0, m_digits - d - e) - std::pow(10.0, -(d + e)) + std::pow(10.0, -3 - d - e);
    m_intLimit = 0;
    switch (m_valueType) {
    case DB_KIND_LONG: m_intLimit = 2147483647u; break;
    case DB_KIND_WORD: m_intLimit = 65535u; break;
    case DB_KIND_DWORD:
        m_intLimit = 4294967295u;
        m_signed = false;
        break;
    case DB_KIND_NONE:
    case DB_KIND_FLOAT:
    case DB_KIND_BOOL:
    case DB_KIND_DOUBLE: break;
    default: DebugInfo::reportAssertValue(kNumericBaseFile, atConstruction ? 83 : 680, m_valueType); break;
    }
    if (static_cast<double>(m_intLimit) > m_maxValue) {
        m_intLimit = static_cast<std::uint32_t>(m_maxValue);
    }
}

void NumericBase::updateLimits()
{
    computeLimits(false);
}

void NumericBase::computeSize()
{
    ZelString text(".");
    for (int i = 0; i < m_digits; ++i) {
        text += "9";
    }
    if (m_signed) {
        text += "-";
    }
    selectFont(m_font);
    int w = 0;
    int h = 0;
    gfxGetTextExtent(text.c_str(), static_cast<int>(text.getLength()), &w, &h);
    m_width = w;
    m_height = h;
    adjustSize();
}

void NumericBase::setAlignAndFont(int align, int font)
{
    m_align = align;
    m_font = font;
    computeSize();
}

void NumericBase::getAlignAndFont(int& align, int& font) const
{
    align = m_align;
    font = m_font;
}

int NumericBase::textStyle()
{
    if (m_overLimit) {
        return m_focused ? 11 : 10;
    }
    if (acceptsInput()) {
        return m_focused ? 4 : 0;
    }
    return m_focused ? 9 : 8;
}

bool NumericBase::clampLong(std::int32_t& value)
{
    const std::int32_t before = value;
    const auto limit = static_cast<std::int32_t>(m_intLimit);
    if (m_valueType == DB_KIND_LONG) {
        if (value > limit) {
            value = limit;
        } else if (value < -limit) {
            value = -limit;
        }
        if (!m_signed && value < 0) {
            value = 0;
        }
    } else if (m_valueType == DB_KIND_WORD) {
        if (value > limit) {
            value = limit;
        }
    } else {
        DebugInfo::reportAssertValue(kNumericBaseFile, 314, m_valueType);
        return false;
    }
    return value != before;
}

bool NumericBase::clampDWord(std::uint32_t& value)
{
    if (m_valueType != DB_KIND_DWORD) {
        DebugInfo::reportAssertValue(kNumericBaseFile, 333, m_valueType);
        return false;
    }
    if (value > m_intLimit) {
        value = m_intLimit;
        return true;
    }
    return false;
}

bool NumericBase::clampDouble(double& value)
{
    if (m_valueType != DB_KIND_FLOAT && m_valueType != DB_KIND_DOUBLE) {
        DebugInfo::reportAssertValue(kNumericBaseFile, 369, m_valueType);
        return false;
    }
    const double before = value;
    if (value > m_maxValue) {
        value = m_maxValue;
    } else if (value < -m_maxValue) {
        value = -m_maxValue;
    }
    if (!m_signed && value < 0.0) {
        value = 0.0;
    }
    return value != before;
}

template <class T, class Read>
void NumericBase::readInto(T& dest, Read read)
{
    if (m_frozen) {
        m_valueValid = true;
        return;
    }
    const bool wasOver = m_overLimit;
    m_overLimit = false;
    T value{};
    if (!read(value)) {
        return;
    }
    m_changed = value != dest || m_overLimit != wasOver;
    dest = value;
}

void NumericBase::readLong(std::int32_t& dest, int unitSystem, int unitId)
{
    readInto(dest, [&](std::int32_t& value) {
        const bool converting = unitSystem == 1;
        bool ok = false;
        if (m_valueType == DB_KIND_LONG) {
            value = m_db.getLong(m_valueIdent, ok);
        } else if (m_valueType == DB_KIND_WORD) {
            value = m_db.getWord(m_valueIdent, ok);
        } else {
            DebugInfo::reportAssertValue(kNumericBaseFile, converting ? 397 : 438, m_valueType);
            return false;
        }
        m_valueValid = ok;
        if (!converting) {
            m_overLimit = clampLong(value);
            return true;
        }
        const double converted = GuiUnits::get().convert(value, unitId);
        if (converted > kLongMax) {
            value = std::numeric_limits<std::int32_t>::max();
            m_overLimit = true;
        } else if (converted < kLongMin) {
            value = std::numeric_limits<std::int32_t>::min();
            m_overLimit = true;
        } else {
            value = roundHalfAway(converted);
            m_overLimit = clampLong(value);
        }
        return true;
    });
}

void NumericBase::readDWord(std::uint32_t& dest, int unitSystem, int unitId)
{
    readInto(dest, [&](std::uint32_t& value) {
        const bool converting = unitSystem == 1;
        if (m_valueType == DB_KIND_DWORD) {
            int error = 0;
            m_valueValid = m_db.getDWord(m_valueIdent, value, error);
        } else if (converting) {
            DebugInfo::reportAssertValue(kNumericBaseFile, 471, m_valueType);
        } else {
            DebugInfo::reportAssertValue(kNumericBaseFile, 503, m_valueType);
            return false;
        }
        if (!converting) {
            m_overLimit = clampDWord(value);
            return true;
        }
        const double converted = GuiUnits::get().convert(static_cast<double>(value), unitId);
        if (converted > kDWordMax) {
            value = std::numeric_limits<std::uint32_t>::max();
            m_overLimit = true;
        } else {
            value = static_cast<std::uint32_t>(converted < 0.0 ? 0.0 : std::floor(converted + 0.5));
            m_overLimit = clampDWord(value);
        }
        return true;
    });
}

void NumericBase::readDouble(double& dest, int unitSystem, int unitId)
{
    readInto(dest, [&](double& value) {
        if (m_valueType == DB_KIND_FLOAT) {
            bool ok = false;
            value = static_cast<double>(m_db.getFloat(m_valueIdent, ok));
            m_valueValid = ok;
        } else if (m_valueType == DB_KIND_DOUBLE) {
            int error = 0;
            m_valueValid = m_db.getDouble(m_valueIdent, value, error);
        } else {
            DebugInfo::reportAssertValue(kNumericBaseFile, 534, m_valueType);
        }
        if (unitSystem == 1) {
            value = GuiUnits::get().convert(value, unitId);
        }
        m_overLimit = clampDouble(value);
        return true;
    });
}

void NumericBase::buildFormat(ZelString& format) const
{
    format = "";
    if (m_decimals > 0) {
        format.format("%%.0%df", m_decimals);
        return;
    }
    switch (m_valueType) {
    case DB_KIND_LONG:
    case DB_KIND_WORD: format = "%d"; break;
    case DB_KIND_FLOAT:
    case DB_KIND_DOUBLE: format = "%.f"; break;
    case DB_KIND_DWORD: format = "%lu"; break;
    default: break;
    }
}

bool NumericBase::drawValueText()
{
    m_wasActive = acceptsInput();
    if (!isVisible()) {
        return false;
    }
    const int style = textStyle();
    ZelString text;
    valueText(text);
    gfxSetTextAlign(m_align);
    selectFont(m_font);
    applyTextColors(style);
    drawText(text.c_str(), static_cast<int>(text.getLength()), m_x, m_y, false);
    return true;
}

void NumericBase::valueText(ZelString& text)
{
    ZelString format;
    buildFormat(format);
    text = "";
    if (!format.isEmpty()) {
        formatValue(text, format.c_str());
    }
}

void NumericBase::onUpdateRequest(int timerId)
{
    if (timerId != m_updateTimerId || m_editing || currentAccessLevel() < m_requiredLevel) {
        return;
    }
    readValue();
    if (m_changed || acceptsInput() != m_wasActive) {
        redraw();
        m_updatedOnce = true;
    }
}

void NumericBase::onValueChanged()
{
    if (m_frozen) {
        m_valueValid = true;
        redraw();
        return;
    }
    if (!m_updatedOnce) {
        readValue();
        redraw();
        m_updatedOnce = true;
    }
}

bool NumericBase::onActivate()
{
    m_updatedOnce = false;
    if (!m_bound) {
        readValue();
    }
    return true;
}

bool NumericBase::produceHtml(ZelString& out, int)
{
    if (!m_inHtml) {
        return false;
    }
    readValue();
    const char* color = m_overLimit                  ? "red"
                        : m_bound && !m_valueValid   ? "gray"
                        : m_enabled                  ? "black"
                                                     : "gray";
    ZelString text;
    valueText(text);
    m_htmlFormatter->setFontSize(m_font);
    m_htmlFormatter->setPosition(m_x, m_y, m_align, 0, 0);
    m_htmlFormatter->setColor(color);
    out = m_htmlFormatter->element(text.c_str());
    return true;
}
