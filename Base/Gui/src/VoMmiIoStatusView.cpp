#include "Gui/VoMmiIoStatusView.h"

#include <algorithm>
#include <cstdio>

#include "Base/VoMmiIoStatusInterpreter.h"
#include "Base/config/VersionConfiguration.h"
#include "Base/iotable/IoTable.h"
#include "Gfx/Gfx.h"
#include "Gui/Cp1252.h"
#include "Gui/ModuleStatusSubscriptions.h"
#include "Gui/StatusUnit.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

constexpr int kUnitBase = 240;

std::uint32_t byteOf(std::uint32_t word, int n) { return (word >> (8 * n)) & 0xFFU; }

void appendConnector(std::int32_t code, ZelStringUC& text)
{
    zel::io::IIoTable* table = zel::io::GlobalIoTableProvider::instance()->getIoTable();
    const char* name = table != nullptr ? table->getConnectorName(code) : "";
    ZelString entry(name != nullptr ? name : "");
    entry += " ";
    text += widenCp1252(entry);
}

}  // namespace

VoMmiIoStatusView::VoMmiIoStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml, bool header)
    : VoBaseStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml), m_header(header)
{
    prepareMmiIoStatusInterpreter();
}

void VoMmiIoStatusView::subscribeFamily()
{
    if (hasData()) {
        subscribeStatus(StatusModuleKind::MmiIo, hasSecondNumber(), secondIndex(), unitIndex());
    }
    mmiIoStatusInterpreter()->initExclusions(hasSecondNumber(), unitNumber(), secondIndex());
}

void VoMmiIoStatusView::unsubscribeFamily()
{
    unsubscribeStatus(StatusModuleKind::MmiIo, hasSecondNumber(), secondIndex(), unitIndex());
}

void VoMmiIoStatusView::readFamily()
{
    if (hasData()) {
        mmiIoStatusInterpreter()->update(hasSecondNumber(), secondIndex(), unitIndex());
    }
}

void VoMmiIoStatusView::onUpdateRequest(int id)
{
    VoBaseStatusView::onUpdateRequest(id);
    if (m_header) {
        DataBaseAccess().setBool(DataBaseIdent(hasSecondNumber() ? -80 : -79, 0, unitNumber() - kUnitBase), true);
    }
}

void VoMmiIoStatusView::flaggedRow(bool flag, double value, const char* format, ZelStringUC& text) const
{
    textOf(flag ? -265 : -266, text);
    if (flag || m_appendValues) {
        char out[32];
        std::snprintf(out, sizeof out, format, value);
        append(text, out);
    }
}

bool VoMmiIoStatusView::rowText(int row, ZelStringUC& text)
{
    const VoMmiIoStatusInterpreter& status = *mmiIoStatusInterpreter();
    if (row < 0 || row > 9) {
        return false;
    }
    switch (row) {
    case 0: nameRow(text); return true;
    case 1: stateRow(text); return true;
    case 2:
        versionRow(static_cast<std::uint16_t>(status.m_moduleInfoPart1 & 0xFFFFU), MmiIoSW_Version::kCfgId, text);
        return true;
    default: break;
    }
    if (!hasData()) {
        append(text, "-");
        return true;
    }
    const std::uint32_t flags = status.m_statusPart2;
    const std::uint32_t module1 = status.m_moduleStatusPart1;
    char out[32];
    switch (row) {
    case 3:
        std::snprintf(out, sizeof out, "%0.1f V", byteOf(module1, 0) / 10.0);
        append(text, out);
        return true;
    case 4:
        for (long n = 1; n <= VoMmiIoStatusInterpreter::kTwoBitChannels; ++n) {
            if (status.getTwoBitState(n) != 0) appendConnector(VoMmiIoStatusInterpreter::kTwoBitConnectors[n - 1], text);
        }
        for (long n = 1; n <= VoMmiIoStatusInterpreter::kOneBitChannels; ++n) {
            if (status.getChannelBit(n) != 0) appendConnector(VoMmiIoStatusInterpreter::kOneBitConnectors[n - 1], text);
        }
        for (long n = 1; n <= VoMmiIoStatusInterpreter::kLastChannels; ++n) {
            if (status.getLastChannelBit(n) != 0) appendConnector(VoMmiIoStatusInterpreter::kLastConnectors[n - 1], text);
        }
        if (text.getLength() == 0) {
            textOf(-266, text);
        }
        return true;
    case 5: flaggedRow((flags >> 7) & 1U, ((module1 >> 8) & 0xFFFFU) / 1000.0, " %0.1f", text); return true;
    case 6:
        flaggedRow((flags >> 5) & 1U, (status.m_moduleStatusPart2 >> 16) / 1000.0, " %0.1f", text);
        return true;
    case 7: {
        textOf((flags >> 6) & 1U ? -265 : -266, text);
        if ((flags >> 6) & 1U || m_appendValues) {
            std::snprintf(out, sizeof out, " %.1ld", static_cast<long>(byteOf(module1, 3)) - 40);
            append(text, out);
        }
        return true;
    }
    default:
        std::snprintf(out, sizeof out, "%d",
                      static_cast<int>(row == 8 ? status.m_moduleInfoPart2 & 0xFFFFU : status.m_moduleInfoPart2 >> 16));
        append(text, out);
        return true;
    }
}

void VoMmiIoStatusView::draw()
{
    if (!isVisible()) {
        return;
    }
    if (m_row != 4) {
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
        const bool last = i == n - 1;
        if (m_text[i] == u' ') {
            ++blanks;
        }
        if ((m_text[i] == u' ' && blanks % kWordsPerLine == 0) || last) {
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
