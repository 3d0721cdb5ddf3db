#include "HelvikBase/SdeMuGui.h"

#include <algorithm>
#include <cstdio>

#include "HelvikBase/MuDataItems.h"
#include "Hw/PrintList.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

const char kSdeMuGuiSource[] = "HelvikBase/Source/SdeMuGui";
constexpr std::int32_t kSdeMuGuiUnexpectedCheck = 69;
constexpr std::int32_t kSdeMuGuiCounterModulo = 128;

} // namespace

std::vector<std::uint8_t> unpackMuGuiPayload(const std::vector<std::uint8_t>& payload)
{
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (std::uint8_t byte : payload) {
        bits |= static_cast<std::uint32_t>(byte & 0x7F) << count;
        count += 7;
        if (count >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    }
    bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    return bytes;
}

SdeMuGui::SdeMuGui()
    : m_unit(0),
      m_expected(0),
      m_menuId(0),
      m_further(0),
      m_payload(),
      m_menus(),
      m_menuIdItem(DataBaseIdent::kNoId),
      m_counterItem(DataBaseIdent::kNoId),
      m_viewportItems()
{
    for (std::int32_t& item : m_viewportItems) {
        item = DataBaseIdent::kNoId;
    }
}

void SdeMuGui::setUp(std::uint16_t, std::int32_t module)
{
    m_unit = getModuleInfo()->getModuleIndexOf(module);
    printText("Initialized MU %d!", static_cast<int>(m_unit));
    m_menuIdItem = muItemId("MU_GUI_MENU_ID");
    m_counterItem = muItemId("MU_MESSAGE_COUNTER");
    for (int viewport = 0; viewport < kViewports; ++viewport) {
        char name[32];
        std::snprintf(name, sizeof name, "MU%d_GUI_VIEWPORT%d", static_cast<int>(m_unit + 1), viewport + 1);
        m_viewportItems[viewport] = muItemId(name);
    }
    for (const MuGuiMenu& menu : MuGuiMenuTable::instance()->menusOf(m_unit)) {
        std::vector<MuGuiViewportEntry> entries = menu.entries;
        std::stable_sort(entries.begin(), entries.end(),
                         [](const MuGuiViewportEntry& a, const MuGuiViewportEntry& b) {
                             return a.orderKey < b.orderKey;
                         });
        if (entries.size() > static_cast<std::size_t>(kViewports)) {
            entries.resize(kViewports);
        }
        m_menus[menu.menuId] = entries;
    }
}

void SdeMuGui::take(const CanMail& frame)
{
    if (frame.data[0] != m_expected) {
        DebugInfo::reportAssertFormatted(kSdeMuGuiSource, kSdeMuGuiUnexpectedCheck, "Unexpected sub ID %d, wanted %d",
                                         static_cast<int>(frame.data[0]), static_cast<int>(m_expected));
        return;
    }
    if (m_expected == 0) {
        m_menuId = frame.data[1] & 0x7F;
        m_further = (frame.data[2] >> 1) & 0x07;
        m_payload.assign(&frame.data[4], &frame.data[8]);
    } else {
        m_payload.insert(m_payload.end(), &frame.data[1], &frame.data[8]);
    }
    ++m_expected;
    if (m_expected > m_further) {
        show();
        m_expected = 0;
        m_payload.clear();
    }
    DataBaseAccess db;
    bool ok = false;
    const std::int32_t counter = db.getLong(muElement(m_counterItem, m_unit), ok);
    db.setLong(muElement(m_counterItem, m_unit), (counter + 1) % kSdeMuGuiCounterModulo);
}

void SdeMuGui::show()
{
    std::vector<ZelString> texts;
    const auto menu = m_menus.find(m_menuId);
    if (menu != m_menus.end()) {
        const std::vector<std::uint8_t> bytes = unpackMuGuiPayload(m_payload);
        std::size_t next = 0;
        for (const MuGuiViewportEntry& entry : menu->second) {
            if (next >= bytes.size()) {
                break;
            }
            std::uint32_t value = 0;
            for (std::int32_t at = 0; at < entry.byteWidth && next < bytes.size(); ++at, ++next) {
                if (at < 4) {
                    value |= static_cast<std::uint32_t>(bytes[next]) << (8 * at);
                }
            }
            texts.push_back(entry.format ? entry.format(value) : ZelString(""));
        }
    }
    texts.resize(kViewports, ZelString(""));
    DataBaseAccess db;
    db.setWord(muElement(m_menuIdItem, m_unit), m_menuId);
    for (int viewport = 0; viewport < kViewports; ++viewport) {
        db.setString(muElement(m_viewportItems[viewport], 0), texts[static_cast<std::size_t>(viewport)]);
    }
}
