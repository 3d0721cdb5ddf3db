// VoDecT3StatusView: a row of the status of a decoder T3 module, from its
// two status words (items -61 and -63, -62 and -64 on a boom). Rows: 0 the
// I/O table's name of code unit index + 190, else the module name; 1
// state; 2 version (the upper half of word 1, expected DECT3_SW_VERSION);
// 3 the emergency row; 4 the supply voltage "%.1f V" (byte 1 of word 1 x
// 0.2); 5 the temperature "%ld °C" (byte 0 of word 2 - 40); "-" without
// data.
//
// The decoder views subscribe the status without asking whether the unit
// answers, and read it again on every tick.
#ifndef GUI_VODECT3STATUSVIEW_H
#define GUI_VODECT3STATUSVIEW_H

#include <cstdint>

#include "Gui/StatusPageOf.h"
#include "Gui/VoModuleStatusView.h"

class VoDecT3StatusView : public VoModuleStatusView {
public:
    VoDecT3StatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                      int align, int font, bool inHtml);

    // Its status page: the menu id and the rows.
    static constexpr long kPageId = -34;
    static constexpr StatusPageRow kPageRows[] = {{1, -250}, {2, -251}, {4, -254}, {5, -272}};

    // The two words all decoder T3 views share, as last read.
    struct Words {
        std::uint32_t part1 = 0;
        std::uint32_t part2 = 0;
    };
    static Words& words();

protected:
    void readFamily() override;
    bool rowText(int row, ZelStringUC& text) override;
};

// Its page, place 4 among the status pages (StatusPageOf.h).
template <>
struct StatusPageOf<IO_MODULE_DECT3> : StatusPageIs<VoDecT3StatusView, 4> {
};

#endif
