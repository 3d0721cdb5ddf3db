// VoPowIoStatusView: a row of the status of a power I/O module, from the
// words of its status items (-65 -103 -104 -108 -109, on a boom -66 -105
// -106 -110 -111) as the shared interpreter holds them:
//
//   0-2  the common rows; the version word is the low half of the module
//        information word 1, expected POWIO_SW_VERSION
//   3    the supply voltage "%0.1f V", byte 0 of module status word 1 / 10
//   4    the channels in error: the connector names of the first and the
//        second group, then those of 286 and 285 while bit 24 is set
//   5    flag bit 31 of the status word, value bytes 1-2 of module status
//        word 1 / 1000 " %0.1f"
//   6    flag bit 29, the pair bytes 0 and 1 of module status word 2 / 5
//        " %0.1f, %0.1f"
//   7    flag bit 30, temperature byte 3 of module status word 1 - 40
//   8, 9 the counters: low and high half of module information word 2
//
// Without data the rows from 3 on show "-". The header asks for the status
// through item -79 (-80 on a boom), element unit number - 220.
#ifndef GUI_VOPOWIOSTATUSVIEW_H
#define GUI_VOPOWIOSTATUSVIEW_H

#include "Base/VoPowIoStatusInterpreter.h"
#include "Gui/StatusPageOf.h"
#include "Gui/VoSharedStatusView.h"

class VoPowIoStatusView : public VoSharedStatusView<VoPowIoStatusInterpreter> {
public:
    VoPowIoStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                      int align, int font, bool inHtml, bool header);

    // Its status page: the menu id and the rows.
    static constexpr long kPageId = -46;
    static constexpr StatusPageRow kPageRows[] = {{1, -250}, {2, -251}, {8, -274}, {9, -273}, {3, -254},
                                                  {5, -290}, {6, -271}, {7, -272}, {4, -258}};

protected:
    bool rowText(int row, ZelStringUC& text) override;
};

// Its page, place 5 among the status pages (StatusPageOf.h).
template <>
struct StatusPageOf<IO_MODULE_POWIO> : StatusPageIs<VoPowIoStatusView, 5> {
};

#endif
