/*
 * Provides two text views that fill m_text themselves and leave the drawing to the base class.
 * TextView looks up its key in TextMap and does so again when the item it follows changes.
 * SystemClockView formats the GUI clock, first on activation and then whenever its update timer
 * fires.
 */
#include "Gui/TextView.h"

#include "Gui/DateTimeFormatter.h"
#include "Gui/GuiToolkit.h"
#include "Gui/TextMap.h"

namespace {
const DataBaseIdent kNoClockItem = DataBaseIdent::own(-1);
}  // namespace

TextView::TextView(int requiredLevel, ZelProcessBase* process, long textKey, int x, int y,
                   const DataBaseIdent& follow, int align, int font, bool inHtml)
    : StrBaseView(requiredLevel, process, follow, x, y, -1, align, font, inHtml), m_textKey(textKey)
{
    TextMap::instance();
}

void TextView::updateText()
{
    // The text does not come from the followed item, and TextMap returns a placeholder for an
    // unknown key, so there is something valid to show in either case.
    m_valueValid = true;
    m_text = TextMap::instance().getText(m_textKey);
}

bool TextView::produceHtml(ZelString& out, int)
{
    if (!m_inHtml) {
        return false;
    }
    // Fetched anew, as the page may be produced before a value change or draw has filled m_text.
    updateText();
    ZelString text;
    for (long i = 0; i < m_text.getLength(); ++i) {
        const char c[2] = {static_cast<char>(m_text[i] & 0xFF), 0};
        text += c;
    }
    m_htmlFormatter->setPosition(m_x, m_y, m_align, m_wrap ? m_width : 0, 0);
    m_htmlFormatter->setFontSize(m_font);
    out = m_htmlFormatter->element(text.c_str());
    return true;
}

SystemClockView::SystemClockView(int requiredLevel, ZelProcessBase* process, int x, int y, int align, int font,
                                 bool inHtml, const char* format)
    : StrBaseView(requiredLevel, process, kNoClockItem, x, y, -1, align, font, inHtml), m_format(format)
{
}

void SystemClockView::updateText()
{
    DateTimeFormatter::format(getGuiClock(), m_format.c_str(), m_text);
}

bool SystemClockView::onActivate()
{
    updateText();
    return true;
}

void SystemClockView::onUpdateRequest(int timerId)
{
    // Requests from other timers are ignored, so they cause no extra redraw.
    if (timerId == m_updateTimerId) {
        updateText();
        redraw();
    }
}
