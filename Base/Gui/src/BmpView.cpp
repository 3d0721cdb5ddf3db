#include "Gui/BmpView.h"

#include "Gfx/Gfx.h"

BmpView::BmpView(int requiredLevel, ZelProcessBase* process, int bitmapId, int x, int y, bool inHtml)
    : GuiControl(requiredLevel, process, x, y, 0, 0, inHtml), m_bitmapId(bitmapId)
{
    takeBitmapSize();
}

BmpView::BmpView(int requiredLevel, ZelProcessBase* process, const DataBaseIdent& item, int x, int y, int width,
                 int height, int qualifierItemId, bool inHtml)
    : GuiControl(requiredLevel, process, item, x, y, width, height, qualifierItemId, inHtml), m_bitmapId(0)
{
}

void BmpView::takeBitmapSize()
{
    int w = 0;
    int h = 0;
    gfxGetBitmapSize(m_bitmapId, &w, &h);
    m_width = w;
    m_height = h;
}

void BmpView::readBitmapId()
{
    if (!m_bound) {
        return;
    }
    bool ok = false;
    const std::int32_t id = m_db.getLong(m_valueIdent, ok);
    m_valueValid = ok;
    m_bitmapId = ok ? id : 0;
    takeBitmapSize();
}

bool BmpView::onActivate()
{
    readBitmapId();
    return true;
}

void BmpView::onValueChanged()
{
    readBitmapId();
    redraw();
}

void BmpView::draw()
{
    if (!isVisible() || m_bitmapId == 0) {
        return;
    }
    gfxSetTextColors(acceptsInput() ? m_textColor : m_altTextColor, m_backColor);
    if (m_drawTransparent) {
        gfxDrawBitmapTransparent(m_bitmapId, m_x, m_y);
    } else {
        gfxDrawBitmap(m_bitmapId, m_x, m_y);
    }
}

bool BmpView::produceHtml(ZelString& out, int)
{
    if (!m_inHtml) {
        return false;
    }
    m_htmlFormatter->setPosition(m_x, m_y, 0, 0, 0);
    ZelString id;
    id.format("%d", m_bitmapId);
    out = "<IMG SRC=\"";
    for (const char* c = id.c_str(); *c != 0; ++c) {
        out.appendChar(*c == '-' ? 'n' : *c);
    }
    out += ".gif\" BORDER=\"0\" ";
    out += m_htmlFormatter->getStyle();
    out += ">";
    return true;
}
