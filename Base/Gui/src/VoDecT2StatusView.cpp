#include "Gui/VoDecT2StatusView.h"

#include "Base/DecoderStatusWord.h"
#include "Base/iomodules/DecT2Layout.h"
#include "Base/iotable/IoTypes.h"
#include "Gui/ModuleStatusSubscriptions.h"

VoDecT2StatusView::VoDecT2StatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                     int y, int align, int font, bool inHtml)
    : VoModuleStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, dect2::kType)
{
    interpreter();
}

DecoderStatusWord& VoDecT2StatusView::interpreter()
{
    // Never destroyed: the views of every page use it.
    static DecoderStatusWord* const s_word = new DecoderStatusWord;
    return *s_word;
}

void VoDecT2StatusView::readFamily() { interpreter().update(hasSecondNumber(), secondIndex(), unitIndex()); }

bool VoDecT2StatusView::rowText(int row, ZelStringUC& text)
{
    return decoderRowText(row, iounit::kFirstDecT2, interpreter().m_word, DecT2SW_Version::kCfgId, text);
}
