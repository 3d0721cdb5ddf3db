/*
 * Runs the NV-RAM on a file in a temporary directory and compares what its two devices report with
 * the bytes in that file. The disks must be initialised first, and the name given there becomes
 * part of the file name. Block sizes have to be set before the first DDNVRam is built, because
 * from then on they are refused until resetForTesting. These settings outlive an object, so the
 * fixture resets them before and after a test.
 */
#include "Hw/DDNVRam.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "Hw/OshApplicationFolders.h"
#include "TempDirectory.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

class DDNVRamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OSH_resetDisksForTesting();
        OSH_initDisks("Nv", false);
        DDNVRam::resetForTesting();
    }
    void TearDown() override
    {
        DDNVRam::resetForTesting();
        OSH_resetDisksForTesting();
    }

    TempDirectory dir;
    FailedChecks asserts;
};

TEST_F(DDNVRamTest, FirstStartCreatesOneMebibyteOfZerosWithDefaultBlocks)
{
    DDNVRam nv;
    ASSERT_NE(nv.getDevice(0), nullptr);
    ASSERT_NE(nv.getDevice(1), nullptr);
    EXPECT_EQ(nv.getDevice(2), nullptr);
    EXPECT_EQ(nv.getDevice(-1), nullptr);
    EXPECT_EQ(std::filesystem::file_size(dir.path() + "/NVSRAMNv.DAT"), DDNVRAM_FILE_SIZE);
    EXPECT_EQ(dir.readFile("NVSRAMNv.DAT"), std::string(DDNVRAM_FILE_SIZE, '\0'));
    // Six blocks of 131072 bytes make the 786432 bytes of device 0; with the 262144 of device 1
    // they fill the file of 1048576 exactly.
    EXPECT_EQ(nv.getDevice(0)->getBlockCount(), 6);
    EXPECT_EQ(nv.getDevice(0)->getBlockSize(), 131072u);
    EXPECT_EQ(nv.getDevice(1)->getBlockCount(), 1);
    EXPECT_EQ(nv.getDevice(1)->getSize(), 262144);
    EXPECT_EQ(asserts.count(), 0u);
}

TEST_F(DDNVRamTest, DevicesSitAtTheirOffsetsInTheFile)
{
    DDNVRam_setBlockSize(0, 32768);
    {
        DDNVRam nv;
        // 786432 / 32768 = 24 blocks.
        EXPECT_EQ(nv.getDevice(0)->getBlockCount(), 24);
        nv.getDevice(0)->write(1, 2, "AB", 2);
        nv.getDevice(1)->write(0, 5, "CD", 2);
    }
    const std::string content = dir.readFile("NVSRAMNv.DAT");
    ASSERT_EQ(content.size(), DDNVRAM_FILE_SIZE);
    // Block 1 starts at 32768 and the write at offset 2 in it. Device 1 begins right behind device
    // 0, at 786432.
    EXPECT_EQ(content.substr(32768 + 2, 2), "AB");
    EXPECT_EQ(content.substr(786432 + 5, 2), "CD");
}

// A file of another size is no NV-RAM file: it is kept as a copy beside it,
// said with its name and size, and the program starts blank; a copy kept
// before is not replaced. An empty file is said, with nothing to keep.
TEST_F(DDNVRamTest, AFileOfAnotherSizeIsKeptAsACopyAndTheNvRamStartsBlank)
{
    const struct {
        std::string content;
        const char* copy;
        const char* said;
    } cases[] = {
        {"xyz", "NVSRAMNv.DAT.damaged", "is 3 bytes long, not 1048576: it is kept as NVSRAMNv.DAT.damaged"},
        {std::string(DDNVRAM_FILE_SIZE + 1, 'a'), "NVSRAMNv.DAT.damaged2",
         "is 1048577 bytes long, not 1048576: it is kept as NVSRAMNv.DAT.damaged2"},
        {"", nullptr, "is empty:"},
    };
    // The order of the cases matters: the copy kept by the first one is still there in the second,
    // which therefore has to use the name ending in "damaged2".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        dir.writeFile("NVSRAMNv.DAT", c.content);
        DDNVRam::resetForTesting();
        ::testing::internal::CaptureStderr();
        {
            DDNVRam nv;
            EXPECT_NE(nv.getDevice(0), nullptr);
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("The NV-RAM file NVSRAMNv.DAT " + std::string(c.said) +
                            (c.copy != nullptr ? " and" : "") + " the program starts with a blank NV-RAM\n"),
                  std::string::npos)
            << said;
        if (c.copy != nullptr) {
            EXPECT_EQ(dir.readFile(c.copy), c.content);
        }
        EXPECT_EQ(dir.readFile("NVSRAMNv.DAT"), std::string(DDNVRAM_FILE_SIZE, '\0'));
    }
    // The first copy is read again at the end, to show that the later rounds did not replace it.
    EXPECT_EQ(dir.readFile("NVSRAMNv.DAT.damaged"), "xyz");
    EXPECT_EQ(asserts.count(), 0u);
}

