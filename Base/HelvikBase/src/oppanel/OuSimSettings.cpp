/*
 * Holds per-unit display settings in one shared instance, filled with defaults: bitmap 0 for each
 * key, the digits 1 to 4 as selector texts and empty lists of panel texts.
 */
#include "HelvikBase/oppanel/OuSimSettings.h"

#include "ZelBasic/Singleton.h"

OuSimSettings* OuSimSettings::instance() { return Singleton<OuSimSettings>::getInstance(); }

OuSimSettings::OuSimSettings() : m_panelTexts(kUnits)
{
    const char16_t* const positions[kSelectorPositions] = {u"1", u"2", u"3", u"4"};
    for (std::int32_t unit = 0; unit < kUnits; ++unit) {
        m_keyBitmaps[unit] = ZelVector<long>(kKeys, 0L);
        m_selectorTexts[unit] = ZelVector<ZelStringUC>(kSelectorPositions);
        for (std::int32_t p = 0; p < kSelectorPositions; ++p) {
            m_selectorTexts[unit][p] = ZelStringUC(positions[p]);
        }
    }
}

// An unknown unit or key yields bitmap 0, the same value as an unset key.
long OuSimSettings::getKeyBitmap(std::int32_t unit, std::int32_t key) const
{
    return validUnit(unit) && key >= 0 && key < kKeys ? m_keyBitmaps[unit][key] : 0;
}

ZelStringUC OuSimSettings::getSelectorText(std::int32_t unit, std::int32_t position) const
{
    if (!validUnit(unit) || position < 0 || position >= kSelectorPositions) {
        return ZelStringUC();
    }
    return m_selectorTexts[unit][position];
}

// Returns the stored list itself, so changes by the caller persist; unit must be in 0 to kUnits -
// 1.
ZelList<OuSimSettings::OpPanelTextData>& OuSimSettings::getPanelTexts(std::int32_t unit) { return m_panelTexts[unit]; }
