/*
 * Checks what CanNetLog makes of the frames handed to log(): records in a binary file while the
 * file switch is on, and calls to a logger if one is set. Frames count between start() and stop()
 * and, once an identifier is added, if they are listed. Every log here reads a clock that the test
 * moves by hand, so the expected times are exact.
 */
#include "ZelGeneral/can/CanNetLog.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "ZelGeneral/can/DDCanMailWithTime.h"
#include "ZelGeneral/can/ICanLogger.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneralTest/FrameBytes.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using zel::can::CanNetLog;
using zel::can::DDCanMailWithTime;

// Keeps a copy of each frame that gets through to the logger; the other functions merely satisfy
// the interface.
class CanNetLogRecords : public zel::can::ICanLogger {
public:
    void clear() override { records.clear(); }
    bool writeTo(ZelText&) override { return false; }
    void logFrame(const DDCanMailWithTime& frame) override { records.push_back(frame); }
    void dump() override {}

    std::vector<DDCanMailWithTime> records;
};

class CanNetLogTest : public ::testing::Test {
protected:
    // Starting far from zero tells times since start() from absolute ticks: the records must say
    // 1500 or 20, not 101500 or 100020.
    CanNetLogTest() { ManualTickCount::set(100000); }
    // The switch is static and outlives the log, so it is turned off before the next test.
    ~CanNetLogTest() override { CanNetLog::setFileSwitch(false); }
};

TEST_F(CanNetLogTest, ThePrefixNamesModuleNetNumberAndNetWithoutSeparators)
{
    // Characters such as '/' and ';' become underscores, which turns "BOOM/0;a" into "BOOM_0_a".
    EXPECT_EQ(CanNetLog::makeFilePrefix("App", 1, "BOOM/0;a"), ZelString("App_1_BOOM_0_a"));
}

TEST_F(CanNetLogTest, TheBinaryFileHoldsTheTimeUnitsTheModeAndEachRecord)
{
    CanNetLog::setFileSwitch(true);
    {
        CanNetLog log(false, ZelString("App_0_MAIN_0"), &ManualTickCount::ticks);
        log.start();
        ManualTickCount::pass(1500);
        log.log(frametest::frameOf<DDCanFrame>(0x1A1, {0x11, 0x22}), CanNetLog::kReceivedStatus);
        log.stop();
        // Comes after stop() and must leave no trace in the file.
        log.log(frametest::frameOf<DDCanFrame>(0x1A2, {}), CanNetLog::kSentStatus);
    }
    ZelRamFile file(ZelString("App_0_MAIN_0.BIN"));
    ASSERT_TRUE(file.open(ZelText::BinaryRead));
    std::vector<unsigned char> bytes(64);
    // The buffer is larger than the 27 bytes expected and is cut to what was read, so a surplus
    // record would fail the comparison.
    bytes.resize(static_cast<std::size_t>(file.read(bytes.data(), 1, static_cast<std::int32_t>(bytes.size()))));
    file.close();
    // A head of 5 bytes (ticks per second and mode), then 22 per record: time, identifier, length,
    // status and all eight data bytes, little-endian. 1500 is 0x05DC.
    const std::vector<unsigned char> expected = {0xE8, 0x03, 0x00, 0x00, 0x00,                           // 1000, 11-bit
                                                 0xDC, 0x05, 0x00, 0x00, 0xA1, 0x01, 0x00, 0x00,       // 1500 ms, 0x1A1
                                                 0x02, 0x00, 0x09, 0x00, 0x00, 0x00,                   // length, status
                                                 0x11, 0x22, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(bytes, expected);
}

TEST_F(CanNetLogTest, AnExtendedNetMarksItsFile)
{
    CanNetLog::setFileSwitch(true);
    CanNetLog log(true, ZelString("Sim_2_ENGINE"), &ManualTickCount::ticks);
    log.start();
    log.stop();
    ZelRamFile file(ZelString("Sim_2_ENGINE.BIN"));
    ASSERT_TRUE(file.open(ZelText::BinaryRead));
    unsigned char head[6] = {};
    // Asks for one byte more than the head has; getting 5 shows that a log without frames holds no
    // record.
    EXPECT_EQ(file.read(head, 1, 6), 5);
    file.close();
    EXPECT_EQ(head[4], 1);
}

TEST_F(CanNetLogTest, WithAnIdentifierListOnlyListedFramesReachTheLogger)
{
    // Declared before the log that is given its address, so it is destroyed after it.
    CanNetLogRecords logger;
    CanNetLog log(false, ZelString("App_0_MAIN_0"), &ManualTickCount::ticks);
    log.setLogger(&logger);
    log.log(frametest::frameOf<DDCanFrame>(0x181, {}), CanNetLog::kSentStatus);
    EXPECT_TRUE(logger.records.empty());

    log.start();
    log.addIdentifier(0x181);
    ManualTickCount::pass(20);
    log.log(frametest::frameOf<DDCanFrame>(0x182, {}), CanNetLog::kSentStatus);
    log.log(frametest::frameOf<DDCanFrame>(0x181, {0x01}), CanNetLog::kSentStatus);
    ASSERT_EQ(logger.records.size(), 1u);
    EXPECT_EQ(logger.records[0].id, 0x181u);
    EXPECT_EQ(logger.records[0].getTime(), 20);
    EXPECT_EQ(logger.records[0].getStatus(), CanNetLog::kSentStatus);

    // Lifts the restriction to the list: 0x182, refused above, now gets through.
    log.setLogAll();
    log.log(frametest::frameOf<DDCanFrame>(0x182, {}), CanNetLog::kReceivedStatus);
    EXPECT_EQ(logger.records.size(), 2u);
}

} // namespace
