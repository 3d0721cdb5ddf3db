#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/EmergencyError.h"

TEST(EmergencyErrorTest, WritesAndReadsTheEightBytesOfAnEmergencyFrame)
{
    EmergencyError error(0x2310, 1, 0xA1B2C3D4u);
    unsigned char bytes[8];
    for (unsigned char& byte : bytes) {
        byte = 0xEE;
    }
    ASSERT_EQ(8, error.serialize(bytes, sizeof bytes, true));
    const unsigned char expected[8] = {0x10, 0x23, 0x00, 0x01, 0xD4, 0xC3, 0xB2, 0xA1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(expected[i], bytes[i]) << "byte " << i;
    }

    // The error register is ignored; any non-zero flag is active.
    unsigned char frame[8] = {0x01, 0x61, 0x7F, 0x02, 0x04, 0x03, 0x02, 0x01};
    EmergencyError read;
    ASSERT_EQ(8, read.serialize(frame, sizeof frame, false));
    EXPECT_EQ(0x6101, read.getErrorCode());
    EXPECT_TRUE(read.isActive());
    EXPECT_EQ(2, read.getActiveFlag());
    EXPECT_EQ(0x01020304u, read.getAdditionalData());
}

TEST(EmergencyErrorTest, LessThanEightBytesOfRoomIsRefusedBothWays)
{
    FailedChecks checks;
    unsigned char bytes[8] = {0x10, 0x23, 0, 1, 0, 0, 0, 0};
    EmergencyError error(0x1000, 1, 5);
    EXPECT_EQ(0, error.serialize(bytes, 7, false));
    EXPECT_EQ(0x1000, error.getErrorCode());
    EXPECT_EQ(5u, error.getAdditionalData());
    EXPECT_EQ(0, error.serialize(bytes, 7, true));
    EXPECT_EQ(0x10, bytes[0]);
    EXPECT_EQ(0, error.serialize(nullptr, 8, true));
    EXPECT_EQ(std::vector<std::string>(3, "EmergencyError@37"), checks.texts());
}

TEST(EmergencyErrorTest, ErrorsWithTheSameCodeAreEqual)
{
    EXPECT_EQ(EmergencyError(0x2310, 1, 7), EmergencyError(0x2310, 0, 9));
    EXPECT_NE(EmergencyError(0x2310, 1, 7), EmergencyError(0x2311, 1, 7));
}
