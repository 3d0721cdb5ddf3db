// SdeMuGui: the GUI screen of a simulated SafeMu or SdeMu unit, written by
// App's GUI messages (fc 8), each of one sub-frame 0 and N further
// sub-frames numbered 1 to N:
//
//   sub-frame 0:  0: 0, 1: bits 0-6 the menu id, 2: bits 1-3 N,
//                 4-7: payload
//   sub-frame n:  0: n, 1-7: payload
//
// A sub-frame other than the expected one (0 at start) is a failed check
// ("Unexpected sub ID %d, wanted %d") and is dropped; the message under way
// stays. Every accepted sub-frame advances MU_MESSAGE_COUNTER[u] (modulo
// 128). A complete message is shown: when the unit has the menu (from
// MuGuiMenuTable at set-up), the payload's low 7 bits, least significant
// first, are cut into bytes (a last, partial or empty, byte filled with
// 0s), and the menu's viewport entries, in ascending order key and at most
// six, each take their byte width of them as a little-endian number and
// format it; the remaining viewports are empty, all six for an unknown
// menu. MU_GUI_MENU_ID[u] takes the menu id and MU<u+1>_GUI_VIEWPORT<v+1>
// the texts.
#ifndef HELVIKBASE_SDEMUGUI_H
#define HELVIKBASE_SDEMUGUI_H

#include <cstdint>
#include <map>
#include <vector>

#include "HelvikBase/MuGuiMenuTable.h"
#include "ZelGeneral/can/CanMail.h"

class SdeMuGui {
public:
    static constexpr int kViewports = 6;

    SdeMuGui();

    void setUp(std::uint16_t net, std::int32_t module);
    void take(const CanMail& frame);

private:
    void show();

    std::int32_t m_unit;
    std::uint8_t m_expected;
    std::uint8_t m_menuId;
    std::uint8_t m_further;
    std::vector<std::uint8_t> m_payload;
    std::map<std::int32_t, std::vector<MuGuiViewportEntry>> m_menus;
    std::int32_t m_menuIdItem;
    std::int32_t m_counterItem;
    std::int32_t m_viewportItems[kViewports];
};

// The payload's low 7 bits of each byte, least significant first, cut into
// bytes; the last byte holds the remaining bits (none when they end on a
// byte boundary).
std::vector<std::uint8_t> unpackMuGuiPayload(const std::vector<std::uint8_t>& payload);

#endif
