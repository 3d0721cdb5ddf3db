#include "ZelBasic/ZelDateTime.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZelBasic/ZelDateProvider.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ManualClocks.h"
#include "ZelBasicTest/StringText.h"

namespace {

std::string text(const ZelDateTime& value)
{
    ZelString out;
    return value.format(out).c_str();
}

} // namespace

TEST(ZelDateTime, CountsWholeSecondsFromTheReference)
{
    ZelDateTime value;
    EXPECT_EQ(text(value), "1984-01-01 00:00:00");
    value.setDateTime(ZelSystemTime(1984, 1, 2, 0, 0, 1, 500));
    EXPECT_EQ(value.getDays(), 1);
    EXPECT_EQ(value.getMilliseconds(), 1000);
    value.setDateTime(ZelSystemTime(1983, 12, 31, 23, 59, 59));
    EXPECT_EQ(value.getDays(), 0);
    EXPECT_EQ(value.getMilliseconds(), 0);
    value.setDateTime(ZelSystemTime(2020, 2, 13, 10, 15, 30));
    EXPECT_EQ(text(value), "2020-02-13 10:15:30");
    const ZelSystemTime back = value.toSystemTime();
    EXPECT_EQ(back.year, 2020);
    EXPECT_EQ(back.hour, 10);
    EXPECT_EQ(back.second, 30);
}

TEST(ZelDateTime, ParsesExactlySixDecimalFields)
{
    ZelDateTime parsed;
    ASSERT_TRUE(parsed.parse("2020-02-13T10:15:30"));
    ZelDateTime set;
    set.setDateTime(ZelSystemTime(2020, 2, 13, 10, 15, 30));
    EXPECT_EQ(parsed, set);
    for (const char* bad : {"2020-xx-13T10:15:30", "2020-02-13T10:15", "2020-02-13T10:15:30:01", "", "2020-02-+1T1:1:1",
                            "99999-01-01T00:00:00"}) {
        ZelDateTime value(5, 6000);
        EXPECT_FALSE(value.parse(bad)) << bad;
        EXPECT_EQ(value, ZelDateTime(5, 6000)) << bad;
    }
}

TEST(ZelDateTime, SixByteFormInBufferAndStream)
{
    ZelDateTime value(1, 1000);
    unsigned char bytes[6] = {};
    ASSERT_EQ(value.serialize(bytes, 6, true), 6);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 6), (std::vector<unsigned char>{0xE8, 0x03, 0, 0, 1, 0}));

    ZelDateTime wide(0x12345, static_cast<std::int32_t>(0xF1234567));
    ASSERT_EQ(wide.serialize(bytes, 6, true), 6);
    EXPECT_EQ(bytes[3], 0x01);
    EXPECT_EQ(bytes[4], 0x45);
    EXPECT_EQ(bytes[5], 0x23);
    const unsigned char incoming[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    ZelDateTime loaded;
    ASSERT_EQ(loaded.serialize(const_cast<unsigned char*>(incoming), 6, false), 6);
    EXPECT_EQ(loaded.getDays(), 65535);
    EXPECT_EQ(loaded.getMilliseconds(), -1);

    FailedChecks capture;
    EXPECT_EQ(value.serialize(bytes, 5, true), 0);
    ASSERT_EQ(capture.reports().size(), 1u);
    EXPECT_EQ(capture.reports()[0].line, 62);

    texttest::StringText stream;
    EXPECT_EQ(value.serialize(stream, true), 6);
    stream.input = stream.output;
    ZelDateTime read;
    EXPECT_EQ(read.serialize(stream, false), 6);
    EXPECT_EQ(read, value);
    EXPECT_EQ(read.serialize(stream, false), 0);
    texttest::StringText shortStream(std::string("\x01\x02\x03", 3));
    EXPECT_EQ(read.serialize(shortStream, false), 0);
    EXPECT_EQ(read, value);
}

TEST(ZelDateProvider, TodayFromTheClockAndDateTexts)
{
    ManualLocalClock clock;
    clock.time = ZelSystemTime(2020, 2, 13, 23, 59, 59);
    ZelDateProvider provider(&clock);
    EXPECT_EQ(provider.getDate(), 20200213);
    ZelString out;
    EXPECT_STREQ(provider.getDateString(out).c_str(), "2020-02-13");
    EXPECT_STREQ(ZelDateProvider::formatDate(2020 * 10000 + 2 * 100 + 13, out).c_str(), "2020-02-13");
    EXPECT_STREQ(ZelDateProvider::formatDate(-1, out).c_str(), "XXXX-XX-XX");
    EXPECT_STREQ(ZelDateProvider::formatDate(0, out).c_str(), "0000-00-00");
}
