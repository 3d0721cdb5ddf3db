#include "Gui/VoMuStatusView.h"

#include <cstdio>

#include "Base/config/VersionConfiguration.h"
#include "Base/items/BaseDbTable.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

const VoMuStatusView::BitRow kMuBits[] = {{0, -265, -266}, {1, -265, -266}, {3, -265, -266},
                                          {2, -360, -361}, {5, -363, -362}, {4, -363, -362}};
const VoMuStatusView::BitRow kSafeMuBits[] = {{0, -265, -266}, {1, -13, -12},   {2, -12, -13},   {3, -265, -266},
                                              {4, -363, -362}, {5, -363, -362}, {6, -265, -266}};

}  // namespace

VoMuStatusView::VoMuStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                               int align, int font, bool inHtml)
    : VoMuStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, BaseDbTable::DBI_MU_STATUS_STATUS,
                     BaseDbTable::DBI_MU_STATUS_LAYOUT_ID, kMuBits,
                     static_cast<int>(sizeof kMuBits / sizeof kMuBits[0]), 9, muBlock())
{
}

VoMuStatusView::VoMuStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x, int y,
                               int align, int font, bool inHtml, int firstItem, int secondItem, const BitRow* bits,
                               int bitRows, int lastRow, Block& block)
    : VoBaseStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml), m_firstItem(firstItem),
      m_secondItem(secondItem), m_bits(bits), m_bitRows(bitRows), m_lastRow(lastRow), m_block(block)
{
}

VoMuStatusView::Block& VoMuStatusView::muBlock()
{
    // Never destroyed: the views of every page use it.
    static Block* const s_block = new Block;
    return *s_block;
}

void VoMuStatusView::subscribeFamily() { readFamily(); }

void VoMuStatusView::readFamily()
{
    if (!hasData()) {
        return;
    }
    DataBaseAccess db;
    int error = 0;
    db.getDWord(DataBaseIdent(m_firstItem, 0, unitIndex()), m_block.first, error);
    const DataBaseIdent second(m_secondItem, 0, unitIndex());
    if (m_secondItem == BaseDbTable::DBI_MU_STATUS_LAYOUT_ID) {
        bool ok = false;
        m_block.second = static_cast<std::uint32_t>(db.getLong(second, ok));
    } else {
        db.getDWord(second, m_block.second, error);
    }
}

bool VoMuStatusView::rowText(int row, ZelStringUC& text)
{
    if (row < 0 || row > m_lastRow) {
        return false;
    }
    switch (row) {
    case 0: nameRow(text); return true;
    case 1: stateRow(text); return true;
    case 2: versionRow(static_cast<std::uint16_t>(m_block.first >> 16), MUSW_Version::kCfgId, text); return true;
    default: break;
    }
    if (!hasData()) {
        append(text, "-");
        return true;
    }
    if (row == 3) {
        char volts[32];
        std::snprintf(volts, sizeof volts, "%.1f V", ((m_block.first >> 8) & 0xFFU) * 0.2);
        append(text, volts);
        return true;
    }
    if (row - 4 < m_bitRows) {
        const BitRow& bit = m_bits[row - 4];
        textOf((m_block.first >> bit.bit) & 1U ? bit.setText : bit.clearText, text);
        return true;
    }
    return moreRows(row, text);
}

VoSafeMuStatusView::VoSafeMuStatusView(int requiredLevel, ZelProcessBase* process, StatusPage& page, int row, int x,
                                       int y, int align, int font, bool inHtml)
    : VoMuStatusView(requiredLevel, process, page, row, x, y, align, font, inHtml, -48, -49, kSafeMuBits,
                     static_cast<int>(sizeof kSafeMuBits / sizeof kSafeMuBits[0]), 12, safeBlock())
{
}

VoMuStatusView::Block& VoSafeMuStatusView::safeBlock()
{
    // Never destroyed: the views of every page use it.
    static Block* const s_block = new Block;
    return *s_block;
}

bool VoSafeMuStatusView::moreRows(int row, ZelStringUC& text)
{
    // Status bytes 4 and 5 (row 11) or 6 and 7 (row 12), the high byte first.
    const std::uint32_t second = block().second;
    const int shift = row == 11 ? 0 : 16;
    const unsigned value = (((second >> shift) & 0xFFU) << 8) | ((second >> (shift + 8)) & 0xFFU);
    char out[16];
    std::snprintf(out, sizeof out, "%d", static_cast<int>(value));
    append(text, out);
    return true;
}
