/*
 * Checks the binary developer log store: entries go in as pool-block mails, land as 512-byte
 * records in numbered files per log on the data disk, and come out as text through a RAM file. The
 * tests cover the spread over files, cut texts, wrong log numbers, damaged records and a killed
 * program. Several of them build a second store over the same disks, which has to pick up what the
 * first one left.
 */
#include "Base/devlog/DeveloperLogBin.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "DevLogTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"
#include "logs/LogTestSupport.h"

using zel::devlog::DeveloperLogBin;
using zel::devlog::DeveloperLogFileWriter;

namespace {

// Storing takes two steps: the buffer is first taken out of the mail, then handed to storeEntry().
// A wrong log number goes the same way and is reported by the store.
void storeDevLogEntry(DeveloperLogBin& store, std::int32_t log, const std::string& text, std::uint32_t ticks)
{
    ZelMail mail = devlogtest::entryMail(log, text, ticks);
    store.storeEntry(store.takeEntryBuffer(mail));
}

std::string devLogText(DeveloperLogBin& store, long log)
{
    // The RAM file has a fixed name, so an earlier export is removed before the new one is
    // written.
    logtest::removeRamFiles({"DEVBIN.TXT"});
    ZelRamFile file(ZelString("DEVBIN.TXT"));
    EXPECT_TRUE(store.writeLogToFile(log, &file));
    return logtest::ramFileText("DEVBIN.TXT");
}

std::string devLogHeader(long log)
{
    return logtest::titleLine("App no. 1 Developer Log no. " + std::to_string(log)) + logtest::serialLine() +
           logtest::versionLine() + logtest::closingLine();
}

// files keeps a reference to disks, so disks must be declared before it. Both outlive the stores,
// which are local to the tests.
class DeveloperLogBinTest : public ::testing::Test {
protected:
    logtest::OnModule module{0, 0};
    TestDisks disks;
    devlogtest::TestDiskFiles files{disks};
    DeveloperLogFileWriter writer;
};

} // namespace

TEST_F(DeveloperLogBinTest, EachLogHasItsRingOnTheDataDisk)
{
    DeveloperLogBin store(ZelVector<long>(3, 1000L), &writer, &files, &disks);
    for (const char* folder : {"BINARY_STORAGE/DEV_LOGS/DEV_LOG0", "BINARY_STORAGE/DEV_LOGS/DEV_LOG1",
                               "BINARY_STORAGE/DEV_LOGS/DEV_LOG2"}) {
        EXPECT_TRUE(disks.exists(4, std::string(folder) + "/INDEX.BIN")) << folder;
    }
    for (int i = 1; i <= 102; ++i) {
        storeDevLogEntry(store, 1, "e" + std::to_string(i), static_cast<std::uint32_t>(i));
    }
    // A log of 1000 entries puts 101 records in a file, so entry 102 is the first one in 1.BIN.
    EXPECT_EQ(101u * 512u, disks.read(4, "BINARY_STORAGE/DEV_LOGS/DEV_LOG1/0.BIN").size());
    EXPECT_EQ(512u, disks.read(4, "BINARY_STORAGE/DEV_LOGS/DEV_LOG1/1.BIN").size());
    EXPECT_EQ(102, store.getEntryCount(1));
    EXPECT_EQ(0, store.getEntryCount(0));

    const std::string text = devLogText(store, 1);
    EXPECT_EQ(0u, text.find(devLogHeader(1)));
    EXPECT_NE(std::string::npos, text.find("\r\n0000000001 2026-03-07 05:09:11 e1\r\n0000000002 "));
    // The last entry must end exactly at the end of the text, so nothing may follow it.
    EXPECT_EQ(text.size() - std::string("0000000102 2026-03-07 05:09:11 e102\r\n").size(),
              text.rfind("0000000102 2026-03-07 05:09:11 e102\r\n"));
}

