#include "Gui/NumericUnitView.h"

#include "Gfx/Gfx.h"
#include "Gui/IUnitSource.h"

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
    LongValueView::formatValue(out, format);
}

void LongUnitView::readValue()
{
    readLongValue(GuiUnits::get().getSystem(), m_unitId, "Base/Gui/Source/LongUnitView", 98);
}

void DoubleUnitView::formatValue(ZelString& out, const char* format)
{
    takeUnitTextFromTable();
    DoubleValueView::formatValue(out, format);
}

void DoubleUnitView::readValue()
{
    readDoubleValue(GuiUnits::get().getSystem(), m_unitId);
}
