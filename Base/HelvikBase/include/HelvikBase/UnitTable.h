// UnitTable: the units of the values in the simulator's displays. For each
// unit id (1000 to 1101, with gaps) it gives the metric and the imperial
// text and converts a metric value into the imperial unit.
//
//     UnitTable::instance()->toImperial(100.0, 1030);   // 1450.377377 psi
//
// The texts are 8-bit code page 1252 text ("m²", "°C") widened into 16-bit
// strings, which the drawing layer decodes so. The imperial flag is false
// at creation and nothing sets it, so getUnitText answers the metric texts.
// An unknown unit id is a failed check (source "UnitTable"): the value comes
// back unchanged, the text is left as it was.
#ifndef HELVIKBASE_UNITTABLE_H
#define HELVIKBASE_UNITTABLE_H

#include <cstdint>

#include "ZelBasic/ZelStringUC.h"

class UnitTable {
public:
    // Created on first use under the singleton lock, never destroyed.
    static UnitTable* instance();

    double toImperial(double value, std::int32_t unitId) const;
    void unitText(ZelStringUC& text, std::int32_t unitId, bool imperial) const;
    // unitText with the table's own flag.
    void getUnitText(ZelStringUC& text, std::int32_t unitId) const;

    bool isImperial() const { return m_imperial; }

    UnitTable(const UnitTable&) = delete;
    UnitTable& operator=(const UnitTable&) = delete;

private:
    UnitTable();

    bool m_imperial;

    template <class T>
    friend class Singleton;
};

#endif
