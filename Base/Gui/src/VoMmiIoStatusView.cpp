#include "Gui/VoMmiIoStatusView.h"

#include <memory>

#include "Base/VoMmiIoStatusInterpreter.h"
#include "Base/iomodules/MmiIoLayout.h"
#include "Base/iotable/IoTypes.h"

namespace {

VoMmiIoStatusInterpreter* g_mmiIoStatusInterpreter = nullptr;

} // namespace

void prepareMmiIoStatusInterpreter()
{
    if (g_mmiIoStatusInterpreter != nullptr) {
        return;
    }
    // Kept until the program ends: the views of every menu use it.
    g_mmiIoStatusInterpreter = std::make_unique<VoMmiIoStatusInterpreter>().release();
}

VoMmiIoStatusInterpreter* mmiIoStatusInterpreter()
{
    return g_mmiIoStatusInterpreter;
}

VoMmiIoStatusView::VoMmiIoStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml, bool header)
    : VoLargeStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, header, 4, mmiio::kType,
                        {-80, -79, iounit::kFirstMmiIo})
{
    prepareMmiIoStatusInterpreter();
}

void VoMmiIoStatusView::subscribeFamily()
{
    subscribeWith(*mmiIoStatusInterpreter());
}

void VoMmiIoStatusView::readFamily()
{
    readWith(*mmiIoStatusInterpreter());
}

bool VoMmiIoStatusView::rowText(int row, ZelStringUC& text)
{
    const VoMmiIoStatusInterpreter& status = *mmiIoStatusInterpreter();
    if (row < 0 || row > 9) {
        return false;
    }
    if (commonRow(row, status.m_moduleInfoPart1, MmiIoSW_Version::kCfgId, text)) {
        return true;
    }
    const std::uint32_t flags = status.m_statusPart2;
    const std::uint32_t module1 = status.m_moduleStatusPart1;
    switch (row) {
    case 3: supplyRow(byteOf(module1, 0) / 10.0, text); return true;
    case 4:
        using Mmi = VoMmiIoStatusInterpreter;
        appendSetConnectors(status, &Mmi::getTwoBitState, Mmi::kTwoBitConnectors, text);
        appendSetConnectors(status, &Mmi::getChannelBit, Mmi::kOneBitConnectors, text);
        appendSetConnectors(status, &Mmi::getLastChannelBit, Mmi::kLastConnectors, text);
        noneIfEmpty(text);
        return true;
    case 5: valueRow((flags >> 7) & 1U, ((module1 >> 8) & 0xFFFFU) / 1000.0, text); return true;
    case 6: valueRow((flags >> 5) & 1U, (status.m_moduleStatusPart2 >> 16) / 1000.0, text); return true;
    case 7: temperatureRow((flags >> 6) & 1U, module1, text); return true;
    default: counterRow(row == 9, status.m_moduleInfoPart2, text); return true;
    }
}
