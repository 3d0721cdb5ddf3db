// VoMmiIoStatusView: a row of the status of an MMI I/O module, from the
// words of its status items (-71 -73 -123 -124 -128 -129, on a boom -72 -74
// -125 -126 -130 -131) as the shared interpreter holds them:
//
//   0-2  the common rows; the version word is the low half of the module
//        information word 1, expected MMIIO_SW_VERSION
//   3    the supply voltage "%0.1f V", byte 0 of module status word 1 / 10
//   4    the channels in error: the connector names of the two-bit,
//        one-bit and last groups (text -266 for none)
//   5    flag bit 7 of the status byte, value bytes 1-2 of module status
//        word 1 / 1000 " %0.1f"
//   6    flag bit 5, value the high half of module status word 2 / 1000
//   7    flag bit 6, temperature byte 3 of module status word 1 - 40
//   8, 9 the counters: low and high half of module information word 2
//
// Without data the rows from 3 on show "-". The header asks for the status
// through item -79 (-80 on a boom), element unit number - 240.
#ifndef GUI_VOMMIIOSTATUSVIEW_H
#define GUI_VOMMIIOSTATUSVIEW_H

#include "Gui/StatusPageOf.h"
#include "Gui/VoLargeStatusView.h"

class VoMmiIoStatusInterpreter;

// The one MMI I/O status interpreter all MMI I/O status views share: the
// first call makes it, later calls find it; it lives until the program ends.
// When making it fails nothing is kept and the failure goes to the caller,
// so the next call tries again.
void prepareMmiIoStatusInterpreter();
// Null until the first prepare.
VoMmiIoStatusInterpreter* mmiIoStatusInterpreter();

class VoMmiIoStatusView : public VoLargeStatusView {
public:
    VoMmiIoStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                      int align, int font, bool inHtml, bool header);

    // Its status page: the menu id and the rows.
    static constexpr long kPageId = -48;
    static constexpr StatusPageRow kPageRows[] = {{1, -250}, {2, -251}, {8, -274}, {9, -273}, {3, -254},
                                                  {5, -290}, {6, -271}, {7, -272}, {4, -258}};

protected:
    void subscribeFamily() override;
    void readFamily() override;
    bool rowText(int row, ZelStringUC& text) override;
};

// Its page, place 7 among the status pages (StatusPageOf.h).
template <>
struct StatusPageOf<IO_MODULE_MMIIO> : StatusPageIs<VoMmiIoStatusView, 7> {
};

#endif
