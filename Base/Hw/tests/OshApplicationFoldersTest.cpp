/*
 * Checks which folders stand for the application's disks, when they are created, and how slots,
 * marker files and labels behave on them. The order matters: a test that wants a data disk writes
 * App/MOD_PERF.TXT first, because OSH_initDisks decides from it, and later calls use the paths
 * settled there. That state belongs to the process and not to a test, so the fixture resets it
 * around each one. Refused calls are recognised by the text and number of the failed check they
 * report.
 */
#include "Hw/OshApplicationFolders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "Hw/HwModuleInfo.h"
#include "Hw/HwModulePerformance.h"
#include "Hw/ModulePartTypeFile.h"
#include "HwTest/ModuleFiles.h"
#include "TempDirectory.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// The constructor body runs after the members are built and the destructor body before they go, so
// both resets happen while the temporary folder and the recorder exist.
class OshApplicationFoldersTest : public ::testing::Test {
protected:
    OshApplicationFoldersTest() { reset(); }
    ~OshApplicationFoldersTest() override { reset(); }

    // OSH_initDisks takes effect only once until a reset; without this a test would go on with the
    // folders of the one before it.
    static void reset()
    {
        OSH_resetDisksForTesting();
        HwModulePerformance::resetForTesting();
        HwModuleInfo::resetForTesting();
        ModulePartTypeFile::resetForTesting();
    }

    // Gives a path in the form the shell returns, with backslashes: "App\\" becomes the temporary
    // folder, a backslash and App with a closing backslash. Checks on the real folders use forward
    // slashes instead.
    std::string framework(const std::string& relative) const { return dir.path() + "\\" + relative; }

    TempDirectory dir;
    FailedChecks asserts;
};

TEST_F(OshApplicationFoldersTest, WithoutCreationEveryDiskIsTheCurrentDirectory)
{
    // Not initialised at all and initialised without creation must look the same to a caller.
    for (bool init : {false, true}) {
        reset();
        if (init) {
            OSH_initDisks("App", false);
        }
        EXPECT_STREQ(OSH_getApplicationDiskPath(), ".\\");
        EXPECT_STREQ(OSH_getSlot1Path(), ".\\");
        EXPECT_STREQ(OSH_getSlot2Path(), ".\\");
        EXPECT_FALSE(OSH_hasDataDisk());
    }
    // The last pass did initialise, so the name is kept although no folder was made for it.
    EXPECT_STREQ(OSH_getApplicationName(), "App");
    EXPECT_FALSE(dir.exists("App"));
}

TEST_F(OshApplicationFoldersTest, CreatesApplicationAndSlotFoldersOnlyOnce)
{
    OSH_initDisks("App", true);
    EXPECT_EQ(OSH_getApplicationDiskPath(), framework("App\\"));
    // Disk numbers start at 1: the application folder, slot 1, slot 2, and 4 for the data disk.
    EXPECT_EQ(std::string(OSH_getDiskPath(1)), framework("App\\"));
    EXPECT_EQ(std::string(OSH_getDiskPath(2)), framework("App\\Slot1\\"));
    EXPECT_EQ(std::string(OSH_getDiskPath(3)), framework("App\\Slot2\\"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/App/Slot1"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/App/Slot2"));
    EXPECT_FALSE(dir.exists("App/DataDisk"));
    EXPECT_EQ(std::string(OSH_makeApplicationPath("MOD_PERF.TXT")), framework("App\\MOD_PERF.TXT"));

    // A second initialisation is ignored without a report: name and folders stay those of the
    // first.
    OSH_initDisks("Other", true);
    EXPECT_STREQ(OSH_getApplicationName(), "App");
    EXPECT_FALSE(dir.exists("Other"));
    EXPECT_EQ(asserts.count(), 0u);
}

TEST_F(OshApplicationFoldersTest, NoDataDiskMeansEmptyPathAndAReport)
{
    OSH_initDisks("App", true);
    EXPECT_FALSE(OSH_hasDataDisk());
    EXPECT_STREQ(OSH_getDiskPath(4), "");
    EXPECT_TRUE(asserts.hasExactly("os_shell_nt_shared", 1317));
    EXPECT_STREQ(OSH_getDiskPath(0), "");
    EXPECT_STREQ(OSH_getDiskPath(5), "");
}

