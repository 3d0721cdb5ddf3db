/*
 * Maps a lever deflection to the raw integer of one database element and back. The element's table
 * limits, read once in the constructor, scale the two sides of neutral separately. Inversion is
 * applied outside toRaw() when writing and again when reading, so it cancels out.
 */
#include "HelvikBase/oppanel/OuSimLeverAxis.h"

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"

OuSimLeverAxis::OuSimLeverAxis(const DataBaseIdent& element, bool inverted) : m_element(element), m_inverted(inverted)
{
    DataBaseTable::instance()->getMinValue(element.id, m_min);
    DataBaseTable::instance()->getMaxValue(element.id, m_max);
}

// With neutral 0 and limits -100 and 200, 0.5 gives 100 and -0.5 gives -50.
std::int32_t OuSimLeverAxis::toRaw(double x) const
{
    x = clampDeflection(x);
    const std::int32_t neutral = static_cast<std::int32_t>(m_neutral);
    if (x == 0.0) {
        return neutral;
    }
    if (x > 0.0) {
        return static_cast<std::int32_t>(x * (m_max - m_neutral)) + neutral;
    }
    return neutral - static_cast<std::int32_t>(x * (m_min - m_neutral));
}

std::int32_t OuSimLeverAxis::value() const
{
    bool ok = false;
    return DataBaseAccess().getLong(m_element, ok);
}

void OuSimLeverAxis::setDeflection(double x) { DataBaseAccess().setLong(m_element, toRaw(m_inverted ? -x : x)); }

double OuSimLeverAxis::getDeflection()
{
    const std::int32_t v = value();
    if (v == static_cast<std::int32_t>(m_neutral)) {
        return 0.0;
    }
    // A side without travel would divide by zero, so it reads as 0.
    const double span = v > m_neutral ? m_max - m_neutral : m_neutral - m_min;
    const double d = span == 0.0 ? 0.0 : (v - m_neutral) / span;
    return m_inverted ? -d : d;
}

ZelString OuSimLeverAxis::getText()
{
    m_text.format("%i", static_cast<int>(value()));
    return m_text;
}
