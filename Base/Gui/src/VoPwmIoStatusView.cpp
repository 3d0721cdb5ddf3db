#include "Gui/VoPwmIoStatusView.h"

#include "Base/iomodules/PwmIoLayout.h"
#include "Base/iotable/IoTypes.h"

VoPwmIoStatusView::VoPwmIoStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml, bool header)
    : VoSharedStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, header, 4, pwmio::kType,
                         {-80, -79, iounit::kFirstPwmIo})
{
}

bool VoPwmIoStatusView::rowText(int row, ZelStringUC& text)
{
    const VoPwmIoStatusInterpreter& status = interpreter();
    if (row < 0 || row > 10) {
        return false;
    }
    if (commonRow(row, status.m_moduleInfoPart1, PwmIoSW_Version::kCfgId, text)) {
        return true;
    }
    const std::uint32_t flags = status.m_statusPart2;
    const std::uint32_t module1 = status.m_moduleStatusPart1;
    const std::uint32_t module2 = status.m_moduleStatusPart2;
    switch (row) {
    case 3: supplyRow(byteOf(module1, 0) / 10.0, text); return true;
    case 4:
        using Pwm = VoPwmIoStatusInterpreter;
        appendSetConnectors(status, &Pwm::getTwoBitState, Pwm::kConnectors, text);
        noneIfEmpty(text);
        return true;
    case 5: valueRow((flags >> 7) & 1U, ((module1 >> 8) & 0xFFFFU) / 1000.0, text); return true;
    case 6: pairRow((flags >> 5) & 1U, module2, 0, text); return true;
    case 7: pairRow((flags >> 4) & 1U, module2, 2, text); return true;
    case 8: temperatureRow((flags >> 6) & 1U, module1, text); return true;
    default: counterRow(row == 10, status.m_moduleInfoPart2, text); return true;
    }
}