TEST_F(OshApplicationFoldersTest, SealedTwoDiskPartsGiveADataDisk)
{
    // The folder and its module file must be there before OSH_initDisks; written later they would
    // not be considered.
    std::filesystem::create_directory(dir.path() + "/App");
    dir.writeFile("App/MOD_PERF.TXT", "DiskParts: 2\nCheckSum: 0x18273680\n");
    OSH_initDisks("App", true);
    EXPECT_TRUE(OSH_hasDataDisk());
    EXPECT_EQ(std::string(OSH_getDataDiskPath()), framework("App\\DataDisk\\"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/App/DataDisk"));
}

TEST_F(OshApplicationFoldersTest, WronglySealedDiskPartsGiveNoDataDisk)
{
    std::filesystem::create_directory(dir.path() + "/App");
    // The sum is one higher than the one accepted in the test above, so the two disk parts do not
    // count.
    dir.writeFile("App/MOD_PERF.TXT", "DiskParts: 2\nCheckSum: 0x18273681\n");
    OSH_initDisks("App", true);
    EXPECT_FALSE(OSH_hasDataDisk());
    EXPECT_FALSE(dir.exists("App/DataDisk"));
}

TEST_F(OshApplicationFoldersTest, TooLongPathsAreRefused)
{
    // The name alone already has OSH_MAX_DISK_PATH characters, before any folder is put in front.
    // One report, the fallback to the current directory and an empty folder show that nothing was
    // created halfway.
    OSH_initDisks(std::string(OSH_MAX_DISK_PATH, 'n').c_str(), true);
    EXPECT_EQ(asserts.count(), 1u);
    EXPECT_STREQ(OSH_getApplicationDiskPath(), ".\\");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(OshApplicationFoldersTest, MarkerFileHoldsItsNameLineFeedAndCarriageReturn)
{
    std::filesystem::create_directory(dir.path() + "/App");
    dir.writeFile("App/MOD_PERF.TXT", sealedModuleFile("DiskParts: 2\n"));
    OSH_initDisks("App", true);
    OSH_writeDiskMarkerFile(2, "XYZ");
    // The file holds the marker's name without the .txt, then line feed before carriage return,
    // the reverse of the usual order.
    EXPECT_EQ(dir.readFile("App/Slot1/XYZ.txt"), "XYZ\n\r");
    // A marker name may lead into a subfolder, but that folder has to exist: this one is made
    // here, while NOFOLDER below is not and the write is refused.
    std::filesystem::create_directory(dir.path() + "/App/DataDisk/CRASHDUMP");
    OSH_writeDiskMarkerFile(4, "CRASHDUMP\\2026");
    EXPECT_EQ(dir.readFile("App/DataDisk/CRASHDUMP/2026.txt"), "CRASHDUMP\\2026\n\r");
    EXPECT_EQ(asserts.count(), 0u);

    // Three different refusals, told apart by their numbers: disk 1 takes no marker files, 5 is no
    // disk, and disk 3 is fine but the folder in the name is missing.
    OSH_writeDiskMarkerFile(1, "A");
    OSH_writeDiskMarkerFile(5, "B");
    OSH_writeDiskMarkerFile(3, "NOFOLDER\\C");
    EXPECT_TRUE(asserts.hasExactly("os_shell_nt_shared", 1630));
    EXPECT_TRUE(asserts.hasExactly("os_shell_nt_shared(5)", 1643));
    EXPECT_TRUE(asserts.hasExactly("os_shell_nt_shared", 1654));
    EXPECT_FALSE(dir.exists("App/A.txt"));
}

TEST_F(OshApplicationFoldersTest, MarkerFileOnAMissingDataDiskIsRefused)
{
    OSH_initDisks("App", true);
    // Without a module file there is no data disk, which is reported with a number of its own, not
    // as an unknown disk.
    OSH_writeDiskMarkerFile(4, "X");
    EXPECT_TRUE(asserts.hasExactly("os_shell_nt_shared", 1638));
}

// Slots count from 0 here, so only 0 and 1 exist. The disks are not initialised, so the answers
// come from the flags alone.
TEST_F(OshApplicationFoldersTest, SlotFlagsStartPresentAndRefuseOtherSlots)
{
    EXPECT_TRUE(OSH_isSlotMediumPresent(0));
    EXPECT_TRUE(OSH_isSlotMediumPresent(1));
    OSH_setSlotMediumPresent(1, false);
    EXPECT_TRUE(OSH_isSlotMediumPresent(0));
    EXPECT_FALSE(OSH_isSlotMediumPresent(1));
    EXPECT_FALSE(OSH_isSlotMediumPresent(2));
    EXPECT_TRUE(asserts.hasExactly("os_shell_nt_shared(2)", 1331));
    OSH_setSlotMediumPresent(-1, true);
    EXPECT_TRUE(asserts.hasExactly("os_shell_nt_shared(-1)", 1341));
}

TEST_F(OshApplicationFoldersTest, SlotHoldsAMediumWhileItsFolderExists)
{
    OSH_initDisks("App", true);
    EXPECT_TRUE(OSH_isSlotMediumPresent(1));
    // Slot index 1 is the folder Slot2. The answer follows the folder each time it is asked, so
    // removing and making it again acts like taking the medium out and putting it back.
    std::filesystem::remove(dir.path() + "/App/Slot2");
    EXPECT_FALSE(OSH_isSlotMediumPresent(1));
    EXPECT_TRUE(OSH_isSlotMediumPresent(0));
    std::filesystem::create_directory(dir.path() + "/App/Slot2");
    EXPECT_TRUE(OSH_isSlotMediumPresent(1));
}

TEST_F(OshApplicationFoldersTest, DiskLabelsAreKeptPerDiskNumber)
{
    // Starting with text shows that the getter empties the label when none was set, instead of
    // leaving the caller's value.
    ZelString label("stale");
    EXPECT_TRUE(OSH_getDiskLabel(2, label));
    EXPECT_STREQ(label.c_str(), "") << "no label before one is set";
    EXPECT_TRUE(OSH_setDiskLabel(2, "FIELD"));
    // Number 7 is accepted although the disks end at 4: labels are not limited to existing disks.
    EXPECT_TRUE(OSH_setDiskLabel(7, "ANY"));
    EXPECT_TRUE(OSH_getDiskLabel(2, label));
    EXPECT_STREQ(label.c_str(), "FIELD");
    EXPECT_TRUE(OSH_getDiskLabel(3, label));
    EXPECT_STREQ(label.c_str(), "");
    EXPECT_TRUE(OSH_setDiskLabel(2, ""));
    EXPECT_TRUE(OSH_getDiskLabel(2, label));
    EXPECT_STREQ(label.c_str(), "");
    EXPECT_EQ(asserts.count(), 0u);
}

TEST_F(OshApplicationFoldersTest, SerialNumbersAndPlaceholders)
{
    // Twenty digits and the closing zero.
    char serial[21];
    EXPECT_TRUE(OSH_getDriveSerial("ignored", serial));
    EXPECT_EQ(std::strlen(serial), 20u);
    EXPECT_EQ(std::string(serial).find_first_not_of("0123456789"), std::string::npos);
    // Both spellings lead to the same folder, so they must give the same serial; a path that does
    // not exist gives 0.
    EXPECT_EQ(OSH_getVolumeSerial(dir.path().c_str()), OSH_getVolumeSerial((dir.path() + "\\.").c_str()));
    EXPECT_EQ(OSH_getVolumeSerial((dir.path() + "/missing").c_str()), 0u);

    struct Info {
        int a;
        char b[4];
    } info = {7, "abc"};
    OSH_clearInfoRecord(info);
    EXPECT_EQ(info.a, 0);
    // The third character was 'c', so a zero here shows that clearing reaches past the first
    // member and the start of the text.
    EXPECT_EQ(info.b[2], 0);
    char text[] = "text";
    OSH_clearText(text);
    EXPECT_STREQ(text, "");
}

} // namespace
