#include "Gui/VoDecT3StatusView.h"

#include <cstdio>

#include "Base/iomodules/DecT3Layout.h"
#include "Base/iotable/IoTypes.h"
#include "Gui/ModuleStatusSubscriptions.h"
#include "ZelGeneral/database/DataBaseAccess.h"

VoDecT3StatusView::VoDecT3StatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml)
    : VoModuleStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, dect3::kType)
{
    words();
}

VoDecT3StatusView::Words& VoDecT3StatusView::words()
{
    // Never destroyed: the views of every page use them.
    static Words* const s_words = new Words;
    return *s_words;
}

void VoDecT3StatusView::readFamily()
{
    const std::vector<DataBaseIdent> items = statusItems(dect3::kType, hasSecondNumber(), secondIndex(), unitIndex());
    DataBaseAccess db;
    int error = 0;
    db.getDWord(items[0], words().part1, error);
    db.getDWord(items[1], words().part2, error);
}

bool VoDecT3StatusView::rowText(int row, ZelStringUC& text)
{
    const Words& word = words();
    if (row != 5) {
        return decoderRowText(row, iounit::kFirstDecT3, word.part1, DecT3SW_Version::kCfgId, text);
    }
    if (!hasData()) {
        append(text, "-");
        return true;
    }
    char degrees[32];
    std::snprintf(degrees, sizeof degrees, "%ld ", static_cast<long>(word.part2 & 0xFFU) - 40);
    append(text, degrees);
    text += ZelStringUC(u"\u00B0C");
    return true;
}
