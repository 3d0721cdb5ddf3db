#include "ZelBasic/Crc32.h"

#include <zlib.h>

#include <array>
#include <cstring>

namespace {

using Table = std::array<std::uint32_t, 256>;

constexpr std::uint32_t reflect(std::uint32_t v, int bits)
{
    std::uint32_t r = 0;
    for (int bit = 0; bit < bits; ++bit) {
        r = (r << 1) | (v & 1u);
        v >>= 1;
    }
    return r;
}

// The reflected table of a polynomial in normal notation: for each index,
// the reversed index in the top byte, eight shift-and-XOR steps, reversed.
constexpr Table makeCrc32Table(std::uint32_t polynomial)
{
    Table table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t r = reflect(i, 8) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            const bool top = (r & 0x80000000u) != 0;
            r = (r << 1) ^ (top ? polynomial : 0u);
        }
        table[i] = reflect(r, 32);
    }
    return table;
}

constexpr Table defaultTable = makeCrc32Table(Crc32::defaultPolynomial);

} // namespace

Crc32::Crc32() : Crc32(defaultPolynomial) {}

Crc32::Crc32(std::uint32_t polynomial) : m_polynomial(polynomial), m_value(0xFFFFFFFFu)
{
    const Table table = polynomial == defaultPolynomial ? defaultTable : makeCrc32Table(polynomial);
    std::memcpy(m_table, table.data(), sizeof m_table);
}

void Crc32::update(const void* data, unsigned length)
{
    if (data == nullptr || length == 0) {
        return;
    }
    if (m_polynomial == defaultPolynomial) {
        // zlib computes the same reflected CRC-32, on finished values: it
        // complements on the way in and out.
        const auto crc = ::crc32(~m_value, static_cast<const Bytef*>(data), length);
        m_value = ~static_cast<std::uint32_t>(crc);
        return;
    }
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint32_t value = m_value;
    for (unsigned i = 0; i < length; ++i) {
        value = (value >> 8) ^ m_table[(value ^ p[i]) & 0xFFu];
    }
    m_value = value;
}
