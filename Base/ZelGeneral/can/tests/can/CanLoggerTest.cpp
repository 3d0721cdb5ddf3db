/*
 * Tests the CAN logger from a logged frame to the written dump. Frames collect in a ring of two
 * records; a full ring goes as one block into a RAM queue and a non-volatile one, and a dump
 * writes the RAM queue's records followed by those still in the ring. Text is caught by a
 * line-keeping stream or read back from files on test disks, and a manual clock fixes dates and
 * file names. One test runs a second thread to show that logging waits for a dump.
 */
#include "ZelGeneral/can/CanLogger.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "HwTest/LineSink.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/can/CanLogQueue.h"
#include "ZelGeneral/can/ICanLogHeaderWriter.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneralTest/FrameBytes.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "file/FileTestSupport.h"
#include "log/LogTestSupport.h"

namespace {

using zel::can::CanLogger;
using zel::can::DDCanMailWithTime;

DDCanMailWithTime canLoggerRecord(std::uint32_t id, std::int32_t time, std::int32_t status,
                                  std::vector<std::uint8_t> bytes)
{
    return DDCanMailWithTime(frametest::frameOf<DDCanFrame>(id, bytes), time, status);
}

// A text stream that keeps its lines; a hook runs before each line.
class CanLoggerLines : public hwtest::LineSink {
public:
    using hwtest::LineSink::writeLine;

    bool open(int) override { return opens; }
    void close() override { closed = true; }
    int close(int& result) override
    {
        closed = true;
        result = 0;
        return 0;
    }
    bool writeLine(const char* text, bool newline) override
    {
        // The hook gets the number of lines kept so far, which is the index of the line about to
        // be written: 0 for the header.
        if (beforeLine) {
            beforeLine(lines.size());
        }
        return hwtest::LineSink::writeLine(text, newline);
    }

    bool opens = true;
    bool closed = false;
    std::function<void(std::size_t)> beforeLine;
};

// Puts the name, date and time it is given on one line, so that the tests can check what the
// logger passes to its header writer.
class CanLoggerHeader : public zel::can::ICanLogHeaderWriter {
public:
    bool writeHeader(ZelText& stream, const ZelString& logName, const ZelString& creationDate,
                     const ZelString& creationTime) override
    {
        std::string line = std::string("HEADER ") + logName.c_str() + " " + creationDate.c_str() + " " +
                           creationTime.c_str();
        return stream.writeLine(line.c_str(), true);
    }
};

class CanLoggerTest : public ::testing::Test {
protected:
    // The ring size passed to the loggers and the records in a queue block; the two have to agree,
    // since a full ring is stored as one block.
    static constexpr std::int32_t kRecords = 2;

    // Both queues have two blocks of two records, so each keeps up to four. They are built on the
    // same memory and the clock, which are declared before them and so exist first.
    CanLoggerTest()
        : clock(2026, 12, 17, 8, 35, 43), disk(nullptr, &disks),
          ramQueue(ram, kRecords * DDCanMailWithTime::kSerializedSize, 2, &clock),
          nvRamQueue(ram, kRecords * DDCanMailWithTime::kSerializedSize, 2, &clock),
          directory(FILE_TYPE_DISK, DISK_DATA, ZelString("canlog0"), FORMAT_STANDARD, false, &disks)
    {
    }

    // Formats the records of the non-volatile queue in block order, as standard identifiers, so
    // that they can be compared directly with lines of a dump.
    std::vector<std::string> nvRamBlock()
    {
        std::vector<unsigned char> block(kRecords * DDCanMailWithTime::kSerializedSize);
        std::vector<std::string> out;
        std::int32_t position = 0;
        while (nvRamQueue.next(block.data(), position)) {
            // A stored block is a full ring, so each place in it holds a record.
            for (std::int32_t i = 0; i < kRecords; ++i) {
                DDCanMailWithTime record;
                record.serialize(block.data() + i * DDCanMailWithTime::kSerializedSize,
                                 DDCanMailWithTime::kSerializedSize, false);
                out.emplace_back(CanLogger::formatRecord(record, false).c_str());
            }
        }
        return out;
    }

