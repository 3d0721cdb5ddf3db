// Reading the time frame back, and its header.
#include "ZelGeneral/can/CanTimeFrame.h"

#include <gtest/gtest.h>

#include "ZelBasic/ZelDateTime.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanMail.h"

namespace {

// Day 2, 10 000 ms, with the top bits of the milliseconds set.
CanMail timeFrame(std::uint16_t net, std::uint16_t code, bool broadcast, std::uint16_t length)
{
    CanMail frame(CanMailHeader(net, code, broadcast, -1));
    // Read with the low byte first: 0x10, 0x27, 0, 0xF0 give 0xF0002710, whose low part 0x2710 is
    // 10 000, and 2, 0 give day 2. The 0xEE bytes lie behind the day and would spoil it if the day
    // were read wider than 16 bits.
    const std::uint8_t bytes[8] = {0x10, 0x27, 0, 0xF0, 2, 0, 0xEE, 0xEE};
    for (int i = 0; i < 8; ++i) {
        frame.data[i] = bytes[i];
    }
    // All eight bytes are filled whatever the length says, so a frame of length 5 is short by its
    // length alone.
    frame.length = length;
    return frame;
}

} // namespace

TEST(CanTimeFrameTest, OnlyBroadcastsOfFunctionCodeTwoOnNetZeroAreTimeFrames)
{
    struct Case {
        CanMail frame;
        bool taken;
    };
    // Each refused frame differs from the first accepted one in a single field: the net, the
    // broadcast flag or the function code.
    const Case cases[] = {
        {timeFrame(0, 2, true, 6), true},
        {timeFrame(0, 2, true, 8), true},
        {timeFrame(1, 2, true, 6), false},
        {timeFrame(0, 2, false, 6), false},
        {timeFrame(0, 3, true, 6), false},
    };
    for (const Case& c : cases) {
        ZelDateTime read(5, 5);
        EXPECT_EQ(c.taken, readDateTimeFrame(read, c.frame));
        EXPECT_EQ(c.taken ? 2 : 5, read.getDays());
        // The milliseconds are taken as they are, top bits included.
        EXPECT_EQ(c.taken ? static_cast<std::int32_t>(0xF0002710u) : 5, read.getMilliseconds());
    }
}

TEST(CanTimeFrameTest, AShortTimeFrameIsTakenButLeavesTheTimeAsItWas)
{
    FailedChecks checks;
    ZelDateTime read(5, 5);
    // Milliseconds and day need 4 + 2 = 6 bytes. With 5 the answer is still true, which therefore
    // means "this was a time frame" and not "the time was read"; the failed check tells the
    // difference.
    EXPECT_TRUE(readDateTimeFrame(read, timeFrame(0, 2, true, 5)));
    EXPECT_EQ(ZelDateTime(5, 5), read);
    EXPECT_EQ(1u, checks.count());
    // A length beyond the eight data bytes reads no further than them.
    EXPECT_TRUE(readDateTimeFrame(read, timeFrame(0, 2, true, 500)));
    EXPECT_EQ(2, read.getDays());
}

TEST(CanTimeFrameTest, TheFilterIsTheTimeFramesHeaderAndTimesGoBackInWholeSeconds)
{
    // Every field starts with a value other than the filter's, so one that is left unwritten shows
    // up.
    CanMailHeader header(1, 9, false, 30);
    initTimeFrameFilter(header);
    EXPECT_EQ(CanMailHeader(0, 2, true, -1), header);
    EXPECT_EQ(-1, header.module);

    ZelSystemTime time(2024, 2, 29, 13, 14, 15);
    ZelDateTime dateTime;
    dateTime.setDateTime(time);
    ZelSystemTime back;
    toSystemTime(dateTime, back);
    EXPECT_EQ(2024, back.year);
    EXPECT_EQ(29, back.day);
    EXPECT_EQ(15, back.second);
    EXPECT_EQ(0, back.milliseconds);
}
