// VoResStatusView: a row of the status of a resolver module, from its two
// status words (items -57 and -58, -55 and -56 on a boom). Rows: 0-2 the
// common rows (the version "%d.%d" of the high and low byte of bits 8 to 23
// of the second word, expected RESOLVER_SW_VERSION); 3 the error flag of
// bit 7 of the first word (text -265 set, -266 clear); 4 "%.1f V" of byte 0
// of the second word x 0.2; 5 and 6 "%.1f V" of byte 1 and byte 2 of the
// first word x 0.1; 7 the error flag of bit 6; 8 the channels in error, of
// "R6 " to "R10 " (text -266 for none). Without data the rows from 3 on
// show "-"; 9 the emergency row.
//
// Showing subscribes the status only while the unit answers, and always
// takes the channels' exclusions from the I/O table.
#ifndef GUI_VORESSTATUSVIEW_H
#define GUI_VORESSTATUSVIEW_H

#include "Gui/StatusPageOf.h"
#include "Gui/VoModuleStatusView.h"

class VoResStatusInterpreter;

class VoResStatusView : public VoModuleStatusView {
public:
    VoResStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y, int align,
                    int font, bool inHtml);

    // Its status page: the menu id and the rows.
    static constexpr long kPageId = -9;
    static constexpr StatusPageRow kPageRows[] = {{1, -250}, {2, -251}, {3, -253}, {4, -254},
                                                  {5, -261}, {6, -262}, {7, -264}, {8, -263}};

    // The interpreter all resolver views share: made by the first view,
    // kept until the program ends.
    static VoResStatusInterpreter& interpreter();

protected:
    void subscribeFamily() override;
    void readFamily() override;
    bool rowText(int row, ZelStringUC& text) override;
};

// Its page, place 0 among the status pages (StatusPageOf.h).
template <>
struct StatusPageOf<IO_MODULE_RESOLVER> : StatusPageIs<VoResStatusView, 0> {
};

#endif
