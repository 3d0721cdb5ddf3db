#include "Gui/VoPwmIoStatusView.h"

#include <cstdio>

#include "Base/VoPwmIoStatusInterpreter.h"
#include "Base/config/VersionConfiguration.h"
#include "Gui/ModuleStatusSubscriptions.h"

VoPwmIoStatusView::VoPwmIoStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml, bool header)
    : VoLargeStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, header, 4, {-80, -79, 230})
{
    interpreter();
}

VoPwmIoStatusInterpreter& VoPwmIoStatusView::interpreter()
{
    // Never destroyed: the views of every page use it.
    static VoPwmIoStatusInterpreter* const s_interpreter = new VoPwmIoStatusInterpreter;
    return *s_interpreter;
}

void VoPwmIoStatusView::subscribeFamily()
{
    if (hasData()) {
        subscribeStatus(StatusModuleKind::PwmIo, hasSecondNumber(), secondIndex(), unitIndex());
    }
    interpreter().initExclusions(hasSecondNumber(), unitNumber(), secondIndex());
}

void VoPwmIoStatusView::unsubscribeFamily()
{
    unsubscribeStatus(StatusModuleKind::PwmIo, hasSecondNumber(), secondIndex(), unitIndex());
}

void VoPwmIoStatusView::readFamily()
{
    if (hasData()) {
        interpreter().update(hasSecondNumber(), secondIndex(), unitIndex());
    }
}

bool VoPwmIoStatusView::rowText(int row, ZelStringUC& text)
{
    const VoPwmIoStatusInterpreter& status = interpreter();
    if (row < 0 || row > 10) {
        return false;
    }
    switch (row) {
    case 0: nameRow(text); return true;
    case 1: stateRow(text); return true;
    case 2:
        versionRow(static_cast<std::uint16_t>(status.m_moduleInfoPart1 & 0xFFFFU), PwmIoSW_Version::kCfgId, text);
        return true;
    default: break;
    }
    if (!hasData()) {
        append(text, "-");
        return true;
    }
    const std::uint32_t flags = status.m_statusPart2;
    const std::uint32_t module1 = status.m_moduleStatusPart1;
    const std::uint32_t module2 = status.m_moduleStatusPart2;
    char out[48];
    switch (row) {
    case 3:
        std::snprintf(out, sizeof out, "%0.1f V", byteOf(module1, 0) / 10.0);
        append(text, out);
        return true;
    case 4:
        for (long n = 1; n <= VoPwmIoStatusInterpreter::kChannels; ++n) {
            if (status.getTwoBitState(n) != 0) appendConnector(VoPwmIoStatusInterpreter::kConnectors[n - 1], text);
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
        std::snprintf(out, sizeof out, " %0.1f, %0.1f", byteOf(module2, 0) / 5.0, byteOf(module2, 1) / 5.0);
        flaggedRow((flags >> 5) & 1U, out, text);
        return true;
    case 7:
        std::snprintf(out, sizeof out, " %0.1f, %0.1f", byteOf(module2, 2) / 5.0, byteOf(module2, 3) / 5.0);
        flaggedRow((flags >> 4) & 1U, out, text);
        return true;
    case 8:
        std::snprintf(out, sizeof out, " %.1ld", static_cast<long>(byteOf(module1, 3)) - 40);
        flaggedRow((flags >> 6) & 1U, out, text);
        return true;
    default:
        std::snprintf(out, sizeof out, "%d",
                      static_cast<int>(row == 9 ? status.m_moduleInfoPart2 & 0xFFFFU : status.m_moduleInfoPart2 >> 16));
        append(text, out);
        return true;
    }
}
