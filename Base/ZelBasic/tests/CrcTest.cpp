/*
 * Checks the two checksum classes against known check values, zlib and a bit-by-bit calculation.
 * Both are fed in one call and in pieces, which must agree because the state carries over between
 * updates. Empty, null and negative-length input must leave the result at zero.
 */
#include "ZelBasic/Crc16.h"
#include "ZelBasic/Crc32.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The array has ten bytes with its terminating null, so the length is given separately to leave
// that out.
const char check[] = "123456789";
const unsigned checkLength = 9;

std::vector<unsigned char> pseudoRandomBytes(std::size_t n)
{
    std::vector<unsigned char> bytes(n);
    // The fixed start gives the same bytes in each run, so a failure can be repeated.
    std::uint32_t x = 12345u;
    for (auto& b : bytes) {
        x = x * 1103515245u + 12345u;
        // Takes the top byte, since the low bits of such a generator repeat after short periods.
        b = static_cast<unsigned char>(x >> 24);
    }
    return bytes;
}

TEST(Crc32Test, CheckValuesOfDefaultAndOtherPolynomial)
{
    Crc32 standard;
    standard.update(check, checkLength);
    EXPECT_EQ(0xCBF43926u, standard.getCrc());
    // getValue gives the running register, getCrc its complement.
    EXPECT_EQ(~0xCBF43926u, standard.getValue());

    // CRC-32C (Castagnoli) goes through the table built from the polynomial.
    Crc32 castagnoli(0x1EDC6F41u);
    castagnoli.update(check, checkLength);
    EXPECT_EQ(0xE3069283u, castagnoli.getCrc());
}

TEST(Crc32Test, NoBytesGiveZero)
{
    Crc32 crc;
    crc.update(check, 0);
    // A null pointer is ignored even with a length other than zero.
    crc.update(nullptr, 5);
    EXPECT_EQ(0u, crc.getCrc());
    EXPECT_EQ(0xFFFFFFFFu, crc.getValue());
}

TEST(Crc32Test, SplitFeedingEqualsOneCallForBothPaths)
{
    const auto data = pseudoRandomBytes(4099);
    const auto size = static_cast<unsigned>(data.size());
    for (std::uint32_t polynomial : {Crc32::defaultPolynomial, 0x1EDC6F41u}) {
        Crc32 whole(polynomial);
        whole.update(data.data(), size);
        Crc32 parts(polynomial);
        parts.update(data.data(), 1);
        parts.update(data.data() + 1, 1000);
        // The pieces are 1, 1000 and 3098 bytes, so the later ones start at odd offsets.
        parts.update(data.data() + 1001, size - 1001);
        EXPECT_EQ(whole.getCrc(), parts.getCrc()) << std::hex << polynomial;
    }
    Crc32 standard;
    standard.update(data.data(), size);
    EXPECT_EQ(::crc32(0L, data.data(), size), standard.getCrc());
}

TEST(Crc16Test, CheckValueEmptyInputAndSplitFeeding)
{
    EXPECT_EQ(0x31C3u, Crc16::crc16(check, 9));
    EXPECT_EQ(0u, Crc16::crc16(check, 0));
    EXPECT_EQ(0u, Crc16::crc16(check, -3));
    EXPECT_EQ(0u, Crc16::crc16(nullptr, 9));

    Crc16 crc;
    EXPECT_EQ(0u, crc.getCrc());
    crc.update(check, 4);
    EXPECT_EQ(0x31C3u, crc.update(check + 4, 5));
    EXPECT_EQ(0x31C3u, crc.getCrc());
    crc.reset();
    EXPECT_EQ(0u, crc.getCrc());
}

TEST(Crc16Test, MatchesBitwiseDefinitionOnArbitraryData)
{
    const auto data = pseudoRandomBytes(777);
    std::uint32_t value = 0;
    for (unsigned char b : data) {
        value ^= static_cast<std::uint32_t>(b) << 8;
        for (int bit = 0; bit < 8; ++bit) {
            // With the top bit set the polynomial is mixed in after the shift: 0x8000 becomes
            // 0x1021.
            value = ((value << 1) ^ ((value & 0x8000u) ? 0x1021u : 0u)) & 0xFFFFu;
        }
    }
    EXPECT_EQ(value, Crc16::crc16(data.data(), static_cast<std::int32_t>(data.size())));
}

} // namespace
