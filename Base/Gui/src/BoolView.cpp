#include "Gui/BoolView.h"

#include "Base/globalization/StringTable.h"
#include "Gfx/Gfx.h"
#include "Gui/Draw.h"

namespace {

const std::uint16_t* boolUnits(const ZelStringUC& text)
{
    return reinterpret_cast<const std::uint16_t*>(text.c_str());
}

void boolExtentOf(const ZelStringUC& text, int& width, int& height)
{
    gfxGetTextExtentW(boolUnits(text), static_cast<int>(text.getLength()), &width, &height);
}

}  // namespace

BoolView::BoolView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y,
                   int qualifierItemId, int align, int font, bool showAsNumber, bool inHtml)
    : NumericBase(requiredLevel, process, item, x, y, 1, 0, 0, qualifierItemId, align, font, inHtml),
      m_showAsNumber(showAsNumber)
{
    zel::globalization::StringTable::instance();
    m_bound = true;
    m_selectable = false;
    selectFont(m_font);
    boolExtentOf(ZelStringUC(u"0"), m_width, m_height);
    m_width += 8;
    m_height += 4;
}

void BoolView::readValue()
{
    bool ok = false;
    const bool value = m_db.getBool(m_valueIdent, ok);
    m_valueValid = ok;
    m_changed = value != m_value;
    m_value = value;
}

void BoolView::textOf(bool value, ZelStringUC& text) const
{
    if (m_showAsNumber) {
        text = ZelStringUC(value ? u"1" : u"0");
        return;
    }
    zel::globalization::StringTable::instance()->getText(value ? m_trueTextId : m_falseTextId, text);
}

void BoolView::fitTexts(int& width, int& height)
{
    ZelStringUC yes;
    ZelStringUC no;
    textOf(true, yes);
    textOf(false, no);
    selectFont(m_font);
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    boolExtentOf(yes, w1, h1);
    boolExtentOf(no, w2, h2);
    width = w1 > w2 ? w1 : w2;
    height = h2;
}

bool BoolView::onActivate()
{
    if (!m_showAsNumber) {
        fitTexts(m_width, m_height);
    }
    return true;
}

void BoolView::draw()
{
    m_wasActive = acceptsInput();
    if (!isVisible()) {
        return;
    }
    gfxSetTextAlign(m_align);
    selectFont(m_font);
    applyTextColors(m_wasActive ? 0 : 8);
    ZelStringUC text;
    textOf(m_value, text);
    if (!m_showAsNumber) {
        boolExtentOf(text, m_width, m_height);
    }
    gfxDrawTextW(boolUnits(text), static_cast<int>(text.getLength()), m_x, m_y, false);
}

bool BoolView::produceHtml(ZelString& out, int)
{
    if (!m_inHtml) {
        return false;
    }
    onValueChanged();
    onActivate();
    const char* color = m_bound && !m_valueValid ? "gray" : m_enabled ? "black" : "gray";
    ZelStringUC wide;
    textOf(m_value, wide);
    ZelString text;
    if (!wide.toLatin1(text)) {
        text = "Unicode not supported!";
    }
    m_htmlFormatter->setFontSize(m_font);
    m_htmlFormatter->setPosition(m_x, m_y, m_align, 0, 0);
    m_htmlFormatter->setColor(color);
    out = m_htmlFormatter->element(text.c_str());
    return true;
}

BoolEdit::BoolEdit(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y,
                   int qualifierItemId, int align, int font, bool showAsNumber, bool inHtml)
    : ChoiceList(requiredLevel, process, item, x, y, qualifierItemId, align, font, showAsNumber, inHtml)
{
    m_selectable = true;
    m_width += 8;  // the field: "0" plus 16 by 4
}

bool BoolEdit::onActivate()
{
    if (!m_showAsNumber) {
        fitTexts(m_width, m_height);
        m_width += 4;
        m_height += 4;
    }
    return true;
}

void BoolEdit::focusOut()
{
    m_focused = false;
    m_editing = false;
    readValue();
}

void BoolEdit::stepChoice(int) { m_value = !m_value; }

void BoolEdit::chooseAndClose()
{
    m_db.setBool(m_valueIdent, m_value);
    readValue();
    m_editing = false;
}

void BoolEdit::draw()
{
    m_wasActive = acceptsInput();
    if (!isVisible()) {
        return;
    }
    gfxSetTextAlign(m_align);
    selectFont(m_font);
    const int style = m_editing ? (m_wasActive ? 1 : 9) : m_focused ? (m_wasActive ? 4 : 9) : (m_wasActive ? 0 : 8);
    applyTextColors(style);
    drawBevelFrame(alignedLeft(m_align, m_x, m_width), m_y, m_width, m_height, true, m_backColor, m_backColor);
    const int x = m_align == 0 ? m_x + 2 : m_align == 2 ? m_x - 2 : m_x;
    ZelStringUC text;
    textOf(m_value, text);
    gfxSetTextAlign(m_align);
    gfxDrawTextW(boolUnits(text), static_cast<int>(text.getLength()), x, m_y + 2, false);
}
