#include "Gui/VoPowIoStatusView.h"

#include <cstdio>

#include "Base/VoPowIoStatusInterpreter.h"
#include "Base/config/VersionConfiguration.h"
#include "Gui/ModuleStatusSubscriptions.h"

VoPowIoStatusView::VoPowIoStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml, bool header)
    : VoLargeStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, header, 4, {-80, -79, 220})
{
    interpreter();
}

VoPowIoStatusInterpreter& VoPowIoStatusView::interpreter()
{
    // Never destroyed: the views of every page use it.
    static VoPowIoStatusInterpreter* const s_interpreter = new VoPowIoStatusInterpreter;
    return *s_interpreter;
}

void VoPowIoStatusView::subscribeFamily()
{
    if (hasData()) {
        subscribeStatus(StatusModuleKind::PowIo, hasSecondNumber(), secondIndex(), unitIndex());
    }
    interpreter().initExclusions(hasSecondNumber(), unitNumber(), secondIndex());
}

void VoPowIoStatusView::unsubscribeFamily()
{
    unsubscribeStatus(StatusModuleKind::PowIo, hasSecondNumber(), secondIndex(), unitIndex());
}

void VoPowIoStatusView::readFamily()
{
    if (hasData()) {
        interpreter().update(hasSecondNumber(), secondIndex(), unitIndex());
    }
}

bool VoPowIoStatusView::rowText(int row, ZelStringUC& text)
{
    const VoPowIoStatusInterpreter& status = interpreter();
    if (row < 0 || row > 9) {
        return false;
    }
    switch (row) {
    case 0: nameRow(text); return true;
    case 1: stateRow(text); return true;
    case 2:
        versionRow(static_cast<std::uint16_t>(status.m_moduleInfoPart1 & 0xFFFFU), PowIoSW_Version::kCfgId, text);
        return true;
    default: break;
    }
    if (!hasData()) {
        append(text, "-");
        return true;
    }
    const std::uint32_t flags = status.m_status;
    const std::uint32_t module1 = status.m_moduleStatusPart1;
    const std::uint32_t module2 = status.m_moduleStatusPart2;
    char out[48];
    switch (row) {
    case 3:
        std::snprintf(out, sizeof out, "%0.1f V", byteOf(module1, 0) / 10.0);
        append(text, out);
        return true;
    case 4:
        for (long n = 1; n <= VoPowIoStatusInterpreter::kFirstChannels; ++n) {
            if (status.getTwoBitState(n) != 0) appendConnector(VoPowIoStatusInterpreter::kFirstConnectors[n - 1], text);
        }
        for (long n = 1; n <= VoPowIoStatusInterpreter::kSecondChannels; ++n) {
            if (status.getSecondGroupState(n) != 0) {
                appendConnector(VoPowIoStatusInterpreter::kSecondConnectors[n - 1], text);
            }
        }
        if (status.isBit24Set()) {
            appendConnector(286, text);
            appendConnector(285, text);
        }
        if (text.getLength() == 0) {
            textOf(-266, text);
        }
        return true;
    case 5:
        std::snprintf(out, sizeof out, " %0.1f", ((module1 >> 8) & 0xFFFFU) / 1000.0);
        flaggedRow((flags >> 31) & 1U, out, text);
        return true;
    case 6:
        std::snprintf(out, sizeof out, " %0.1f, %0.1f", byteOf(module2, 0) / 5.0, byteOf(module2, 1) / 5.0);
        flaggedRow((flags >> 29) & 1U, out, text);
        return true;
    case 7:
        std::snprintf(out, sizeof out, " %.1ld", static_cast<long>(byteOf(module1, 3)) - 40);
        flaggedRow((flags >> 30) & 1U, out, text);
        return true;
    default:
        std::snprintf(out, sizeof out, "%d",
                      static_cast<int>(row == 8 ? status.m_moduleInfoPart2 & 0xFFFFU : status.m_moduleInfoPart2 >> 16));
        append(text, out);
        return true;
    }
}
