#include "Base/iomodules/IoT2Layout.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(IoT2LayoutTest, AnAnalogGroupsValuesSplitOverTheLowBytesAndTheLastTwo)
{
    iot2::AnalogIn in;
    in.group = 1;
    const std::int32_t values[iot2::kGroupChannels] = {0xABC, 0x3FF, 0x155, 0x2AA, 0x001, 0x200};
    for (int k = 0; k < iot2::kGroupChannels; ++k) {
        in.values[k] = values[k];
    }
    std::vector<std::uint8_t> data(iot2::kAnalogInLength, 0xFF);
    iot2::putAnalogIn(in, data.data());
    // Byte 6: value 0's bits 8-11 (A), values 1 and 2's bits 8-9 (3, 1);
    // byte 7: values 3..5's (2, 0, 2), the group (1).
    EXPECT_EQ((std::vector<std::uint8_t>{0xBC, 0xFF, 0x55, 0xAA, 0x01, 0x00, 0x7A, 0x62}), data);

    const iot2::AnalogIn read = iot2::analogInOf(data.data());
    EXPECT_EQ(1, read.group);
    for (int k = 0; k < iot2::kGroupChannels; ++k) {
        EXPECT_EQ(values[k], read.values[k]) << k;
    }
}

TEST(IoT2LayoutTest, TheGroupIsTheTopTwoBitsOfTheLastByteAlone)
{
    struct Case {
        std::uint8_t lastByte;
        std::int32_t group;
    };
    const Case cases[] = {{0x00, 0}, {0x3F, 0}, {0x40, 1}, {0x7F, 1}, {0x80, 2}, {0xC0, 3}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> data(iot2::kAnalogInLength, 0xFF);
        data[iot2::kAnalogInLength - 1] = c.lastByte;
        EXPECT_EQ(c.group, iot2::analogInGroup(data.data())) << static_cast<int>(c.lastByte);
        EXPECT_EQ(c.group, iot2::analogInOf(data.data()).group) << static_cast<int>(c.lastByte);
    }
}

} // namespace
