/*
 * Picks a colour for a value by comparing it with thresholds, some fixed and some read from
 * database items. rebuild merges both kinds into m_limits, the one list colourFor searches;
 * colourFor reads no item itself, so a changed threshold item needs another rebuild to show.
 */
#include "Gui/ColorLimits.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {
const char* const kColorLimitsFile = "Base/Gui/Source/ColorLimits";
}  // namespace

ColorLimits::ColorLimits(int defaultColor)
    : m_defaultColor(defaultColor), m_fixedLimits(kCapacity), m_limits(kCapacity)
{
}

void ColorLimits::addItemLimit(const DataBaseIdent& item, int color)
{
    // The list stays in ascending item order, so the walk stops at the item itself or where a new
    // one belongs. A repeated item gets the new colour even when the list is full.
    auto at = m_itemLimits.begin();
    while (at != m_itemLimits.end() && at->first < item) {
        ++at;
    }
    if (at != m_itemLimits.end() && !(item < at->first)) {
        at->second = color;
        return;
    }
    if (static_cast<long>(m_itemLimits.size()) >= kCapacity) {
        DebugInfo::reportAssert("ZelMap.h", 191);
        return;
    }
    m_itemLimits.insert(at, {item, color});
}

void ColorLimits::rebuild()
{
    m_limits.reserve(kCapacity);
    DataBaseAccess db;
    for (const auto& limit : m_itemLimits) {
        const DataBaseIdent& item = limit.first;
        bool ok = false;
        double threshold = 0.0;
        switch (db.getType(item)) {
        case DB_KIND_LONG: threshold = db.getLong(item, ok); break;
        case DB_KIND_FLOAT: threshold = static_cast<double>(db.getFloat(item, ok)); break;
        case DB_KIND_BOOL: threshold = db.getBool(item, ok) ? 1.0 : 0.0; break;
        case DB_KIND_WORD: threshold = db.getWord(item, ok); break;
        default:
            DebugInfo::reportAssertValue(kColorLimitsFile, 116, item.id);
            continue;
        }
        m_limits.insert(threshold, limit.second);
    }
    for (long i = 0; i < m_fixedLimits.getCount(); ++i) {
        m_limits.insert(m_fixedLimits.getKeyAt(i), m_fixedLimits.getValueAt(i));
    }
}

int ColorLimits::colourFor(double value) const
{
    int color = m_defaultColor;
    // The highest threshold not above the value wins, which relies on ascending keys in m_limits.
    // With limits 10 and 20, 15 takes the colour of 10, 20 takes its own, and 5 keeps the default.
    for (long i = 0; i < m_limits.getCount() && m_limits.getKeyAt(i) <= value; ++i) {
        color = m_limits.getValueAt(i);
    }
    return color;
}
