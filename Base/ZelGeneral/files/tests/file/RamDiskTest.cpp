#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "file/FileTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/file/RamDisk.h"
#include "ZelGeneral/file/ZelRamFile.h"

namespace {

std::string readAll(RamDisk& disk, std::int32_t index)
{
    std::string out;
    for (int c = disk.readChar(index); c >= 0; c = disk.readChar(index)) {
        out.push_back(static_cast<char>(c));
    }
    return out;
}

TEST(RamDisk, ClustersHoldFiveHundredBytes)
{
    RamDisk disk;
    std::string data(1000, 'a');
    data[0] = 'b';
    data[999] = 'e';
    std::int32_t index = disk.open(ZelString("A.BIN"), 6);
    ASSERT_GE(index, 0);
    EXPECT_EQ(disk.write(index, data.data(), 1, 1000), 1000);
    EXPECT_TRUE(disk.close(index));
    double total = 0;
    double free = 0;
    EXPECT_TRUE(disk.getTotalSpace(total));
    EXPECT_DOUBLE_EQ(total, 1000.0 / 1048576.0);

    index = disk.open(ZelString("A.BIN"), 5);
    EXPECT_EQ(disk.getSize(index), 1000);
    EXPECT_EQ(readAll(disk, index), data);
    EXPECT_TRUE(disk.isEndReached(index));
    EXPECT_EQ(disk.readChar(index), -1);
    disk.close(index);

    index = disk.open(ZelString("A.BIN"), 8);
    EXPECT_EQ(disk.write(index, "0123456789", 1, 10), 10);
    disk.close(index);
    index = disk.open(ZelString("A.BIN"), 5);
    EXPECT_EQ(readAll(disk, index), data + "0123456789");
    disk.close(index);
    EXPECT_TRUE(disk.getTotalSpace(total));
    EXPECT_DOUBLE_EQ(total, 1500.0 / 1048576.0);

    EXPECT_TRUE(disk.remove(ZelString("A.BIN")));
    EXPECT_FALSE(disk.exists(ZelString("A.BIN")));
    EXPECT_TRUE(disk.getFreeSpace(free));
    EXPECT_TRUE(disk.getTotalSpace(total));
    EXPECT_DOUBLE_EQ(free, 1500.0 / 1048576.0);
    EXPECT_DOUBLE_EQ(total, 1500.0 / 1048576.0);

    index = disk.open(ZelString("B.BIN"), 6);
    disk.write(index, data.data(), 1, 600);
    disk.close(index);
    EXPECT_TRUE(disk.getFreeSpace(free));
    EXPECT_DOUBLE_EQ(free, 1.0 * 500 / 1048576.0);
}

TEST(RamDisk, MissingNamesModesAndAFullDisk)
{
    RamDisk disk;
    FailedChecks checks;
    EXPECT_EQ(disk.open(ZelString("NONE"), 1), -1);
    EXPECT_EQ(checks.count(), 0u);
    EXPECT_EQ(disk.open(ZelString("NONE"), 3), -1);
    EXPECT_TRUE(checks.contains("ERROR: Unsupported file mode"));
    EXPECT_EQ(disk.open(ZelString("NONE"), 0), -1);
    EXPECT_TRUE(checks.contains("ERROR: Undefined file mode"));
    EXPECT_FALSE(disk.close(-1));
    EXPECT_TRUE(checks.has("RamDisk", 101));

    for (int i = 0; i < RamDisk::kSlots; ++i) {
        std::int32_t index = disk.open(ZelString(("F" + std::to_string(i)).c_str()), 2);
        ASSERT_EQ(index, i);
        disk.close(index);
    }
    checks.clear();
    EXPECT_EQ(disk.open(ZelString("ONE.MORE"), 2), -1);
    EXPECT_EQ(checks.count(), 0u);
    EXPECT_EQ(disk.getFileCount(), 100);
    ZelList<ZelString> names;
    EXPECT_TRUE(disk.listNames(names, true));
    EXPECT_EQ(names.getHead()->value, "F0");
    EXPECT_EQ(names.getHead()->next->value, "F1");
    EXPECT_EQ(names.getHead()->next->next->value, "F10");
}

TEST(RamDisk, TextLinesAndTheirLimits)
{
    RamDisk disk;
    FailedChecks checks;
    std::int32_t index = disk.open(ZelString("T.TXT"), 2);
    EXPECT_TRUE(disk.writeString(index, "A\nB", true));
    disk.close(index);
    index = disk.open(ZelString("T.TXT"), 5);
    EXPECT_EQ(readAll(disk, index), "A\r\nB\r\n");
    disk.close(index);

    index = disk.open(ZelString("T.TXT"), 1);
    ZelString line;
    EXPECT_TRUE(disk.readLine(index, line, false));
    EXPECT_EQ(line, "A");
    EXPECT_TRUE(disk.readLine(index, line, true));
    EXPECT_EQ(line, "B\n");
    EXPECT_FALSE(disk.readLine(index, line, false));
    disk.close(index);

    index = disk.open(ZelString("L.TXT"), 2);
    disk.writeString(index, "12345", true);
    disk.close(index);
    index = disk.open(ZelString("L.TXT"), 1);
    char buffer[4];
    EXPECT_FALSE(disk.readLine(index, buffer, sizeof buffer, false));
    EXPECT_TRUE(checks.has("RamDiskFile", 276));
    disk.close(index);

    EXPECT_FALSE(disk.readLine(-1, line, false));
    EXPECT_TRUE(checks.has("RamDisk", 141));
    EXPECT_EQ(disk.readChar(-1), -1);
    EXPECT_TRUE(checks.has("RamDisk", 160));
    EXPECT_EQ(disk.getSize(50), 0);
    EXPECT_TRUE(checks.has("RamDisk", 270));
}

TEST(RamDisk, ListedDataCarryTheCurrentTime)
{
    RamDisk disk;
    std::int32_t index = disk.open(ZelString("D.BIN"), 6);
    disk.write(index, "abc", 1, 3);
    ZelSystemTime old(2001, 1, 1);
    EXPECT_TRUE(disk.setTimes(index, &old, &old, &old));
    disk.close(index);
    ZelList<ZelFileData> entries;
    ASSERT_TRUE(disk.listFileData(entries));
    ASSERT_EQ(entries.count(), 1);
    const ZelFileData& entry = entries.getHead()->value;
    EXPECT_TRUE(entry.isWritable());
    EXPECT_EQ(entry.getSize(), 3u);
    EXPECT_GT(entry.getTime().year, 2001);
    EXPECT_EQ(entry.getTime().milliseconds, 0);
}

TEST(RamDisk, ListingWhileWritingSeesWholeWrites)
{
    // Sizes listed while another thread writes 10-byte blocks are whole
    // multiples of the block and never shrink.
    RamDisk disk;
    std::int32_t index = disk.open(ZelString("W.BIN"), 6);
    ASSERT_GE(index, 0);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            disk.write(index, "0123456789", 1, 10);
        }
        done = true;
    });
    std::uint32_t last = 0;
    bool ordered = true;
    while (!done) {
        ZelList<ZelFileData> entries;
        if (disk.listFileData(entries)) {
            std::uint32_t size = entries.getHead()->value.getSize();
            ordered = ordered && size >= last && size % 10 == 0;
            last = size;
        }
        EXPECT_EQ(disk.getFileCount(), 1);
    }
    writer.join();
    EXPECT_TRUE(ordered);
    EXPECT_EQ(disk.getSize(index), 20000);
    EXPECT_TRUE(disk.close(index));
}

