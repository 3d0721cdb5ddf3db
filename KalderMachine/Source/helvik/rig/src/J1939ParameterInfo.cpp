#include "HelvikRig/J1939ParameterInfo.h"

#include "ZelBasic/DebugInfo.h"

namespace {

const char kJ1939InfoSource[] = "J1939ParameterInfo";
constexpr std::int32_t kJ1939BadMessageCheck = 40;
constexpr std::int32_t kJ1939MissingIdCheck = 80;

struct J1939Template {
    std::uint32_t pgn;
    std::uint32_t priority;
    // The template's low byte (replaced by the source address).
    std::uint32_t low;
};

// By J1939MsgName; PDU1 messages carry their destination byte in the PGN.
constexpr J1939Template kJ1939Templates[J1939_MESSAGE_COUNT] = {
    {0xECFF, 7, 0}, {0xEBFF, 7, 0}, {0x0000, 3, 0}, {61444, 3, 0}, {61443, 3, 0}, {65262, 6, 0}, {65129, 6, 0},
    {65263, 6, 0},  {65266, 6, 0},  {65270, 6, 0},  {65271, 6, 0}, {65253, 6, 0}, {65164, 6, 0}, {65226, 6, 0},
    {65226, 7, 0},  {65227, 6, 0},  {0xEAFF, 6, 0}, {0, 0, 0},     {65252, 6, 0}, {65243, 6, 0}, {64735, 6, 0},
    {61442, 3, 0},  {61445, 6, 0},  {65272, 6, 0},  {64917, 6, 0}, {0x0103, 3, 0}, {65302, 2, 0}, {0xE000, 6, 0},
    {0x8500, 6, 0}, {64892, 6, 0},  {64891, 6, 0},  {65228, 6, 0}, {65257, 6, 0}, {65242, 6, 0}, {65110, 6, 0},
    {64965, 6, 0},  {65259, 6, 0},  {61440, 6, 0},  {61441, 6, 0}, {64697, 6, 0}, {64971, 6, 0}, {65358, 6, 0},
    {65359, 6, 0},  {65352, 6, 0},  {65284, 6, 0},  {65269, 6, 0}, {64914, 3, 0}, {65275, 6, 0}, {65265, 6, 0},
    {65280, 6, 0x05}, {65280, 6, 0xF0}, {65281, 6, 0xF0}, {65282, 6, 0xF0}, {65288, 6, 0xF0}, {65289, 6, 0xF0},
    {65290, 6, 0xF0}, {65291, 6, 0xF0}, {65312, 3, 0}, {65313, 3, 0}, {65314, 3, 0}, {65318, 3, 0}, {65315, 3, 0},
    {65316, 3, 0x03}, {65317, 3, 0x03}, {65319, 3, 0}, {0xEF20, 6, 0}, {65283, 6, 0}, {65347, 6, 0},
};

constexpr std::uint32_t j1939TemplateOf(std::int32_t message)
{
    const J1939Template& t = kJ1939Templates[message];
    return t.pgn == 0 && t.priority == 0 ? 0 : (t.priority << 26) | (t.pgn << 8) | t.low;
}

static_assert(j1939TemplateOf(J1939_EEC1) == 0x0CF00400, "EEC1's template");
static_assert(j1939TemplateOf(J1939_REQUEST) == 0x18EAFF00, "the request's template");
static_assert(j1939TemplateOf(J1939_DM1) == 0x18FECA00, "DM1's template");

} // namespace

std::uint32_t makeJ1939CanId(std::int32_t message, std::uint8_t source, std::uint8_t destination)
{
    std::uint32_t id = 0;
    if (message < 0 || message >= J1939_MESSAGE_COUNT) {
        DebugInfo::reportAssertValue(kJ1939InfoSource, kJ1939BadMessageCheck, message);
    } else {
        id = j1939TemplateOf(message);
    }
    if (((id >> 16) & 0xFF) < 0xF0) {
        id = (id & ~static_cast<std::uint32_t>(0xFF00)) | (static_cast<std::uint32_t>(destination) << 8);
    }
    return (id & ~static_cast<std::uint32_t>(0xFF)) | source;
}

J1939ParameterTables::J1939ParameterTables()
{
    m_maps.reserve(J1939_MESSAGE_COUNT);
    for (std::int32_t message = 0; message < J1939_MESSAGE_COUNT; ++message) {
        m_maps.emplace_back(static_cast<long>(j1939GroupCount(message)));
    }
    std::size_t count = 0;
    const J1939ParameterRow* rows = getJ1939ParameterRows(count);
    for (std::size_t i = 0; i < count; ++i) {
        const J1939ParameterRow& row = rows[i];
        m_maps[static_cast<std::size_t>(row.info.message)].insert(row.id, row.info);
    }
}

DTCParameterInfo J1939ParameterTables::getParameterInfo(std::int32_t message, std::uint16_t id) const
{
    DTCParameterInfo info;
    if (message < 0 || message >= J1939_MESSAGE_COUNT) {
        DebugInfo::reportAssertValue(kJ1939InfoSource, kJ1939BadMessageCheck, message);
    } else if (m_maps[static_cast<std::size_t>(message)].find(id, info)) {
        return info;
    }
    DebugInfo::reportAssertValue(kJ1939InfoSource, kJ1939MissingIdCheck, id);
    DTCParameterInfo missing;
    missing.scale = 0.0;
    return missing;
}
