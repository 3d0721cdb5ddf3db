#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file/FileTestSupport.h"
#include "file/SlotFile.h"
#include "ZelBasic/ZelFileData.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/RamDisk.h"

namespace {

std::vector<std::string> nameTexts(const ZelList<ZelString>& list)
{
    std::vector<std::string> out;
    for (const ZelString& s : list) {
        out.emplace_back(s.c_str());
    }
    return out;
}

class IDiskTest : public ::testing::Test {
protected:
    ZelFileInfo slot(const char* name)
    {
        return filetest::slotFile(name, &disks);
    }

    TestDisks disks;
    FailedChecks checks;
    IDisk disk{nullptr, &disks};
};

TEST_F(IDiskTest, CreatesDirectoriesWithTheirParents)
{
    EXPECT_TRUE(disk.createDirectory(slot("X\\Y\\Z"), true));
    EXPECT_TRUE(disks.exists(2, "X/Y/Z"));
    EXPECT_TRUE(disk.createDirectory(slot("X\\Y\\Z"), true));
    EXPECT_FALSE(disk.createDirectory(slot("A\\B"), false));

    ZelFileInfo ram(FILE_TYPE_RAM, DISK_NONE, ZelString("DIR"), FORMAT_STANDARD, false);
    EXPECT_FALSE(disk.createDirectory(ram, true));
    EXPECT_TRUE(checks.has("IDisk(DIR)", 603));
}

TEST_F(IDiskTest, AvailabilityAndPresence)
{
    EXPECT_FALSE(disk.isDiskAvailable(DISK_APPLICATION));
    disk.setApplicationDiskWriteProtected(false);
    EXPECT_TRUE(disk.isDiskAvailable(DISK_APPLICATION));
    disk.setApplicationDiskWriteProtected(true);
    EXPECT_TRUE(disk.isDiskAvailable(DISK_SLOT2));
    EXPECT_TRUE(disk.isDiskAvailable(DISK_DATA));
    disks.setDataDisk(false);
    EXPECT_FALSE(disk.isDiskAvailable(DISK_DATA));
    EXPECT_FALSE(disk.isDiskAvailable(DISK_NONE));
    EXPECT_FALSE(disk.isDiskAvailable(static_cast<DiskPath>(5)));

    disks.OSH_setSlotMediumPresent(0, false);
    double size = 1;
    EXPECT_FALSE(disk.isDiskPresent(slot("")));
    EXPECT_FALSE(disk.getTotalSpace(slot(""), size));
    EXPECT_EQ(size, 0.0);
    disks.OSH_setSlotMediumPresent(0, true);
    EXPECT_TRUE(disk.getTotalSpace(slot(""), size));
    EXPECT_GT(size, 0.0);

    std::int32_t allocated = -1;
    ASSERT_TRUE(disk.getAllocatedSize(slot(""), 1, allocated));
    std::int32_t block = allocated;
    ASSERT_TRUE(disk.getAllocatedSize(slot(""), 0, allocated));
    EXPECT_EQ(allocated, 0);
    ASSERT_TRUE(disk.getAllocatedSize(slot(""), block * 2, allocated));
    EXPECT_EQ(allocated, block * 2);

    EXPECT_EQ(disk.formatDrive('c', nullptr), -1);
    EXPECT_EQ(disk.formatDrive('1', nullptr), -1);
    EXPECT_EQ(disk.formatDrive('d', nullptr), 2);
}

TEST_F(IDiskTest, RecursiveListingsAndCounts)
{
    disks.write(2, "LOGS/A.TXT", "12");
    disks.write(2, "LOGS/OLD/B.TXT", "345");
    disks.write(2, "LOGS/OLD/C.BIN", "6");
    disks.write(2, "LOGS/.HIDDEN", "7");

    ZelList<ZelString> names;
    ASSERT_TRUE(disk.listFileNamesRecursive(slot("LOGS\\*.TXT"), names, false, false, false));
    EXPECT_EQ(nameTexts(names), (std::vector<std::string>{"LOGS\\A.TXT", "LOGS\\OLD\\B.TXT"}));
    EXPECT_FALSE(disk.listFileNamesRecursive(slot("LOGS\\"), names, false, false, false));

    ZelList<ZelFileData> data;
    ASSERT_TRUE(disk.listFileDataRecursive(slot("LOGS\\*.TXT"), data));
    std::vector<std::string> dataNames;
    for (const ZelFileData& entry : data) {
        dataNames.emplace_back(entry.getName().c_str());
    }
    EXPECT_EQ(dataNames, (std::vector<std::string>{"LOGS\\A.TXT", "LOGS\\OLD\\B.TXT"}));
    EXPECT_FALSE(disk.listFileDataRecursive(slot("LOGS\\"), data));

    ZelList<ZelFileInfo> infos;
    EXPECT_TRUE(disk.listFileInfosRecursive(slot("LOGS\\*.TXT"), infos, false, false, false));
    ASSERT_EQ(infos.count(), 2);
    EXPECT_EQ(infos.getTail()->value.getName(), "LOGS\\OLD\\B.TXT");
    EXPECT_EQ(infos.getTail()->value.getDisk(), DISK_SLOT1);

    ZelList<ZelFileInfo> directories;
    ASSERT_TRUE(disk.listDirectories(slot("LOGS"), directories));
    ASSERT_EQ(directories.count(), 2);
    EXPECT_FALSE(disk.listFileInfosRecursive(slot("LOGS\\"), infos, false, false, false));
    EXPECT_EQ(directories.getTail()->value.getName(), "LOGS\\OLD");

    std::int32_t count = 0;
    ASSERT_TRUE(disk.countFiles(count, slot("LOGS"), ZelString("*.*")));
    EXPECT_EQ(count, 3);

    std::int32_t total = 0;
    std::int32_t allocated = 0;
    ASSERT_TRUE(disk.getDirectorySize(slot("LOGS"), total, allocated, true));
    EXPECT_EQ(total, 6);
    EXPECT_GT(allocated, total);
    ASSERT_TRUE(disk.getDirectorySize(slot("LOGS"), total, allocated, false));
    EXPECT_EQ(total, 2);
}

TEST_F(IDiskTest, ReadOnlyTreesRemovalRenameAndCopies)
{
    disks.write(2, "TREE/A.TXT", "a");
    disks.write(2, "TREE/SUB/B.TXT", "bb");
    ASSERT_TRUE(disk.setReadOnlyTree(slot("TREE"), true, true));
    EXPECT_TRUE(disk.isReadOnly(slot("TREE\\SUB\\B.TXT")));
    EXPECT_TRUE(disk.isReadOnly(slot("TREE\\A.TXT")));

    ZelFileInfo copy(FILE_TYPE_DISK, DISK_SLOT2, ZelString("COPY\\OF\\TREE"), FORMAT_STANDARD, false, &disks);
    ASSERT_TRUE(disk.copyDirectory(slot("TREE"), copy));
    EXPECT_EQ(disks.read(3, "COPY/OF/TREE/SUB/B.TXT"), "bb");
    EXPECT_EQ(disks.read(3, "COPY/OF/TREE/A.TXT"), "a");

    EXPECT_TRUE(disk.rename(slot("TREE\\A.TXT"), slot("TREE\\C.TXT")));
    EXPECT_FALSE(disk.rename(slot("TREE\\C.TXT"), slot("TREE\\SUB\\B.TXT")));
    EXPECT_TRUE(disk.exists(slot("TREE\\C.TXT")));

    EXPECT_TRUE(disk.removeDirectory(slot("TREE"), true, true, true));
    EXPECT_TRUE(disks.exists(2, "TREE"));
    EXPECT_FALSE(disks.exists(2, "TREE/SUB"));
    EXPECT_TRUE(disk.removeDirectory(slot("TREE"), false, false, false));
    EXPECT_FALSE(disks.exists(2, "TREE"));

    ZelFileInfo app(FILE_TYPE_DISK, DISK_APPLICATION, ZelString("X"), FORMAT_STANDARD, false, &disks);
    EXPECT_FALSE(disk.remove(app));
    EXPECT_TRUE(checks.has("IDisk", 732));
}

TEST_F(IDiskTest, RamFilesGoToTheRamDisk)
{
    ZelFileInfo ram(FILE_TYPE_RAM, DISK_NONE, ZelString("IDISKRAM.BIN"), FORMAT_STANDARD, false);
    std::int32_t index = RamDisk::instance()->open(ram.getName(), 6);
    RamDisk::instance()->write(index, "abc", 1, 3);
    RamDisk::instance()->close(index);
    EXPECT_TRUE(disk.exists(ram));
    EXPECT_FALSE(disk.rename(ram, ram));
    EXPECT_EQ(checks.count(), 0u);
    double total = -1;
    EXPECT_TRUE(disk.getTotalSpace(ram, total));
    EXPECT_GT(total, 0.0);
    EXPECT_TRUE(disk.remove(ram));
    EXPECT_FALSE(disk.exists(ram));

    ZelFileInfo other(FILE_TYPE_UNKNOWN, DISK_NONE, ZelString("X"), FORMAT_STANDARD, false);
    EXPECT_FALSE(disk.isDirectory(other));
    EXPECT_TRUE(checks.has("IDisk", 810));
}

TEST_F(IDiskTest, DirectorySizesBeyondThirtyTwoBitsAreCapped)
{
    // Sparse files: the sizes cost no disk space.
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    constexpr std::uintmax_t kGiB = 1024u * 1024u * 1024u;
    struct Case {
        const char* folder;
        std::vector<std::uintmax_t> sizes;
        bool capped;
    };
    const std::vector<Case> cases = {
        {"SMALL", {10, 20}, false},
        {"ONEBIG", {3 * kGiB}, true},
        {"TWOHALVES", {kGiB + kGiB / 2, kGiB + kGiB / 2}, true},
        {"JUSTBELOW", {static_cast<std::uintmax_t>(kLargest) - 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        std::uint64_t expected = 0;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            std::string name = std::string(c.folder) + "/F" + std::to_string(i) + ".BIN";
            disks.write(2, name, "");
            std::filesystem::resize_file(disks.native(2, name), c.sizes[i]);
            expected += c.sizes[i];
        }
        std::int32_t total = -1;
        std::int32_t allocated = -1;
        ASSERT_TRUE(disk.getDirectorySize(slot(c.folder), total, allocated, true));
        if (c.capped) {
            EXPECT_EQ(total, kLargest);
            EXPECT_EQ(allocated, kLargest);
        } else {
            EXPECT_EQ(static_cast<std::uint64_t>(total), expected);
            EXPECT_GE(allocated, total);
        }
    }
}

TEST_F(IDiskTest, NativeNamesWithABackslashAreNeverMisread)
{
    // "A\B" is one native file next to a real folder A holding B.
    disks.write(2, "TREE/A\\B", "native");
    disks.write(2, "TREE/A/B", "real");
    disks.write(2, "TREE/SUB/C.TXT", "c");

    ZelList<ZelFileInfo> directories;
    ASSERT_TRUE(disk.listDirectories(slot("TREE"), directories));
    EXPECT_EQ(directories.count(), 3);
    ASSERT_TRUE(disk.setReadOnlyTree(slot("TREE"), true, true));
    EXPECT_TRUE(disk.isReadOnly(slot("TREE\\SUB\\C.TXT")));
    ASSERT_TRUE(disk.setReadOnlyTree(slot("TREE"), false, true));

    ZelFileInfo copy(FILE_TYPE_DISK, DISK_SLOT2, ZelString("COPY"), FORMAT_STANDARD, false, &disks);
    EXPECT_FALSE(disk.copyDirectory(slot("TREE"), copy));
    EXPECT_EQ(disks.read(3, "COPY/A/B"), "real");
    EXPECT_TRUE(checks.has("IDisk", 1020));

    // Emptying keeps the folder and touches neither file by the wrong name.
    EXPECT_TRUE(disk.removeDirectory(slot("TREE"), true, false, true));
    EXPECT_EQ(disks.read(2, "TREE/A\\B"), "native");
    EXPECT_FALSE(disks.exists(2, "TREE/A"));

    disks.write(2, "TREE/A/B", "real");
    EXPECT_TRUE(disk.removeDirectory(slot("TREE"), true, true, false));
    EXPECT_FALSE(disks.exists(2, "TREE"));
}

} // namespace