TEST(ZelRamFile, NamesModesAndTimes)
{
    FailedChecks checks;
    ZelRamFile file(ZelString("ramtest"));
    EXPECT_EQ(file.getFileInfo().getName(), "RAMTEST.");
    EXPECT_EQ(file.getFileInfo().getFileType(), FILE_TYPE_RAM);
    EXPECT_FALSE(file.open(3));
    EXPECT_TRUE(checks.has("ZelRamFile", 40));
    EXPECT_FALSE(file.open(1));

    ASSERT_TRUE(file.open(2));
    file.setName(ZelString("OTHER.TXT"));
    EXPECT_TRUE(checks.has("ZelRamFile", 209));
    EXPECT_TRUE(file.writeLine("first", true));
    EXPECT_TRUE(file.writeLine(ZelString("second"), false));
    EXPECT_EQ(file.write("x", 1, 1), 0);
    EXPECT_TRUE(checks.has("ZelRamFile", 257));
    file.close();
    EXPECT_EQ(file.getSize(), 13u);

    ASSERT_TRUE(file.open(1));
    ZelString line;
    EXPECT_TRUE(file.readLine(line, false));
    EXPECT_EQ(line, "first");
    EXPECT_TRUE(file.readLine(line, false));
    EXPECT_EQ(line, "second");
    EXPECT_FALSE(file.readLine(line, false));
    file.close();

    ZelSystemTime creation;
    EXPECT_TRUE(file.getFileTime(&creation, nullptr, nullptr));
    EXPECT_NE(creation.year, 0);
    std::uint32_t crc = 0;
    EXPECT_TRUE(file.getCrc32(crc));
    EXPECT_NE(crc, 0u);
    EXPECT_TRUE(file.remove());
    EXPECT_FALSE(file.isReadable());
    EXPECT_EQ(file.getSize(), 0u);
    EXPECT_TRUE(checks.has("ZelRamFile", 222));
    EXPECT_FALSE(file.getFileTime(&creation, nullptr, nullptr));
    EXPECT_TRUE(checks.has("ZelRamFile", 302));
    EXPECT_FALSE(file.setFileTime(&creation, nullptr, nullptr));
    EXPECT_TRUE(checks.has("ZelRamFile", 324));
    EXPECT_FALSE(file.isReadable()) << "a figure of a missing file leaves it missing";
}

} // namespace
