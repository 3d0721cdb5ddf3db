// VoMuStatusView and VoSafeMuStatusView: a row of the status of an MU
// lever module, from its status block (MU: items -36 and -37, SafeMu:
// items -48 and -49, element = unit index), read when a page is shown and
// on every display tick while the unit answers. Nothing is subscribed.
//
// Both: 0-2 the common rows (the version word is the upper half of the
// first word, expected MU_SW_VERSION); 3 the supply voltage "%.1f V"
// (byte 1 of the first word x 0.2). The further rows show one bit of the
// first status byte (byte 0 of the first word) as a text id pair (set,
// clear):
//
//   row  MU                       SafeMu
//   4    bit 0  -265 / -266       bit 0  -265 / -266
//   5    bit 1  -265 / -266       bit 1  -13 / -12
//   6    bit 3  -265 / -266       bit 2  -12 / -13
//   7    bit 2  -360 / -361       bit 3  -265 / -266
//   8    bit 5  -363 / -362       bit 4  -363 / -362
//   9    bit 4  -363 / -362       bit 5  -363 / -362
//   10                            bit 6  -265 / -266
//   11                            counter, status bytes 4 and 5 (byte 0
//                                 and 1 of the second word, high first)
//   12                            counter, status bytes 6 and 7
//
// Without data the rows from 3 on show "-".
#ifndef GUI_VOMUSTATUSVIEW_H
#define GUI_VOMUSTATUSVIEW_H

#include <cstdint>

#include "Gui/StatusPageOf.h"
#include "Gui/VoBaseStatusView.h"

class VoMuStatusView : public VoBaseStatusView {
public:
    struct BitRow {
        int bit;
        std::int32_t setText;
        std::int32_t clearText;
    };
    struct Block {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
    };

    VoMuStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y, int align,
                   int font, bool inHtml);

protected:
    // The items of the block, the rows of the bits from row 4 on, the last
    // row.
    VoMuStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y, int align,
                   int font, bool inHtml, int firstItem, int secondItem, const BitRow* bits, int bitRows,
                   int lastRow, Block& block);

    void subscribeFamily() override;
    void unsubscribeFamily() override {}
    void readFamily() override;
    bool rowText(int row, ZelStringUC& text) override;
    // Rows after the bit rows.
    virtual bool moreRows(int, ZelStringUC&) { return false; }

    const Block& block() const { return m_block; }

private:
    static Block& muBlock();

    int m_firstItem;
    int m_secondItem;
    const BitRow* m_bits;
    int m_bitRows;
    int m_lastRow;
    Block& m_block;
};

class VoSafeMuStatusView : public VoMuStatusView {
public:
    VoSafeMuStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                       int align, int font, bool inHtml);

protected:
    bool moreRows(int row, ZelStringUC& text) override;

private:
    static Block& safeBlock();
};

// The two MU kinds have no status page of their type: the MU page is the
// node's own (BaseGuiTable::buildStatusPages).
template <>
struct StatusPageOf<IO_MODULE_MU> : StatusPageIs<void, -1> {
};
template <>
struct StatusPageOf<IO_MODULE_MUT2> : StatusPageIs<void, -1> {
};

#endif
