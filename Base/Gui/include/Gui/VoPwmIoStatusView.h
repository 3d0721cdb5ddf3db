// VoPwmIoStatusView: a row of the status of a PWM I/O module, from the
// words of its status items (-67 -69 -113 -114 -118 -119, on a boom -68 -70
// -115 -116 -120 -121) as the shared interpreter holds them:
//
//   0-2   the common rows; the version word is the low half of the module
//         information word 1, expected PWMIO_SW_VERSION
//   3     the supply voltage "%0.1f V", byte 0 of module status word 1 / 10
//   4     the channels in error: the connector names of the 16 channels
//   5     flag bit 7 of status word 2, value bytes 1-2 of module status
//         word 1 / 1000 " %0.1f"
//   6     flag bit 5, the pair bytes 0 and 1 of module status word 2 / 5
//         " %0.1f, %0.1f"
//   7     flag bit 4, the pair bytes 2 and 3 of module status word 2 / 5
//   8     flag bit 6, temperature byte 3 of module status word 1 - 40
//   9, 10 the counters: low and high half of module information word 2
//
// Without data the rows from 3 on show "-". The header asks for the status
// through item -79 (-80 on a boom), element unit number - 230.
#ifndef GUI_VOPWMIOSTATUSVIEW_H
#define GUI_VOPWMIOSTATUSVIEW_H

#include "Base/VoPwmIoStatusInterpreter.h"
#include "Gui/StatusPageOf.h"
#include "Gui/VoSharedStatusView.h"

class VoPwmIoStatusView : public VoSharedStatusView<VoPwmIoStatusInterpreter> {
public:
    VoPwmIoStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                      int align, int font, bool inHtml, bool header);

    // Its status page: the menu id and the rows.
    static constexpr long kPageId = -47;
    static constexpr StatusPageRow kPageRows[] = {{1, -250}, {2, -251}, {9, -274}, {10, -273}, {3, -254},
                                                  {5, -290}, {6, -271}, {7, -270}, {8, -272},  {4, -258}};

protected:
    bool rowText(int row, ZelStringUC& text) override;
};

// Its page, place 6 among the status pages (StatusPageOf.h).
template <>
struct StatusPageOf<IO_MODULE_PWMIO> : StatusPageIs<VoPwmIoStatusView, 6> {
};

#endif
