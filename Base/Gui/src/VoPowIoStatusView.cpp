#include "Gui/VoPowIoStatusView.h"

#include "Base/iomodules/PowIoLayout.h"
#include "Base/iotable/IoTypes.h"

VoPowIoStatusView::VoPowIoStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml, bool header)
    : VoSharedStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, header, 4, powio::kType,
                         {-80, -79, iounit::kFirstPowIo})
{
}

bool VoPowIoStatusView::rowText(int row, ZelStringUC& text)
{
    const VoPowIoStatusInterpreter& status = interpreter();
    if (row < 0 || row > 9) {
        return false;
    }
    if (commonRow(row, status.m_moduleInfoPart1, PowIoSW_Version::kCfgId, text)) {
        return true;
    }
    const std::uint32_t flags = status.m_status;
    const std::uint32_t module1 = status.m_moduleStatusPart1;
    switch (row) {
    case 3: supplyRow(byteOf(module1, 0) / 10.0, text); return true;
    case 4:
        using Pow = VoPowIoStatusInterpreter;
        appendSetConnectors(status, &Pow::getTwoBitState, Pow::kFirstConnectors, text);
        appendSetConnectors(status, &Pow::getSecondGroupState, Pow::kSecondConnectors, text);
        if (status.isBit24Set()) {
            appendConnector(286, text);
            appendConnector(285, text);
        }
        noneIfEmpty(text);
        return true;
    case 5: valueRow((flags >> 31) & 1U, ((module1 >> 8) & 0xFFFFU) / 1000.0, text); return true;
    case 6: pairRow((flags >> 29) & 1U, status.m_moduleStatusPart2, 0, text); return true;
    case 7: temperatureRow((flags >> 30) & 1U, module1, text); return true;
    default: counterRow(row == 9, status.m_moduleInfoPart2, text); return true;
    }
}
