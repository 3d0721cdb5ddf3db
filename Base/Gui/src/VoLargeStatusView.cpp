#include "Gui/VoLargeStatusView.h"

#include <algorithm>
#include <cstdio>

#include "Base/iotable/IoTable.h"
#include "Gfx/Gfx.h"
#include "Gui/Cp1252.h"
#include "ZelGeneral/database/DataBaseAccess.h"

VoLargeStatusView::VoLargeStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml, bool header, int channelRow,
                                     const IoModuleType& type, const Request& request)
    : VoModuleStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, type),
      m_header(header),
      m_channelRow(channelRow),
      m_request(request)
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

bool VoLargeStatusView::commonRow(int row, std::uint32_t moduleInfo1, int versionConfigurationId,
                                  ZelStringUC& text) const
{
    switch (row) {
    case 0: nameRow(text); return true;
    case 1: stateRow(text); return true;
    case 2: versionRow(static_cast<std::uint16_t>(moduleInfo1 & 0xFFFFU), versionConfigurationId, text); return true;
    default: break;
    }
    if (!hasData()) {
        append(text, "-");
        return true;
    }
    return false;
}

void VoLargeStatusView::supplyRow(double volts, ZelStringUC& text)
{
    char out[32];
    std::snprintf(out, sizeof out, "%0.1f V", volts);
    append(text, out);
}

void VoLargeStatusView::valueRow(bool flag, double value, ZelStringUC& text) const
{
    char out[32];
    std::snprintf(out, sizeof out, " %0.1f", value);
    flaggedRow(flag, out, text);
}

void VoLargeStatusView::pairRow(bool flag, std::uint32_t word, int firstByte, ZelStringUC& text) const
{
    char out[48];
    std::snprintf(out, sizeof out, " %0.1f, %0.1f", byteOf(word, firstByte) / 5.0, byteOf(word, firstByte + 1) / 5.0);
    flaggedRow(flag, out, text);
}

void VoLargeStatusView::temperatureRow(bool flag, std::uint32_t module1, ZelStringUC& text) const
{
    char out[32];
    std::snprintf(out, sizeof out, " %.1ld", static_cast<long>(byteOf(module1, 3)) - 40);
    flaggedRow(flag, out, text);
}

void VoLargeStatusView::counterRow(bool high, std::uint32_t moduleInfo2, ZelStringUC& text)
{
    char out[16];
    std::snprintf(out, sizeof out, "%d", static_cast<int>(high ? moduleInfo2 >> 16 : moduleInfo2 & 0xFFFFU));
    append(text, out);
}

void VoLargeStatusView::noneIfEmpty(ZelStringUC& text)
{
    if (text.getLength() == 0) {
        textOf(-266, text);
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
        if ((m_text[i] == u' ' && blanks % kWordsPerCheck == 0) || i == n - 1) {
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
