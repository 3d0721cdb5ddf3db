#include "Gui/VoMmiIoStatusView.h"

#include <cstdio>

#include "Base/VoMmiIoStatusInterpreter.h"
#include "Base/config/VersionConfiguration.h"
#include "Gui/ModuleStatusSubscriptions.h"
#include "Gui/StatusUnit.h"

VoMmiIoStatusView::VoMmiIoStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml, bool header)
    : VoLargeStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, header, 4, {-80, -79, 240})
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
            if (status.getTwoBitState(n) != 0) {
                appendConnector(VoMmiIoStatusInterpreter::kTwoBitConnectors[n - 1], text);
            }
        }
        for (long n = 1; n <= VoMmiIoStatusInterpreter::kOneBitChannels; ++n) {
            if (status.getChannelBit(n) != 0) appendConnector(VoMmiIoStatusInterpreter::kOneBitConnectors[n - 1], text);
        }
        for (long n = 1; n <= VoMmiIoStatusInterpreter::kLastChannels; ++n) {
            if (status.getLastChannelBit(n) != 0) {
                appendConnector(VoMmiIoStatusInterpreter::kLastConnectors[n - 1], text);
            }
        }
        if (text.getLength() == 0) {
            textOf(-266, text);
        }
        return true;
    case 5:
        std::snprintf(out, sizeof out, " %0.1f", ((module1 >> 8) & 0xFFFFU) / 1000.0);
        flaggedRow((flags >> 7) & 1U, out, text);
        return true;
    case 6:
        std::snprintf(out, sizeof out, " %0.1f", (status.m_moduleStatusPart2 >> 16) / 1000.0);
        flaggedRow((flags >> 5) & 1U, out, text);
        return true;
    case 7:
        std::snprintf(out, sizeof out, " %.1ld", static_cast<long>(byteOf(module1, 3)) - 40);
        flaggedRow((flags >> 6) & 1U, out, text);
        return true;
    default:
        std::snprintf(out, sizeof out, "%d",
                      static_cast<int>(row == 8 ? status.m_moduleInfoPart2 & 0xFFFFU : status.m_moduleInfoPart2 >> 16));
        append(text, out);
        return true;
    }
}
