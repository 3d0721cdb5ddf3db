#include "Gui/VoDecT2StatusView.h"

#include <cstdio>

#include "Base/DecoderStatusWord.h"
#include "Base/config/VersionConfiguration.h"
#include "Base/iotable/IoTable.h"
#include "Gui/Cp1252.h"
#include "Gui/ModuleStatusSubscriptions.h"

VoDecT2StatusView::VoDecT2StatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml)
    : VoBaseStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml)
{
    interpreter();
}

DecoderStatusWord& VoDecT2StatusView::interpreter()
{
    // Never destroyed: the views of every page use it.
    static DecoderStatusWord* const s_word = new DecoderStatusWord;
    return *s_word;
}

void VoDecT2StatusView::subscribeFamily()
{
    subscribeStatus(StatusModuleKind::DecoderT2, hasSecondNumber(), secondIndex(), unitIndex());
}

void VoDecT2StatusView::unsubscribeFamily()
{
    unsubscribeStatus(StatusModuleKind::DecoderT2, hasSecondNumber(), secondIndex(), unitIndex());
}

void VoDecT2StatusView::readFamily() { interpreter().update(hasSecondNumber(), secondIndex(), unitIndex()); }

bool VoDecT2StatusView::rowText(int row, ZelStringUC& text)
{
    const DecoderStatusWord& word = interpreter();
    switch (row) {
    case 0: {
        zel::io::IIoTable* table = zel::io::GlobalIoTableProvider::instance()->getIoTable();
        const char* name = table != nullptr ? table->getConnectorName(unitIndex() + 160) : "";
        if (name != nullptr && name[0] != 0) {
            text = widenCp1252(ZelString(name));
        } else {
            nameRow(text);
        }
        return true;
    }
    case 1: stateRow(text); return true;
    case 3: emergencyRow(text); return true;
    case 2: versionRow(static_cast<std::uint16_t>(word.m_word >> 16), DecT2SW_Version::kCfgId, text); return true;
    case 4: {
        if (!hasData()) {
            append(text, "-");
            return true;
        }
        char volts[32];
        std::snprintf(volts, sizeof volts, "%.1f V", word.getByte1() * 0.2);
        append(text, volts);
        return true;
    }
    default: return false;
    }
}
