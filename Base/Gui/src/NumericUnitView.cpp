#include "Gui/NumericUnitView.h"

#include <cmath>

#include "Gfx/Gfx.h"
#include "Gui/IUnitSource.h"
#include "Gui/NumericView.h"
#include "ZelBasic/DebugInfo.h"

NumericUnitView::NumericUnitView(int requiredLevel, ZelProcessBase* owner, const DataBaseIdent& value, int x, int y,
                                 int digits, int decimals, int exponent, int unitId, int qualifierItemId, int align,
                                 int font, bool inHtml, bool unitFromTable)
    : NumericBase(requiredLevel, owner, value, x, y, digits, decimals, exponent, qualifierItemId, align, font,
                  inHtml),
      m_unitFont(font), m_unitId(unitId), m_unitFromTable(unitFromTable)
{
    m_selectable = false;
}

void NumericUnitView::takeUnitTextFromTable()
{
    if (m_unitFromTable) {
        GuiUnits::get().getUnitText(m_unitText, m_unitId);
    }
}

void NumericUnitView::draw()
{
    if (!drawValueText()) {
        return;
    }
    ZelStringUC unit;
    getUnitText(unit);
    selectFont(m_unitFont);
    gfxSetTextAlign(m_unitAlign);
    gfxDrawTextW(reinterpret_cast<const std::uint16_t*>(unit.c_str()), static_cast<int>(unit.getLength()),
                 alignedLeft(m_align, m_x, m_width) + m_unitGap + m_width, m_y + m_unitDy, false);
}

void LongUnitView::formatValue(ZelString& out, const char* format)
{
    takeUnitTextFromTable();
    formatScaledLong(out, format, m_exponent, m_decimals, m_valueType == DB_KIND_DWORD, m_longValue, m_dwordValue);
}

void LongUnitView::readValue()
{
    const int system = GuiUnits::get().getSystem();
    switch (m_valueType) {
    case DB_KIND_LONG:
    case DB_KIND_WORD: readLong(m_longValue, system, m_unitId); break;
    case DB_KIND_DWORD: readDWord(m_dwordValue, system, m_unitId); break;
    default: DebugInfo::reportAssertValue("Base/Gui/Source/LongUnitView", 98, m_valueType); break;
    }
}

void DoubleUnitView::formatValue(ZelString& out, const char* format)
{
    takeUnitTextFromTable();
    out.format(format, m_value * std::pow(10.0, m_exponent));
}

void DoubleUnitView::readValue()
{
    readDouble(m_value, GuiUnits::get().getSystem(), m_unitId);
}
