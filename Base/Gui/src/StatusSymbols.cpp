/*
 * Draws small status symbols and passes a press on an event symbol to the process behind it. Size,
 * style and colour swap are shared by the symbols, so they have to be set before the size getters
 * are used for layout and before drawing. The two comparisons of event symbols tell a repeated
 * event from a new one and decide whether a new one goes ahead of an existing one.
 */
#include "Gui/StatusSymbols.h"

#include "Gfx/Gfx.h"
#include "Gui/Draw.h"
#include "Gui/GuiMails.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace {

int g_width = 40;
int g_height = 40;
int g_style = 0;
bool g_swap = false;
constexpr int kSymbolColor = 2;

}  // namespace

void setSymbolSize(int width, int height)
{
    g_width = width;
    g_height = height;
}

// Style 0 includes the bevel frame: a 40 by 40 symbol takes 43 by 44 pixels, the same size
// drawStatusSymbol gives the frame.
int getSymbolWidth() { return g_style == 0 ? g_width + 3 : g_width; }
int getSymbolHeight() { return g_style == 0 ? g_height + 4 : g_height; }
void setStatusDrawingStyle(int style) { g_style = style; }
void setStatusSymbolSwap(bool swap) { g_swap = swap; }

void drawStatusSymbol(int x, int y, int color, int bitmapId)
{
    const int fill = g_swap ? kSymbolColor : color;
    const int ink = g_swap ? color : kSymbolColor;
    int bx = x;
    int by = y;
    if (g_style == 0) {
        drawBevelFrame(x, y, g_width + 3, g_height + 4, false, fill, fill);
        bx = x + 1;
        by = y + 2;
    } else if (g_style == 1) {
        setFillColor(fill);
        fillRectangle(x, y, g_width, g_height);
    } else {
        return;
    }
    if (bitmapId != 0) {
        gfxSetTextColors(ink, fill);
        gfxDrawBitmapTransparent(bitmapId, bx, by);
    }
}

void EventStatusSymbol::press()
{
    if (m_process != nullptr) {
        gui::postToProcess(m_process->getProcessIdent(),
                           EventInfoMail(m_event.popupTextId, m_event.bitmapId, m_event.inputItemId));
    }
}

bool EventStatusSymbol::sameAs(const EventStatusSymbol& other) const
{
    return m_event.eventId == other.m_event.eventId && m_event.priority == other.m_event.priority &&
           m_event.kindWord == other.m_event.kindWord && m_unit == other.m_unit;
}

// Within one class, equal priorities also yield true, so a newcomer goes ahead of its equals.
bool EventStatusSymbol::precedes(const EventStatusSymbol& existing) const
{
    if (m_event.eventClass != existing.m_event.eventClass) {
        return m_event.eventClass == 1;
    }
    return m_event.priority == existing.m_event.priority || m_event.priority == 1;
}
