#include "ZelBasic/BufferMemoryDevice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"


using zel::memory::BufferMemoryDevice;

TEST(BufferMemoryDevice, OwningDeviceStartsZeroedAndRoundTrips)
{
    BufferMemoryDevice device(4, 16);
    EXPECT_EQ(device.getSize(), 64);
    std::vector<std::uint8_t> out(16, 0xAA);
    device.read(3, 0, out.data(), 16);
    EXPECT_EQ(out, std::vector<std::uint8_t>(16, 0));

    const std::uint8_t data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    device.write(3, 8, data, 8);
    device.read(3, 8, out.data(), 8);
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + 8), std::vector<std::uint8_t>(data, data + 8));
    device.clear(3, 10, 2);
    device.read(3, 8, out.data(), 4);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 0);
}

TEST(BufferMemoryDevice, WorksOnCallersMemoryAtBlockOffsets)
{
    std::uint8_t memory[32] = {};
    BufferMemoryDevice device(2, 16, memory);
    const std::uint8_t value = 0x5A;
    device.write(1, 3, &value, 1);
    EXPECT_EQ(memory[19], 0x5A);
}

TEST(BufferMemoryDevice, BadBlockOrRangeIsReportedAndCopiesNothing)
{
    struct Case {
        std::int32_t block, offset, length, line, value;
    };
    // Lines: read 52/58, write 70/76, clear 89/95.
    const Case cases[] = {{4, 0, 8, 52, 4}, {-1, 0, 8, 52, -1}, {0, 10, 8, 58, 18}, {0, -1, 4, 58, 3}};
    for (const Case& c : cases) {
        BufferMemoryDevice device(4, 16);
        std::uint8_t buffer[16] = {0x11, 0x11};
        FailedChecks capture;
        device.read(c.block, c.offset, buffer, c.length);
        device.write(c.block, c.offset, buffer, c.length);
        device.clear(c.block, c.offset, c.length);
        ASSERT_EQ(capture.reports().size(), 3u);
        const std::string value = "(" + std::to_string(c.value) + ")";
        EXPECT_EQ(capture.reports()[0].file, "BufferMemoryDevice.cpp" + value);
        EXPECT_EQ(capture.reports()[0].line, c.line);
        EXPECT_EQ(capture.reports()[1].line, c.line + 18);
        EXPECT_EQ(capture.reports()[2].line, c.line + 37);
        EXPECT_EQ(buffer[0], 0x11);
    }
}

TEST(BufferMemoryDevice, ZeroLengthDoesNothingAndEndOfBlockIsValid)
{
    BufferMemoryDevice device(4, 16);
    FailedChecks capture;
    std::uint8_t buffer[8] = {9};
    device.read(3, 8, buffer, 8);
    device.clear(0, 0, 0);
    device.write(0, 16, buffer, 0);
    EXPECT_TRUE(capture.reports().empty());
    EXPECT_EQ(buffer[0], 0);
}