// A file whose content its user finds damaged: the same, on the open file.
TEST_F(DDNVRamTest, StartingBlankKeepsTheContentAsACopy)
{
    const std::string content(DDNVRAM_FILE_SIZE, '\x5a');
    dir.writeFile("NVSRAMNv.DAT", content);
    DDNVRam nv;
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(nv.startBlank("holds nonsense"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "The NV-RAM file NVSRAMNv.DAT holds nonsense: it is kept as NVSRAMNv.DAT.damaged and the program "
              "starts with a blank NV-RAM\n");
    EXPECT_EQ(dir.readFile("NVSRAMNv.DAT.damaged"), content);
    // Filled with 'x' so that the zeros found afterwards must have come from the device.
    char read[4] = {'x', 'x', 'x', 'x'};
    nv.getDevice(0)->read(0, 0, read, 4);
    EXPECT_EQ(std::string(read, 4), std::string(4, '\0'));
    // The net effect is checked in the file while the NV-RAM still has it open.
    EXPECT_EQ(dir.readFile("NVSRAMNv.DAT"), std::string(DDNVRAM_FILE_SIZE, '\0'));
}

TEST_F(DDNVRamTest, ValuesWrittenSurviveAProcessThatIsKilled)
{
    // The writes happen in a child that kills itself with SIGKILL, so no destructor or exit
    // handler gets a chance to save anything.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DDNVRam* nv = new DDNVRam();
        nv->getDevice(0)->write(5, 100, "persist", 7);
        nv->getDevice(0)->writeDeferred(4, 8, "later", 5);
        nv->getDevice(1)->write(0, 262140, "end", 3);
        nv->getDevice(0)->clear(0, 0, 1);
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    DDNVRam nv;
    // One byte longer than the text and zeroed, so the 7 bytes read form a terminated string.
    char text[8] = {};
    nv.getDevice(0)->read(5, 100, text, 7);
    EXPECT_STREQ(text, "persist");
    char later[6] = {};
    nv.getDevice(0)->read(4, 8, later, 5);
    EXPECT_STREQ(later, "later") << "a deferred write is in the file at once";
    char end[4] = {};
    nv.getDevice(1)->read(0, 262140, end, 3);
    EXPECT_STREQ(end, "end");
}

TEST_F(DDNVRamTest, SecondHolderOfTheFileGetsNoDevices)
{
    DDNVRam first;
    // The first object is still alive and holds the file, so this one is left without devices and
    // a check fails.
    DDNVRam second;
    EXPECT_NE(first.getDevice(0), nullptr);
    EXPECT_EQ(second.getDevice(0), nullptr);
    EXPECT_EQ(second.getDevice(1), nullptr);
    EXPECT_TRUE(asserts.hasExactly("DDNVRam_NT", 81));
}

TEST_F(DDNVRamTest, BadBlockSizeConfigurationsAreRefused)
{
    // One byte more than the 786432 of device 0.
    DDNVRam_setBlockSize(0, 786433);
    EXPECT_TRUE(asserts.hasExactly("DDNVRam_NT(786433)", 53));
    DDNVRam_setBlockSize(0, 0);
    EXPECT_TRUE(asserts.hasExactly("DDNVRam_NT(0)", 53));
    // Device 1 takes no block size at all, even one that fits. The failed check names the device
    // here, and the size in the two cases above.
    DDNVRam_setBlockSize(1, 32768);
    EXPECT_TRUE(asserts.hasExactly("DDNVRam_NT(1)", 59));
    {
        DDNVRam nv;
        EXPECT_EQ(nv.getDevice(0)->getBlockCount(), 6);
    }
    // This size would be accepted before a start. It is refused because a DDNVRam has been built,
    // even though that object is gone.
    DDNVRam_setBlockSize(0, 32768);
    EXPECT_TRUE(asserts.hasExactly("DDNVRam_NT", 47));
    DDNVRam nv;
    EXPECT_EQ(nv.getDevice(0)->getBlockCount(), 6);
}

TEST_F(DDNVRamTest, UnevenBlockSizeRoundsTheBlockCountDown)
{
    DDNVRam_setBlockSize(0, 100000);
    DDNVRam nv;
    // 786432 / 100000 is 7.86, so there are 7 blocks, and the last 86432 bytes lie outside the
    // device.
    EXPECT_EQ(nv.getDevice(0)->getBlockCount(), 7);
    EXPECT_EQ(nv.getDevice(0)->getSize(), 700000);
}

TEST_F(DDNVRamTest, OutOfRangeAccessIsRefusedAndLeavesTheFileAlone)
{
    DDNVRam nv;
    // Offset 262143 is the last byte of device 1, so the second character would fall past the end.
    // The write is refused as a whole and the first character is not stored either.
    nv.getDevice(1)->write(0, 262143, "ab", 2);
    // Blocks run from 0 to 5. Block 6 would begin at 786432, which is already the start of device
    // 1.
    nv.getDevice(0)->write(6, 0, "ab", 2);
    EXPECT_EQ(asserts.count(), 2u);
    EXPECT_EQ(dir.readFile("NVSRAMNv.DAT"), std::string(DDNVRAM_FILE_SIZE, '\0'));
}

} // namespace
