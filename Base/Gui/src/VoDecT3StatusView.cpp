#include "Gui/VoDecT3StatusView.h"

#include <cstdio>

#include "Base/config/VersionConfiguration.h"
#include "Base/iotable/IoTable.h"
#include "Gui/Cp1252.h"
#include "Gui/ModuleStatusSubscriptions.h"
#include "ZelGeneral/database/DataBaseAccess.h"

VoDecT3StatusView::VoDecT3StatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml)
    : VoBaseStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml)
{
    words();
}

VoDecT3StatusView::Words& VoDecT3StatusView::words()
{
    // Never destroyed: the views of every page use them.
    static Words* const s_words = new Words;
    return *s_words;
}

void VoDecT3StatusView::subscribeFamily()
{
    subscribeStatus(StatusModuleKind::DecoderT3, hasSecondNumber(), secondIndex(), unitIndex());
}

void VoDecT3StatusView::unsubscribeFamily()
{
    unsubscribeStatus(StatusModuleKind::DecoderT3, hasSecondNumber(), secondIndex(), unitIndex());
}

void VoDecT3StatusView::readFamily()
{
    const std::vector<DataBaseIdent> items =
        statusItems(StatusModuleKind::DecoderT3, hasSecondNumber(), secondIndex(), unitIndex());
    DataBaseAccess db;
    int error = 0;
    db.getDWord(items[0], words().part1, error);
    db.getDWord(items[1], words().part2, error);
}

bool VoDecT3StatusView::rowText(int row, ZelStringUC& text)
{
    const Words& word = words();
    switch (row) {
    case 0: {
        zel::io::IIoTable* table = zel::io::GlobalIoTableProvider::instance()->getIoTable();
        const char* name = table != nullptr ? table->getConnectorName(unitIndex() + 190) : "";
        if (name != nullptr && name[0] != 0) {
            text = widenCp1252(ZelString(name));
        } else {
            nameRow(text);
        }
        return true;
    }
    case 1: stateRow(text); return true;
    case 3: emergencyRow(text); return true;
    case 2: versionRow(static_cast<std::uint16_t>(word.part1 >> 16), DecT3SW_Version::kCfgId, text); return true;
    case 4:
    case 5: {
        if (!hasData()) {
            append(text, "-");
            return true;
        }
        if (row == 4) {
            char volts[32];
            std::snprintf(volts, sizeof volts, "%.1f V", ((word.part1 >> 8) & 0xFFU) * 0.2);
            append(text, volts);
            return true;
        }
        char degrees[32];
        std::snprintf(degrees, sizeof degrees, "%ld ", static_cast<long>(word.part2 & 0xFFU) - 40);
        append(text, degrees);
        text += ZelStringUC(u"\u00B0C");
        return true;
    }
    default: return false;
    }
}
