#include "ZelBasic/BitField.h"
#include "ZelBasic/ByteHash.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/Utf8Char.h"
#include "ZelBasicTest/FailedChecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>

namespace {

using namespace zel::bytes;

TEST(ByteOrderTest, LittleEndianStoresAndLoadsOnUnalignedBuffers)
{
    unsigned char buffer[12] = {};
    store16(buffer + 1, 0xA1B2u);
    EXPECT_EQ(0xB2, buffer[1]);
    EXPECT_EQ(0xA1, buffer[2]);
    EXPECT_EQ(0xA1B2u, load16(buffer + 1));

    EXPECT_EQ(0x11, store32TopByte(buffer + 3, 0x11223344u));
    EXPECT_EQ(0x44, buffer[3]);
    EXPECT_EQ(0x11, buffer[6]);
    EXPECT_EQ(0x11223344u, load32(buffer + 3));

    const unsigned char oneAndAHalf[] = {0x00, 0x00, 0xC0, 0x3F};
    EXPECT_EQ(1.5f, loadFloat(oneAndAHalf));
    const unsigned char minusTwo[] = {0, 0, 0, 0, 0, 0, 0x00, 0xC0};
    EXPECT_EQ(-2.0, loadDouble(minusTwo));
    storeFloat(buffer + 1, 1.5f);
    EXPECT_EQ(0, std::memcmp(buffer + 1, oneAndAHalf, sizeof oneAndAHalf));
    storeDouble(buffer + 3, -2.0);
    EXPECT_EQ(0, std::memcmp(buffer + 3, minusTwo, sizeof minusTwo));

    storeBool(buffer, true);
    EXPECT_EQ(1, buffer[0]);
    buffer[0] = 0x80;
    EXPECT_TRUE(loadBool(buffer));
}

// A record of every transfer kind, written into a buffer and read back into
// a fresh record through the same list of fields.
struct TransferRecord {
    std::int32_t signedWord = 0;
    std::uint16_t half = 0;
    std::uint8_t byte = 0;
    std::uint8_t flag = 0;
    std::uint8_t bytes[3] = {};