    TestDisks disks;
    ManualLocalClock clock;
    IDisk disk;
    zel::memory::Ram ram;
    zel::can::CanLogQueue ramQueue;
    zel::can::CanLogQueue nvRamQueue;
    CanLoggerHeader header;
    ZelFileInfo directory;
};

// A standard identifier is also shown split into its upper bits and lower seven: 0x1A1 is 417,
// which is 3 * 128 + 33. An extended one is shown in decimal and hexadecimal instead.
TEST(CanLoggerFormatTest, RecordLinesFollowTheIdentifierMode)
{
    struct Case {
        DDCanMailWithTime record;
        bool extended;
        const char* line;
    };
    DDCanMailWithTime corrupt = canLoggerRecord(0x181, 7, 0, {});
    // Set afterwards, one more than the eight data bytes a record has; the line then shows a text
    // in place of data.
    corrupt.length = 9;
    const Case cases[] = {
        {canLoggerRecord(0x1A1, 1500, 9, {0x11, 0x22}), false, "     1.500    9     417   3    33     2     11 22"},
        {canLoggerRecord(0x18FF1234, 12034, 0, {0xAB}), true, "    12.034   0   419369524    18ff1234  1     ab"},
        {corrupt, false, "     0.007    0     385   3     1     9    Corrupt log data!"},
    };
    for (Case c : cases) {
        EXPECT_EQ(std::string(CanLogger::formatRecord(c.record, c.extended).c_str()), c.line);
    }
}

TEST_F(CanLoggerTest, AFullRingGoesIntoBothQueuesAndTheDumpWritesQueueThenRing)
{
    CanLogger logger(0, false, kRecords, ramQueue, nvRamQueue, header, disk, directory, &clock);
    // With a ring of two, frames 1 and 2 form one block, 3 and 4 the next, and 5 stays in the
    // ring.
    for (std::int32_t i = 1; i <= 5; ++i) {
        logger.logFrame(canLoggerRecord(0x180 + static_cast<std::uint32_t>(i), i, 9, {}));
    }
    CanLoggerLines out;
    ASSERT_TRUE(logger.writeTo(out));
    EXPECT_TRUE(out.closed);
    const std::vector<std::string> expected = {
        "HEADER Central net CAN 2026-12-17 08:35:43",
        "    Time(s) STATUS CANID CFC MODULE LENGTH  DATA(hex)\n",
        "     0.001    9     385   3     1     0    ",
        "     0.002    9     386   3     2     0    ",
        "     0.003    9     387   3     3     0    ",
        "     0.004    9     388   3     4     0    ",
        "     0.005    9     389   3     5     0    ",
        "Last logging time: 2026-12-17 08:35:43",
    };
    EXPECT_EQ(out.lines, expected);
    EXPECT_EQ(nvRamBlock(), std::vector<std::string>(expected.begin() + 2, expected.begin() + 6));
}

TEST_F(CanLoggerTest, AClearedLogHasNoRecordsAndNoLastTime)
{
    CanLogger logger(1, true, kRecords, ramQueue, nvRamQueue, header, disk, directory, &clock);
    // Three frames leave a block in the queues and one record in the ring, so clear has to empty
    // both places.
    for (std::int32_t i = 1; i <= 3; ++i) {
        logger.logFrame(canLoggerRecord(0x181, i, 0, {}));
    }
    logger.clear();
    CanLoggerLines out;
    ASSERT_TRUE(logger.writeTo(out));
    // Net 1 with extended identifiers changes the log's name and the column titles. The last line
    // stays but carries no time.
    EXPECT_EQ(out.lines, (std::vector<std::string>{"HEADER Local net CAN 2026-12-17 08:35:43",
                                                   "    Time(s) STATUS  CANID(dec)  CANID(hex) LENGTH  DATA(hex)\n",
                                                   "Last logging time: "}));
    EXPECT_TRUE(nvRamBlock().empty());
}

TEST_F(CanLoggerTest, AStreamThatDoesNotOpenIsRefused)
{
    CanLogger logger(0, false, kRecords, ramQueue, nvRamQueue, header, disk, directory, &clock);
    CanLoggerLines out;
    out.opens = false;
    // Refused before the header is written, hence no lines at all.
    EXPECT_FALSE(logger.writeTo(out));
    EXPECT_TRUE(out.lines.empty());
}

// The state letter of a thread of this process, by its task number ('S'
// while it sleeps, as one that waits for a lock does; '?' unread).
char canLoggerThreadState(const std::string& task)
{
    std::ifstream stat("/proc/self/task/" + task + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The thread's name stands in parentheses before the state and may contain parentheses itself,
    // so the last one is looked for. The state letter follows after one space.
    const std::size_t end = text.rfind(')');
    return end != std::string::npos && end + 2 < text.size() ? text[end + 2] : '?';
}

TEST_F(CanLoggerTest, AFrameLoggedDuringADumpWaitsForTheDumpToEnd)
{
    CanLogger logger(0, false, kRecords, ramQueue, nvRamQueue, header, disk, directory, &clock);
    logger.logFrame(canLoggerRecord(0x181, 1, 9, {}));
    std::atomic<bool> logged{false};
    std::promise<std::string> netTask;
    std::string task;
    std::thread net;
    CanLoggerLines out;
    out.beforeLine = [&](std::size_t line) {
        if (line == 0) {
            net = std::thread([&] {
                // The link ends in the thread's task number. It is handed over before logFrame,
                // since afterwards this thread may be blocked.
                netTask.set_value(std::filesystem::read_symlink("/proc/thread-self").filename().string());
                logger.logFrame(canLoggerRecord(0x182, 2, 9, {}));
                logged.store(true);
            });
            // Waits until the number is known; the state can't be read without it.
            task = netTask.get_future().get();
        }
        // The net has got in once it sleeps on the logger's lock; should it
        // be slow to get there, it has had its chance once the time is over.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // Ends when the frame was logged, which fails the check below, when the thread sleeps, or
        // when two seconds are over.
        while (!logged.load() && canLoggerThreadState(task) != 'S' && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
        EXPECT_FALSE(logged.load()) << "a frame was logged in the middle of the dump, before line " << line;
    };
    ASSERT_TRUE(logger.writeTo(out));
    // Joined only after the dump: inside the hook it would wait for a thread that itself waits for
    // the dump to end.
    net.join();
    EXPECT_TRUE(logged.load());
    // Header, column titles, frame 1 and the last logging time. Frame 2 was logged too late to be
    // among them.
    EXPECT_EQ(out.lines.size(), 4u);
    EXPECT_EQ(out.lines[2], "     0.001    9     385   3     1     0    ");
}

// The file shell keeps names in upper case: the folder canlog0 is CANLOG0.
TEST_F(CanLoggerTest, ADumpIntoTenFilesDeletesTheFirstAndClearsTheQueue)
{
    // Ten files with names that sort before the new one. The dump adds one and deletes the lowest,
    // 2026-01-00, so the count stays at ten.
    for (int i = 0; i < 10; ++i) {
        disks.write(4, "CANLOG0/2026-01-0" + std::to_string(i) + "_000000_0.CAN", "old");
    }
    CanLogger logger(0, false, kRecords, ramQueue, nvRamQueue, header, disk, directory, &clock);
    // Two frames go into the queues and the third stays in the ring, so the dump has records from
    // both places.
    for (std::int32_t i = 1; i <= 3; ++i) {
        logger.logFrame(canLoggerRecord(0x1A1, 1500, 9, {0x11, 0x22}));
    }
    logger.dump();

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(disks.native(4, "CANLOG0"))) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names.size(), 10u);
    EXPECT_FALSE(disks.exists(4, "CANLOG0/2026-01-00_000000_0.CAN"));
    EXPECT_TRUE(disks.exists(4, "CANLOG0/2026-01-01_000000_0.CAN"));
    // The date and time in the name come from the manual clock, 2026-12-17 08:35:43.
    const std::string written = disks.read(4, "CANLOG0/2026-12-17_083543_0.CAN");
    EXPECT_NE(written.find("HEADER Central net CAN 2026-12-17 08:35:43"), std::string::npos);
    EXPECT_NE(written.find("     1.500    9     417   3    33     2     11 22"), std::string::npos);
    // The dump empties the RAM queue alone; the non-volatile queue keeps its block.
    EXPECT_TRUE(ramQueue.isEmpty());
    EXPECT_FALSE(nvRamQueue.isEmpty());
}

TEST_F(CanLoggerTest, ADumpOnTheProtectedApplicationDiskLiftsTheProtectionForItsFile)
{
    const ZelFileInfo onApplication(FILE_TYPE_DISK, DISK_APPLICATION, ZelString("canlog0"), FORMAT_STANDARD, false,
                                    &disks);
    // Written while the disk can still be written to; it also makes the folder exist before the
    // protection is set.
    disks.write(1, "CANLOG0/KEEP.TXT", "x");
    disk.setApplicationDiskWriteProtected(true);
    CanLogger logger(0, false, kRecords, ramQueue, nvRamQueue, header, disk, onApplication, &clock);
    logger.logFrame(canLoggerRecord(0x1A1, 1500, 9, {0x11}));
    logger.dump();

    EXPECT_NE(disks.read(1, "CANLOG0/2026-12-17_083543_0.CAN").find("HEADER Central net CAN"), std::string::npos);
    // The protection is lifted for the dump and must be back once it returns.
    EXPECT_TRUE(disk.isApplicationDiskWriteProtected());

    // Left unprotected, it stays so.
    disk.setApplicationDiskWriteProtected(false);
    logger.logFrame(canLoggerRecord(0x1A2, 1600, 9, {0x22}));
    logger.dump();
    EXPECT_FALSE(disk.isApplicationDiskWriteProtected());
    disk.setApplicationDiskWriteProtected(true);
}

// The folder exists after the dump, yet it stays empty: without records not even a file with just
// the header is made.
TEST_F(CanLoggerTest, AnEmptyLogWritesNoFile)
{
    CanLogger logger(0, false, kRecords, ramQueue, nvRamQueue, header, disk, directory, &clock);
    logger.dump();
    EXPECT_TRUE(disks.exists(4, "CANLOG0"));
    EXPECT_TRUE(std::filesystem::is_empty(disks.native(4, "CANLOG0")));
}

} // namespace
