// OuSimSettings: what the operator unit panel views need of each of the
// two simulated operator units beyond their database items: the bitmap of
// each of the 52 keys (0 none), the four texts of the four-way selector
// ("1" to "4") and the texts drawn on the panel. Nothing changes them after
// construction. Created on first use under the singleton lock.
#ifndef HELVIKBASE_OPPANEL_OUSIMSETTINGS_H
#define HELVIKBASE_OPPANEL_OUSIMSETTINGS_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"

class OuSimSettings {
public:
    static constexpr std::int32_t kUnits = 2;
    static constexpr std::int32_t kKeys = 52;
    static constexpr std::int32_t kSelectorPositions = 4;

    struct OpPanelTextData {
        ZelString text;
        std::int32_t left = 0;
        std::int32_t top = 0;
    };

    static OuSimSettings* instance();

    // 0 for a unit or key out of range.
    long getKeyBitmap(std::int32_t unit, std::int32_t key) const;
    // The selector position's text; empty out of range.
    ZelStringUC getSelectorText(std::int32_t unit, std::int32_t position) const;
    // The unit's panel texts, made empty on first use.
    ZelList<OpPanelTextData>& getPanelTexts(std::int32_t unit);

    OuSimSettings(const OuSimSettings&) = delete;
    OuSimSettings& operator=(const OuSimSettings&) = delete;

private:
    OuSimSettings();
    ~OuSimSettings() = default;

    static bool validUnit(std::int32_t unit) { return unit >= 0 && unit < kUnits; }

    ZelVector<long> m_keyBitmaps[kUnits];
    ZelVector<ZelStringUC> m_selectorTexts[kUnits];
    ZelMap<long, ZelList<OpPanelTextData>> m_panelTexts;

    template <class T>
    friend class Singleton;
};

#endif
