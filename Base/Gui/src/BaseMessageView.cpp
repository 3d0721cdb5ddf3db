#include "Gui/BaseMessageView.h"

#include <algorithm>

#include "Gfx/Gfx.h"
#include "ZelBasic/DebugInfo.h"

namespace {
const char* const kViewFile = "Base/Gui/Source/Gui/BaseMessageView";
}

BaseMessageView::BaseMessageView(int requiredLevel, ZelProcessBase* process, int x, int y, int width, int height)
    : GuiControl(requiredLevel, process, x, y, width, height, true)
{
    selectFont(1);
    int w = 0;
    gfxGetTextExtent("X", 1, &w, &m_lineHeight);
    m_visibleLines = m_lineHeight > 0 ? (height - 5) / m_lineHeight : 0;
    if (m_visibleLines <= 0) {
        DebugInfo::reportAssert(kViewFile, 34);
    }
    setSelectable(true);
}

bool BaseMessageView::focusIn()
{
    m_focused = true;
    return true;
}

void BaseMessageView::focusOut()
{
    m_focused = false;
    leaveBrowsing();
}

void BaseMessageView::leaveBrowsing()
{
    if (m_browsing && m_source != nullptr) {
        m_source->release();
    }
    m_browsing = false;
    m_firstLine = 0;
}

bool BaseMessageView::handleKeyDown(int key)
{
    if (!m_browsing) {
        if (key != -2 || m_source == nullptr) {
            return false;
        }
        m_source->hold();
        m_browsing = true;
        m_firstLine = 0;
        m_count = m_source->lineCount();
        redraw();
        return true;
    }
    const long last = std::max<long>(m_count - m_visibleLines, 0);
    switch (key) {
    case -2:
        leaveBrowsing();
        break;
    case -3:
        releaseFocus();
        break;
    case -4:
        if (m_firstLine < m_count - m_visibleLines) ++m_firstLine;
        break;
    case -5:
        if (m_firstLine > 0) --m_firstLine;
        break;
    case -21:
        m_firstLine = std::min(last, m_firstLine + m_visibleLines);
        break;
    case -22:
        m_firstLine = std::max<long>(0, m_firstLine - m_visibleLines);
        break;
    default:
        return false;
    }
    redraw();
    return true;
}

void BaseMessageView::onButton(int button)
{
    if (button == -8) {
        if (m_firstLine < m_count - m_visibleLines) ++m_firstLine;
    } else if (button == -7) {
        if (m_source != nullptr) m_count = m_source->lineCount();
        if (m_firstLine > 0) --m_firstLine;
    } else {
        return;
    }
    redraw();
}

void BaseMessageView::onUpdateRequest(int timerId)
{
    if (timerId != m_updateTimerId || m_browsing || m_source == nullptr) {
        return;
    }
    m_source->newestLine(m_newest);
    if (!(m_newest == m_firstShown)) {
        redraw();
    }
}

void BaseMessageView::draw()
{
    m_shown.clear();
    if (m_source != nullptr) {
        m_source->copyLines(m_firstLine, m_visibleLines, m_shown);
    }
    m_firstShown = m_shown.empty() ? ZelString() : m_shown.front();
    setFillColor(m_backColor);
    fillRectangle(alignedLeft(m_align, m_x, m_width), m_y, m_width, m_height);
    gfxSetTextColors(m_browsing ? 1 : m_focused ? 4 : 0, m_backColor);
    selectFont(1);
    gfxSetTextAlign(0);
    const int left = alignedLeft(m_align, m_x, m_width) + 5;
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const ZelString& line = m_shown[i];
        drawText(line.c_str(), static_cast<int>(line.getLength()), left,
                 m_y + 5 + static_cast<int>(i) * m_lineHeight, true);
    }
}
