// The frames and mails the tests build from a list of bytes.
#include "ZelGeneralTest/FrameBytes.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/DDCanNet.h"
#include "ZelGeneral/can/CanMail.h"

TEST(FrameBytesTest, TheLengthIsTheNumberOfBytesAndTheDataTakesWhatItHolds)
{
    const DDCanFrame frame = frametest::frameOf<DDCanFrame>(0x181, {1, 2, 3});
    EXPECT_EQ(0x181u, frame.id);
    EXPECT_EQ(3, frame.length);
    EXPECT_EQ((std::vector<std::uint8_t>{1, 2, 3, 0}), std::vector<std::uint8_t>(frame.data, frame.data + 4));

    // Ten bytes for eight places: the mail keeps its header and the first eight.
    const CanMailHeader header(1, 3, false, 5);
    const CanMail mail = frametest::withBytes(CanMail(header), {10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    EXPECT_EQ(10, mail.length);
    EXPECT_EQ((std::vector<std::uint8_t>{10, 11, 12, 13, 14, 15, 16, 17}),
              std::vector<std::uint8_t>(mail.data, mail.data + 8));
    EXPECT_TRUE(header == mail);
}
