#include "Base/iomodules/FrameBits.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(FrameBitsTest, ValuesSideBySideCrossTheBytesAndKeepTheirLowBits)
{
    // Three 11-bit values from bit 4: 0x7FF, 0x001 and -1 (its low 11 bits).
    const std::int32_t values[] = {0x7FF, 0x001, -1};
    std::vector<std::uint8_t> data(6, 0);
    putBitFields(data.data(), 4, 11, values, 3);
    EXPECT_EQ(data, (std::vector<std::uint8_t>{0xF0, 0xFF, 0x00, 0xFC, 0x1F, 0x00}));

    std::int32_t read[3] = {};
    bitFields(data.data(), 4, 11, read, 3);
    EXPECT_EQ(read[0], 0x7FF);
    EXPECT_EQ(read[1], 0x001);
    EXPECT_EQ(read[2], 0x7FF);
}

TEST(FrameBitsTest, NoValuesLeaveTheData)
{
    const std::int32_t values[] = {3};
    std::uint8_t data[1] = {0x5A};
    putBitFields(data, 0, 2, values, 0);
    EXPECT_EQ(data[0], 0x5A);
}

TEST(FrameBitsTest, InputModesSitInTheirFieldsBesideTheOthers)
{
    // Byte 1 bits 4-5 and byte 2 bits 6-7; a mode keeps its low two bits.
    const InputTiming low{1, 1, 4};
    const InputTiming high{2, 2, 6};
    std::uint8_t data[3] = {0x07, 0x01, 0x00};
    putInputMode(data, low, 6);
    putInputMode(data, high, 3);
    EXPECT_EQ((std::vector<std::uint8_t>{0x07, 0x21, 0xC0}), std::vector<std::uint8_t>(data, data + 3));
    EXPECT_EQ(2, inputMode(data, low));
    EXPECT_EQ(3, inputMode(data, high));
    EXPECT_EQ(0, inputMode(data, InputTiming{1, 1, 6}));
}

TEST(FrameBitsTest, LittleEndianValuesOfOneToFourBytes)
{
    const std::uint8_t data[] = {0x78, 0x56, 0x34, 0xF2};
    EXPECT_EQ(0U, littleEndianValue(data, 0));
    EXPECT_EQ(0x78U, littleEndianValue(data, 1));
    EXPECT_EQ(0x345678U, littleEndianValue(data, 3));
    EXPECT_EQ(0xF2345678U, littleEndianValue(data, 4)) << "the top byte's high bit is no sign";
}

TEST(FrameBitsTest, TheFieldBitsOfAValueAreThoseOfTheMask)
{
    EXPECT_EQ(fieldBits(0x1234, 0xFF), 0x34U);
    EXPECT_EQ(fieldBits(-1, 0x7), 0x7U);
}

} // namespace
