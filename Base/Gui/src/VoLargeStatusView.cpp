#include "Gui/VoLargeStatusView.h"

#include <algorithm>

#include "Base/iotable/IoTable.h"
#include "Gfx/Gfx.h"
#include "Gui/Cp1252.h"
#include "ZelGeneral/database/DataBaseAccess.h"

VoLargeStatusView::VoLargeStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml, bool header, int channelRow,
                                     const Request& request)
    : VoBaseStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml), m_header(header),
      m_channelRow(channelRow), m_request(request)
{
}

void VoLargeStatusView::onUpdateRequest(int id)
{
    VoBaseStatusView::onUpdateRequest(id);
    if (m_header) {
        const int item = hasSecondNumber() ? m_request.boomItem : m_request.centralItem;
        DataBaseAccess().setBool(DataBaseIdent(item, 0, unitNumber() - m_request.firstUnit), true);
    }
}

void VoLargeStatusView::flaggedRow(bool flag, const char* value, ZelStringUC& text) const
{
    textOf(flag ? -265 : -266, text);
    if (flag || m_appendValues) {
        append(text, value);
    }
}

void VoLargeStatusView::appendConnector(std::int32_t code, ZelStringUC& text)
{
    zel::io::IIoTable* table = zel::io::GlobalIoTableProvider::instance()->getIoTable();
    const char* name = table != nullptr ? table->getConnectorName(code) : "";
    ZelString entry(name != nullptr ? name : "");
    entry += " ";
    text += widenCp1252(entry);
}

void VoLargeStatusView::draw()
{
    if (!isVisible()) {
        return;
    }
    if (m_row != m_channelRow) {
        StrBaseView::draw();
        return;
    }
    // The channel row: a new line after every eighth blank.
    selectFont(m_font);
    gfxSetTextAlign(m_align);
    gfxSetTextColors(acceptsInput() ? m_textColor : m_altTextColor, m_backColor);
    erase();
    const long n = m_text.getLength();
    long start = 0;
    int blanks = 0;
    int widest = 0;
    int height = 0;
    for (long i = 0; i < n; ++i) {
        if (m_text[i] == u' ') {
            ++blanks;
        }
        if ((m_text[i] == u' ' && blanks % kWordsPerLine == 0) || i == n - 1) {
            const int length = static_cast<int>(i + 1 - start);
            int w = 0;
            int h = 0;
            gfxGetTextExtentW(textUnits(m_text) + start, length, &w, &h);
            gfxDrawTextW(textUnits(m_text) + start, length, m_x, m_y + height, false);
            widest = std::max(widest, w);
            height += h;
            start = i + 1;
        }
    }
    m_width = widest + 3;
    m_height = height;
}
