#include "ZelBasic/Crc16.h"

#include <array>

namespace {

constexpr std::uint32_t polynomial = 0x1021u;

// table[b] is the running value after feeding byte b into the value 0; the
// step for a byte b is then value = (value << 8) ^ table[(value >> 8) ^ b].
constexpr std::array<std::uint16_t, 256> makeCrc16Table()
{
    std::array<std::uint16_t, 256> table{};
    for (std::uint32_t b = 0; b < 256; ++b) {
        std::uint32_t value = b << 8;
        for (int bit = 0; bit < 8; ++bit) {
            const bool top = (value & 0x8000u) != 0;
            value = ((value << 1) ^ (top ? polynomial : 0u)) & 0xFFFFu;
        }
        table[b] = static_cast<std::uint16_t>(value);
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> table = makeCrc16Table();

std::uint32_t feed(std::uint32_t value, const void* data, std::int32_t length)
{
    if (data == nullptr || length <= 0) {
        return value;
    }
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::int32_t i = 0; i < length; ++i) {
        value = ((value << 8) ^ table[((value >> 8) ^ p[i]) & 0xFFu]) & 0xFFFFu;
    }
    return value;
}

} // namespace

std::uint16_t Crc16::update(const void* data, std::int32_t length)
{
    m_value = feed(m_value, data, length);
    return getCrc();
}

std::uint16_t Crc16::crc16(const void* data, std::int32_t length)
{
    return static_cast<std::uint16_t>(feed(0, data, length));
}
