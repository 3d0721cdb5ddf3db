/*
 * Draws an etched frame while visible, and writes it as an empty bordered DIV if the control takes
 * part in HTML output.
 */
#include "Gui/FrameView.h"

#include "Gui/Draw.h"

void FrameView::draw()
{
    if (isVisible()) {
        drawEtchedFrame(m_x, m_y, m_width, m_height);
    }
}

bool FrameView::produceHtml(ZelString& out, int)
{
    if (!m_inHtml) {
        return false;
    }
    m_htmlFormatter->setPosition(m_x, m_y, 0, m_width, m_height);
    out = "<DIV ";
    out += m_htmlFormatter->getStyle();
    out += "style=\"border:1px gray solid\"></DIV>";
    return true;
}