TEST_F(DeveloperLogBinTest, LongTextsAreCutToTheRecordAndBadNumbersReported)
{
    DeveloperLogBin store(ZelVector<long>(1, 100L), &writer, &files, &disks);
    storeDevLogEntry(store, 0, std::string(500, 'w'), 9);
    FailedChecks checks;
    storeDevLogEntry(store, 1, "no such log", 10);
    storeDevLogEntry(store, -1, "nor this", 11);
    // There is only log 0 here, so 1 is just past the end and -1 below the start.
    EXPECT_EQ(2u, checks.count());
    // Of the 500 characters 483 are kept, and the line still ends properly.
    EXPECT_EQ(devLogHeader(0) + "0000000009 2026-03-07 05:09:11 " + std::string(483, 'w') + "\r\n",
              devLogText(store, 0));
    store.clearLog(0);
    EXPECT_EQ(devLogHeader(0), devLogText(store, 0));
}

TEST_F(DeveloperLogBinTest, DamagedRecordsAreReadWithoutHarm)
{
    {
        DeveloperLogBin store(ZelVector<long>(1, 100L), &writer, &files, &disks);
        for (int i = 0; i < 5; ++i) {
            storeDevLogEntry(store, 0, "entry", static_cast<std::uint32_t>(i));
        }
    }
    std::string bytes = disks.read(4, "BINARY_STORAGE/DEV_LOGS/DEV_LOG0/0.BIN");
    ASSERT_EQ(5u * 512u, bytes.size());
    std::mt19937 random(152);
    // Starting at 512 spares the first record, which must still be read correctly. Setting the
    // lowest bit leaves no zero byte, so the damaged texts have no terminator to stop at. The
    // fixed seed gives the same damage in every run.
    for (std::size_t i = 512; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(random() | 1);
    }
    // Cutting 100 of 2560 bytes also leaves the last record incomplete, at 412 bytes.
    disks.write(4, "BINARY_STORAGE/DEV_LOGS/DEV_LOG0/0.BIN", bytes.substr(0, bytes.size() - 100));
    DeveloperLogBin store(ZelVector<long>(1, 100L), &writer, &files, &disks);
    const std::string text = devLogText(store, 0);
    EXPECT_EQ(devLogHeader(0).size(), text.find("0000000000 2026-03-07 05:09:11 entry\r\n"));
    // Allows each of the four damaged records at most 600 characters; reading on past a field
    // would exceed that.
    EXPECT_LE(text.size(), devLogHeader(0).size() + 4u * 600u) << "damaged records stay within their fields";
}

TEST_F(DeveloperLogBinTest, TheRingSurvivesAKilledProgram)
{
    ASSERT_TRUE(logtest::killedAfter([&] {
        DeveloperLogBin store(ZelVector<long>(2, 20L), &writer, &files, &disks);
        for (int i = 1; i <= 40; ++i) {
            storeDevLogEntry(store, 0, "before the kill " + std::to_string(i), static_cast<std::uint32_t>(i));
        }
        storeDevLogEntry(store, 1, "other log", 99);
    }));

    // 3 records a file in 11 files: after 40 entries the ring holds 10 to 40.
    DeveloperLogBin store(ZelVector<long>(2, 20L), &writer, &files, &disks);
    // Entry 40 is the first record of the 14th file written, as 13 files hold 39. The ring keeps
    // the last 11, files 4 to 14, and file 4 starts with entry 10. Entry 41 still fits beside
    // entry 40, so no older file is dropped and 10 stays the first.
    storeDevLogEntry(store, 0, "after the restart", 41);
    const std::string text = devLogText(store, 0);
    EXPECT_EQ(devLogHeader(0).size(), text.find("0000000010 2026-03-07 05:09:11 before the kill 10\r\n"));
    EXPECT_NE(std::string::npos, text.find("0000000040 2026-03-07 05:09:11 before the kill 40\r\n"
                                           "0000000041 2026-03-07 05:09:11 after the restart\r\n"));
    // Log 1 has its own ring, so the 40 entries of log 0 did not push out its single one.
    EXPECT_NE(std::string::npos, devLogText(store, 1).find("0000000099 2026-03-07 05:09:11 other log\r\n"));
}
