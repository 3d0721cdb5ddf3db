#include "ZelBasicTest/ArchiveBytes.h"
#include "ZelBasicTest/ManualClocks.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Duration.h"
#include "ZelBasic/NotSupportedOperationException.h"
#include "ZelBasic/PerformanceCounter.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelBasic/ZelString.h"

#include <boost/archive/archive_exception.hpp>
#include <gtest/gtest.h>

#include <string>

namespace {

using zel::time::Duration;
using zel::time::TimeStamp;

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(TimeStampTest, DefaultAndZeroRate)
{
    const TimeStamp none;
    EXPECT_EQ(0u, none.getTicks());
    EXPECT_EQ(1u, none.getTicksPerSecond());
    EXPECT_EQ(0, none.getBase());

    const std::string text =
        failuretest::thrownText<zel::assert::AssertNotEqualFailure<std::uint32_t>>([] { TimeStamp(0, 0, 0); });
    EXPECT_TRUE(endsWith(text, "'ticksPerSecond' must not be equal to 0.")) << text;
}

TEST(TimeStampTest, DifferenceAccountsForTheBase)
{
    const TimeStamp t = TimeStamp(500, 1000, 101) - TimeStamp(1500, 1000, 100);
    EXPECT_EQ(0u, t.getTicks());
    EXPECT_EQ(1000u, t.getTicksPerSecond());
    EXPECT_EQ(101, t.getBase());

    const TimeStamp later = TimeStamp(250, 1000000, 7) - TimeStamp(999750, 1000000, 9);
    EXPECT_EQ(static_cast<std::uint64_t>(250 - 999750 - 2000000), later.getTicks());
}

TEST(TimeStampTest, DifferenceOfUnequalRatesThrows)
{
    const std::string text = failuretest::thrownText<zel::exception::NotSupportedOperationException>(
        [] { TimeStamp(1, 1000, 0) - TimeStamp(1, 1000000, 0); });
    EXPECT_NE(std::string::npos, text.find("t1 and t2 must have equal ticks per second.")) << text;
}

TEST(TimeStampTest, ArchiveRoundTripKeepsAllFields)
{
    const TimeStamp original(0x0102030405060708ull, 1000000000u, -5);
    const std::string written = archivetest::write([&](zel::serialization::IOutputArchive& ar) { ar << original; });
    ASSERT_GE(written.size(), 16u);
    const std::string fields = written.substr(written.size() - 16);
    EXPECT_EQ(std::string("\x08\x07\x06\x05\x04\x03\x02\x01", 8), fields.substr(0, 8));
    EXPECT_EQ(std::string("\x00\xCA\x9A\x3B", 4), fields.substr(8, 4));
    EXPECT_EQ(std::string("\xFB\xFF\xFF\xFF", 4), fields.substr(12, 4));

    TimeStamp loaded;
    archivetest::read(written, [&](zel::serialization::IInputArchive& ar) { ar >> loaded; });
    EXPECT_EQ(original.getTicks(), loaded.getTicks());
    EXPECT_EQ(original.getTicksPerSecond(), loaded.getTicksPerSecond());
    EXPECT_EQ(original.getBase(), loaded.getBase());
}

TEST(TimeStampTest, LoadingARateOfZeroIsAnArchiveError)
{
    std::string written =
        archivetest::write([](zel::serialization::IOutputArchive& ar) { ar << TimeStamp(1500, 1000, 7); });
    ASSERT_GE(written.size(), 16u);
    // The rate is the 32-bit field before the base, the last field.
    written.replace(written.size() - 8, 4, std::string(4, '\0'));

    TimeStamp loaded;
    const boost::archive::archive_exception refused = archivetest::archiveFailure(
        [&] { archivetest::read(written, [&](zel::serialization::IInputArchive& ar) { ar >> loaded; }); });
    EXPECT_EQ(boost::archive::archive_exception::input_stream_error, refused.code) << refused.what();
    // The refused time stamp keeps a rate that can be divided by.
    EXPECT_NE(0u, loaded.getTicksPerSecond());
}

TEST(DurationTest, ConversionAndText)
{
    struct Case {
        std::uint64_t ticks;
        std::uint32_t rate;
        std::uint64_t milliseconds;
        std::int32_t nanoseconds;
        const char* text;
    };
    const Case cases[] = {
        {3723500, 1000, 3723500, 0, "001:02:03,500000"},
        {1234567, 1000000000u, 1, 234567, "000:00:00,001234"},
        {360000000000ull, 1000000, 360000000, 0, "100:00:00,000000"},
        {59999999, 1000000, 59999, 999000, "000:00:59,999999"},
        // 2/3 s: a rate that is not a multiple of 1000.
        {2, 3, 666, 666666, "000:00:00,666666"},
        {0, 1, 0, 0, "000:00:00,000000"},
    };
    for (const Case& c : cases) {
        const Duration d(TimeStamp(c.ticks, c.rate, 0));
        EXPECT_EQ(c.milliseconds, d.getMilliseconds()) << c.text;
        EXPECT_EQ(c.nanoseconds, d.getNanoseconds()) << c.text;
        ZelString text;
        EXPECT_EQ(&text, &d.toString(text));
        EXPECT_STREQ(c.text, text.c_str());
    }
}

TEST(PerformanceCounterTest, InstalledSourceAndSteadyDefault)
{
    zel::time::PerformanceCounter& counter = zel::time::PerformanceCounter::instance();
    EXPECT_EQ(&counter, &zel::time::PerformanceCounter::instance());

    const TimeStamp first = counter.now();
    const TimeStamp second = counter.now();
    EXPECT_EQ(1000000000u, first.getTicksPerSecond());
    EXPECT_EQ(first.getBase(), second.getBase());
    EXPECT_LE(first.getTicks(), second.getTicks());

    ManualTimeStamps manual(1000);
    manual.set(42);
    counter.setSource(&manual);
    EXPECT_EQ(42u, counter.now().getTicks());
    counter.setSource(&counter);
    EXPECT_EQ(1000000000u, counter.now().getTicksPerSecond());
    counter.setSource(nullptr);
}

} // namespace
