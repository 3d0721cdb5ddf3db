#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/log/detail/ColumnTextFileWriter.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/Exceptions.h"
#include "ZelBasic/FileInaccessibleException.h"
#include "ZelGeneral/log/detail/LogDatapoint.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "file/FileTestSupport.h"
#include "log/LogTestSupport.h"

namespace {

using namespace zel::datapoint;
using zel::log::LogDatapointConfig;
using zel::log::LogVectorDatapointConfig;
using zel::log::detail::ColumnTextFileWriter;
using zel::log::detail::LogDatapoint;
using zel::log::detail::LogVectorDatapoint;

class ColumnTextFileWriterTest : public ::testing::Test {
protected:
    ColumnTextFileWriterTest()
        : clock(2024, 3, 5, 9, 7, 3),
          writer(&group, ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString("CYC.TXT"), FORMAT_STANDARD, false, &disks),
                 ", ", &clock)
    {
    }

    std::vector<std::string> written() { return logtest::crlfLines(disks.read(2, "CYC05090703.TXT")); }

    TestDisks disks;
    ManualLocalClock clock;
    logtest::ScriptedGroup group;
    ColumnTextFileWriter writer;
};

TEST_F(ColumnTextFileWriterTest, AGroupWithoutDatapointsGivesTheHeaderOnlyInATimeStampedFile)
{
    writer.writeHeader();
    writer.writeData();
    EXPECT_EQ(writer.getRunFile().getName(), ZelString("CYC05090703.TXT"));
    EXPECT_EQ(written(), (std::vector<std::string>{"Version = 1.0", "#Created = 2024-03-05 09:07:03",
                                                   "Time               , "}));
}

TEST_F(ColumnTextFileWriterTest, ColumnsAreAsWideAsTheKindOrTheNameAndValuesAlignRight)
{
    LogDatapoint<LongDatapoint> a(std::make_shared<const LogDatapointConfig>(ZelString("A")));
    LogVectorDatapoint<BoolVectorDatapoint> b(std::make_shared<const LogVectorDatapointConfig>(ZelString("B"), 3));
    const std::string longName(30, 'd');
    LogDatapoint<DoubleDatapoint> d(std::make_shared<const LogDatapointConfig>(ZelString(longName.c_str())));
    group.add(&a);
    group.add(&b);
    group.add(&d);
    ZelVector<bool> flags(3);
    flags[1] = true;
    group.record(logtest::microseconds(1000000000000000ull), std::int32_t(5), &a);
    group.record(logtest::microseconds(1000000000000000ull), flags, &b);
    group.record(logtest::microseconds(1000000000000000ull), 1.0, &d);
    // A second row cut short by the end of the data is not written.
    group.record(logtest::microseconds(2000000000000000ull), std::int32_t(6), &a);

    writer.writeHeader();
    writer.writeData();
    const std::vector<std::string> lines = written();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "Time               , A          , B(0), B(1), B(2), " + longName);
    EXPECT_EQ(lines[3], "      1000000000000,           5,    0,    1,    0, " + std::string(7, ' ') +
                            "1.0000000000000000e+000");
}

TEST_F(ColumnTextFileWriterTest, TextsLongerThanTheirColumnAreWrittenWhole)
{
    LogDatapoint<StringDatapoint> s(std::make_shared<const LogDatapointConfig>(ZelString("S")));
    LogDatapoint<FloatDatapoint> f(std::make_shared<const LogDatapointConfig>(ZelString("F")));
    group.add(&s);
    group.add(&f);
    group.record(logtest::microseconds(3000), ZelString("running"), &s);
    group.record(logtest::microseconds(3000), -1.5f, &f);

    writer.writeHeader();
    writer.writeData();
    const std::vector<std::string> lines = written();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "Time               , S, F             ");
    EXPECT_EQ(lines[3], "                  3, running, -1.500000e+000");
}

TEST_F(ColumnTextFileWriterTest, AFileThatCannotBeOpenedNamesTheTemplate)
{
    disks.setDataDisk(false);
    ColumnTextFileWriter noDisk(
        &group, ZelFileInfo(FILE_TYPE_DISK, DISK_DATA, ZelString("CYC.TXT"), FORMAT_STANDARD, false, &disks), ", ",
        &clock);
    const std::string text =
        failuretest::thrownText<zel::exception::FileInaccessibleException>([&] { noDisk.writeHeader(); });
    EXPECT_NE(text.find(" Could not open \"CYC.TXT\"."), std::string::npos) << text;
    EXPECT_THROW(noDisk.writeData(), zel::exception::FileInaccessibleException);
}

TEST_F(ColumnTextFileWriterTest, AnOverwrittenSnapshotEndsTheRunAndKeepsTheRowsWritten)
{
    LogDatapoint<LongDatapoint> a(std::make_shared<const LogDatapointConfig>(ZelString("A")));
    group.add(&a);
    group.record(logtest::microseconds(1000), std::int32_t(1), &a);
    group.record(logtest::microseconds(2000), std::int32_t(2), &a);
    group.overwriteAt = 1;

    writer.writeHeader();
    EXPECT_THROW(writer.writeData(), zel::exception::InvalidIteratorException);
    const std::vector<std::string> lines = written();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "                  1,           1");
}

TEST(ValueTextTest, ExponentsHaveThreeDigits)
{
    EXPECT_EQ(zel::log::detail::formatExponent(1.0, 6), ZelString("1.000000e+000"));
    EXPECT_EQ(zel::log::detail::formatExponent(-2.5e-12, 2), ZelString("-2.50e-012"));
    EXPECT_EQ(zel::log::detail::formatExponent(1e300, 1), ZelString("1.0e+300"));
}

} // namespace
