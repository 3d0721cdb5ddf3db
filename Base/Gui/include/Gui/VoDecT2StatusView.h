// VoDecT2StatusView: a row of the status of a decoder T2 module, from its
// status word (item -59, -60 on a boom). Rows: 0 the I/O table's name of
// code unit index + 160, else the module name; 1 state; 2 version (the
// word's upper half, expected DECT2_SW_VERSION); 3 the emergency row; 4
// the supply voltage "%.1f V" (byte 1 x 0.2), "-" without data.
//
// The decoder views subscribe the status without asking whether the unit
// answers, and read it again on every tick.
#ifndef GUI_VODECT2STATUSVIEW_H
#define GUI_VODECT2STATUSVIEW_H

#include "Gui/StatusPageOf.h"
#include "Gui/VoModuleStatusView.h"

class DecoderStatusWord;

class VoDecT2StatusView : public VoModuleStatusView {
public:
    VoDecT2StatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                      int align, int font, bool inHtml);

    // Its status page: the menu id and the rows.
    static constexpr long kPageId = -24;
    static constexpr StatusPageRow kPageRows[] = {{1, -250}, {2, -251}, {4, -254}};

    // The word all decoder T2 views share: made by the first view, kept
    // until the program ends.
    static DecoderStatusWord& interpreter();

protected:
    void readFamily() override;
    bool rowText(int row, ZelStringUC& text) override;
};

// Its page, place 3 among the status pages (StatusPageOf.h).
template <>
struct StatusPageOf<IO_MODULE_DECT2> : StatusPageIs<VoDecT2StatusView, 3> {
};

#endif
