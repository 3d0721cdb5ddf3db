// ColorLimits: picks a palette colour for a value from thresholds. Fixed
// limits pair a threshold with a colour; item limits take their threshold
// from a database item (long, float, bool or word) each time the effective
// limits are rebuilt. A value gets the colour of the largest effective
// threshold at or below it, else the default colour. Each map holds at most
// 10 entries; a further threshold is a failed check and is not kept.
//
//     ColorLimits limits(1);
//     limits.addFixedLimit(10.0, 4);
//     limits.rebuild();
//     limits.colourFor(12.5);   // 4
#ifndef GUI_COLORLIMITS_H
#define GUI_COLORLIMITS_H

#include <utility>
#include <vector>

#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class ColorLimits {
public:
    static constexpr long kCapacity = 10;

    explicit ColorLimits(int defaultColor);

    void setDefaultColor(int color) { m_defaultColor = color; }
    void addFixedLimit(double threshold, int color) { m_fixedLimits.insert(threshold, color); }
    void addItemLimit(const DataBaseIdent& item, int color);
    // Reads the item limits' thresholds anew; a fixed limit wins over an
    // item limit of the same threshold. An item of another type is a failed
    // check and left out.
    void rebuild();
    int colourFor(double value) const;

private:
    int m_defaultColor;
    ZelMap<double, int> m_fixedLimits;
    // In key order, as a map of the same capacity.
    std::vector<std::pair<DataBaseIdent, int>> m_itemLimits;
    ZelMap<double, int> m_limits;
};

#endif
