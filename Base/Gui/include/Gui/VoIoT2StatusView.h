// VoIoT2StatusView: a row of the status of an IoT2 module, from the words
// of its status items (-91 -92 -98 -99 -326 -327, on a boom -93 -94 -100
// -101 -328 -329) as the shared interpreter holds them:
//
//   0-2   the common rows; the version word is the low half of the module
//         information word 1, expected IOT2_SW_VERSION
//   3     the error flag of bit 22 of status word 1 (text -265 set, -266
//         clear)
//   4     the supply voltage "%0.1f V", byte 1 of module status word 1 x 0.5
//   5     the connectors in error, pins a and b, groups e, f, c and d
//   6     flag bit 21, the pair bytes 0 and 1 of module status word 2 / 5
//         " %0.1f, %0.1f"
//   7     flag bit 20, the pair bytes 2 and 3 of module status word 2 / 5
//   8     flag bit 23, temperature byte 3 of module status word 1 - 40
//   9, 10 the counters: low and high half of module information word 2
//
// Without data the rows from 3 on show "-". The header asks for the status
// through item -76 (-77 on a boom), element unit number - 170.
#ifndef GUI_VOIOT2STATUSVIEW_H
#define GUI_VOIOT2STATUSVIEW_H

#include "Base/VoIoT2StatusInterpreter.h"
#include "Gui/StatusPageOf.h"
#include "Gui/VoSharedStatusView.h"

class VoIoT2StatusView : public VoSharedStatusView<VoIoT2StatusInterpreter> {
public:
    VoIoT2StatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                     int align, int font, bool inHtml, bool header);

    // Its status page: the menu id and the rows.
    static constexpr long kPageId = -25;
    static constexpr StatusPageRow kPageRows[] = {{1, -250}, {2, -251}, {9, -274}, {10, -273}, {3, -253},
                                                  {4, -254}, {6, -270}, {7, -271}, {8, -272},  {5, -258}};

protected:
    bool rowText(int row, ZelStringUC& text) override;
};

// Its page, place 1 among the status pages (StatusPageOf.h).
template <>
struct StatusPageOf<IO_MODULE_IOT2> : StatusPageIs<VoIoT2StatusView, 1> {
};

#endif