    void transfer(unsigned char* buffer, bool store)
    {
        transfer32(buffer, signedWord, store);
        transfer16(buffer + 4, half, store);
        transfer8(buffer + 6, byte, store);
        transferFlag(buffer + 7, flag, store);
        transferReserved(buffer + 8, 2, store);
        transferBytes(buffer + 10, bytes, sizeof bytes, store);
    }
};

TEST(ByteOrderTest, OneFieldListWritesAndReadsAFixedLayout)
{
    TransferRecord written;
    written.signedWord = -2;
    written.half = 0xA1B2u;
    written.byte = 0x80;
    written.flag = 7;
    written.bytes[0] = 1;
    written.bytes[2] = 3;
    unsigned char buffer[13];
    std::memset(buffer, 0xEE, sizeof buffer);
    written.transfer(buffer, true);
    const unsigned char expected[13] = {0xFE, 0xFF, 0xFF, 0xFF, 0xB2, 0xA1, 0x80, 1, 0, 0, 1, 0, 3};
    EXPECT_EQ(0, std::memcmp(expected, buffer, sizeof buffer));

    // Reserved bytes are not looked at; a flag byte reads as 0 or 1.
    buffer[7] = 0x40;
    buffer[8] = 0x55;
    TransferRecord read;
    read.transfer(buffer, false);
    EXPECT_EQ(-2, read.signedWord);
    EXPECT_EQ(0xA1B2u, read.half);
    EXPECT_EQ(0x80, read.byte);
    EXPECT_EQ(1, read.flag);
    EXPECT_EQ(0, std::memcmp(written.bytes, read.bytes, sizeof read.bytes));
    EXPECT_EQ(0x55, buffer[8]);
}

TEST(BitFieldTest, ReadAndWriteFieldsAcrossBytes)
{
    unsigned char data[] = {0x00, 0xA0};
    EXPECT_EQ(0xAu, readField(data, 3, 4));
    writeField(0x5, data, 3, 4);
    EXPECT_EQ(0x00, data[0]);
    EXPECT_EQ(0x50, data[1]);

    // A 3-bit field straddling the byte boundary: bits 6 to 8.
    unsigned char straddle[] = {0xFF, 0xFF};
    writeField(0x2, straddle, 2, 3);
    EXPECT_EQ(0xBF, straddle[0]);
    EXPECT_EQ(0xFE, straddle[1]);
    EXPECT_EQ(0x2u, readField(straddle, 2, 3));

    unsigned char wide[5] = {};
    writeField(0xDEADBEEFu, wide, 0, 32);
    EXPECT_EQ(0xDEADBEEFu, readField(wide, 0, 32));
    EXPECT_EQ(0, wide[4]);
}

TEST(BitFieldTest, UnusableWidthIsReported)
{
    FailedChecks asserts;
    unsigned char data[8] = {0xFF};
    EXPECT_EQ(0u, readField(data, 0, 0));
    writeField(0, data, 0, 33);
    EXPECT_EQ(0xFF, data[0]);
    EXPECT_EQ(2u, asserts.reports().size());
}

TEST(BitFieldTest, ByteFieldHelpers)
{
    unsigned char byte = 0x01;
    orIntoByte(byte, 0x0F, 4, 0x03);
    EXPECT_EQ(0x31, byte);
    orIntoByte(byte, 0xFF, 0, 0x80);
    EXPECT_EQ(0xB1, byte);

    struct Case {
        unsigned char byte;
        int shift;
        unsigned char mask;
        int expected;
    };
    const Case cases[] = {
        {0x30, 4, 0x07, 3},   // 011: positive
        {0x70, 4, 0x07, -1},  // 111: sign bit of the mask set
        {0x50, 4, 0x07, -3},  // 101
        {0xF0, 0, 0x0F, 0},   // no shift
        {0xFF, 8, 0xFF, -1},  // a shift of 8 counts as none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, signedFieldOfByte(c.byte, c.shift, c.mask)) << int(c.byte) << " " << c.shift;
    }
}

TEST(Utf8CharTest, LengthsOfLeadBytesAndCodes)
{
    const std::pair<unsigned char, int> leads[] = {{0x41, 1}, {0xC3, 2}, {0xE2, 3}, {0xF0, 4}, {0xF8, 5},
                                                   {0xFC, 6}, {0x80, 0}, {0xBF, 0}, {0xFE, 0}, {0xFF, 0}};
    for (const auto& lead : leads) {
        EXPECT_EQ(lead.second, utf8LengthFromLead(lead.first)) << int(lead.first);
    }
    EXPECT_EQ(1, utf8EncodedLength(0x7F));
    EXPECT_EQ(2, utf8EncodedLength(0x80));
    EXPECT_EQ(2, utf8EncodedLength(0x7FF));
    EXPECT_EQ(3, utf8EncodedLength(0x800));
    EXPECT_EQ(3, utf8EncodedLength(0xFFFF));
}

TEST(Utf8CharTest, EncodeAndDecodeRoundTrip)
{
    unsigned char out[3];
    EXPECT_EQ(2, utf8EncodeChar(0x00E9, out, 3));
    EXPECT_EQ(0xC3, out[0]);
    EXPECT_EQ(0xA9, out[1]);
    EXPECT_EQ(3, utf8EncodeChar(0x20AC, out, 3));
    EXPECT_EQ(0xE2, out[0]);
    EXPECT_EQ(0x82, out[1]);
    EXPECT_EQ(0xAC, out[2]);
    EXPECT_EQ(0x20AC, utf8DecodeChar(out, 3));

    for (char16_t code : {char16_t(0x41), char16_t(0xE9), char16_t(0x7FF), char16_t(0x800), char16_t(0xFFFF)}) {
        const std::int32_t n = utf8EncodeChar(code, out, 3);
        EXPECT_EQ(code, utf8DecodeChar(out, n));
    }
}

TEST(Utf8CharTest, ShortInputAndOtherLeadsGiveZero)
{
    unsigned char out[3];
    EXPECT_EQ(0, utf8EncodeChar(0x20AC, out, 2));
    const unsigned char euro[] = {0xE2, 0x82, 0xAC};
    EXPECT_EQ(0, utf8DecodeChar(euro, 2));
    const unsigned char four[] = {0xF0, 0x9F, 0x98, 0x80};
    EXPECT_EQ(0, utf8DecodeChar(four, 4));
    const unsigned char continuation[] = {0x82};
    EXPECT_EQ(0, utf8DecodeChar(continuation, 1));
}

TEST(ByteHashTest, SeedFirstAndLastTableValues)
{
    EXPECT_EQ(0x1234u, hashBytes("", 0, 0x1234u));
    EXPECT_EQ(0x1234u, hashBytes(nullptr, 5, 0x1234u));

    // With seed 0 the hash of one byte b is table[b] x 3; 0xAAAAAAAB is the
    // inverse of 3 modulo 2^32.
    auto tableValue = [](unsigned b) {
        const unsigned char byte = static_cast<unsigned char>(b);
        return hashBytes(&byte, 1, 0) * 0xAAAAAAABu;
    };
    EXPECT_EQ(0xf53e1837u, tableValue(0));
    EXPECT_EQ(0x63e2c982u, tableValue(7));
    EXPECT_EQ(0xa0b38f96u, tableValue(248));
    EXPECT_EQ(0x45ef170au, tableValue(255));
    std::set<std::uint32_t> values;
    for (unsigned b = 0; b < 256; ++b) {
        values.insert(tableValue(b));
    }
    EXPECT_EQ(256u, values.size());

    const unsigned char ab[] = {'a', 'b'};
    EXPECT_EQ(((7u ^ tableValue('a')) * 3u ^ tableValue('b')) * 3u, hashBytes(ab, 2, 7u));
}

} // namespace
