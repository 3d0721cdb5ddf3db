#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/remotefile/LocalDiskFile.h"
#include "ZelGeneral/remotefile/SingletonLocalDiskFileIDFactory.h"
#include "file/FileTestSupport.h"

using zel::remotefile::LocalDiskFile;
using zel::remotefile::SingletonLocalDiskFileIDFactory;

namespace {

class LocalDiskFileTest : public ::testing::Test {
protected:
    ZelFileInfo info(const std::string& name, ZelFileType type = FILE_TYPE_DISK)
    {
        return ZelFileInfo(type, DISK_SLOT1, ZelString(name.c_str()), FORMAT_STANDARD, false, &disks);
    }
    std::uint32_t open(const std::string& name, std::uint32_t mode)
    {
        return files.open(info(name), &mode);
    }

    TestDisks disks;
    FailedChecks checks;
    LocalDiskFile files;
};

} // namespace

TEST_F(LocalDiskFileTest, IdsCountUpAlsoOverFailedOpens)
{
    const std::uint32_t missing = open("MISSING.TXT", 5);
    EXPECT_EQ(0u, missing);
    disks.write(2, "A.TXT", "alpha");
    const std::uint32_t first = open("A.TXT", 5);
    const std::uint32_t second = open("A.TXT", 1);
    EXPECT_NE(0u, first);
    EXPECT_GE(second, first + 1);
    EXPECT_EQ(2u, files.getOpenCount());
    EXPECT_EQ(0u, open("A.TXT", 3)) << "mode 3 becomes 7, which the disk file refuses";
}

TEST_F(LocalDiskFileTest, ReadWriteAndCloseById)
{
    const std::uint32_t out = open("B.BIN", 2);
    ASSERT_NE(0u, out);
    EXPECT_EQ(5, files.write(out, "a\nb\r\n", 5));
    files.close(out);
    EXPECT_EQ("a\nb\r\n", disks.read(2, "B.BIN")) << "text modes move the bytes unchanged";
    EXPECT_EQ(5u, files.getFileSize(info("B.BIN")));

    const std::uint32_t in = open("B.BIN", 5);
    char buffer[16] = {'-', '-'};
    EXPECT_EQ(0, files.write(in, "x", 1)) << "opened for reading";
    EXPECT_EQ(5, files.read(in, buffer, sizeof buffer));
    EXPECT_EQ(0, files.read(in, buffer, sizeof buffer));
    files.close(in);
    buffer[0] = '-';
    EXPECT_EQ(0, files.read(in, buffer, sizeof buffer));
    EXPECT_EQ('-', buffer[0]);
    files.close(in);
    EXPECT_EQ(0u, files.getOpenCount());
}

TEST_F(LocalDiskFileTest, EraseWorksByNameOnClosedFiles)
{
    disks.write(2, "C.TXT", "c");
    const std::uint32_t id = open("C.TXT", 5);
    ASSERT_NE(0u, id);
    EXPECT_FALSE(files.erase(info("C.TXT"))) << "a file held open is not deleted";
    EXPECT_EQ(1u, files.getOpenCount());
    files.close(id);
    EXPECT_TRUE(files.erase(info("C.TXT")));
    EXPECT_FALSE(disks.exists(2, "C.TXT"));
    EXPECT_FALSE(files.erase(info("C.TXT")));
}

TEST_F(LocalDiskFileTest, FileTimes)
{
    disks.write(2, "T.TXT", "t");
    ZelSystemTime written;
    written.setTime(1600000000);
    EXPECT_TRUE(files.setFileTime(info("T.TXT"), nullptr, nullptr, &written));
    ZelSystemTime back;
    EXPECT_TRUE(files.getFileTime(info("T.TXT"), nullptr, nullptr, &back));
    EXPECT_EQ(1600000000, back.toTime());
    EXPECT_FALSE(files.getFileTime(info("NONE.TXT"), nullptr, nullptr, &back));
}

TEST_F(LocalDiskFileTest, NamesLeavingTheirDiskAreRefused)
{
    disks.write(1, "X", "outside");
    disks.write(1, "B", "outside");
    const char* names[] = {"..\\X", "\\abs", "/abs", "C:x", "a\\..\\..\\B", "dir\\c:x"};
    for (const char* name : names) {
        for (ZelFileType type : {FILE_TYPE_DISK, FILE_TYPE_RAM}) {
            std::uint32_t mode = 6;
            EXPECT_EQ(0u, files.open(info(name, type), &mode)) << name;
            EXPECT_FALSE(files.erase(info(name, type))) << name;
            EXPECT_EQ(0u, files.getFileSize(info(name, type))) << name;
            ZelSystemTime time;
            time.setTime(1600000000);
            EXPECT_FALSE(files.setFileTime(info(name, type), &time, &time, &time)) << name;
            EXPECT_FALSE(files.getFileTime(info(name, type), &time, nullptr, nullptr)) << name;
        }
    }
    EXPECT_EQ("outside", disks.read(1, "X"));
    EXPECT_EQ("outside", disks.read(1, "B"));
    std::uint32_t mode = 6;
    EXPECT_EQ(0u, files.open(info("A.TXT", FILE_TYPE_UNKNOWN), &mode));
    EXPECT_EQ(0u, files.getOpenCount());
}

TEST_F(LocalDiskFileTest, RamDiskFiles)
{
    EXPECT_EQ(0u, files.open(info("R.TXT", FILE_TYPE_RAM), nullptr)) << "no mode, no file";
    std::uint32_t mode = 6;
    const std::uint32_t out = files.open(info("LOCALDISKFILE.TXT", FILE_TYPE_RAM), &mode);
    ASSERT_NE(0u, out);
    EXPECT_EQ(3, files.write(out, "ram", 3));
    files.close(out);
    EXPECT_EQ(3u, files.getFileSize(info("LOCALDISKFILE.TXT", FILE_TYPE_RAM)));
    EXPECT_TRUE(files.erase(info("LOCALDISKFILE.TXT", FILE_TYPE_RAM)));
}

TEST(SingletonLocalDiskFileIDFactory, WrapsToOneWithACheck)
{
    FailedChecks checks;
    SingletonLocalDiskFileIDFactory factory(0xFFFFFFFEu);
    EXPECT_EQ(0xFFFFFFFFu, factory.getNextId());
    EXPECT_EQ(0u, checks.count());
    EXPECT_EQ(1u, factory.getNextId());
    EXPECT_EQ(1u, checks.count());
    EXPECT_EQ(2u, factory.getNextId());
    EXPECT_EQ(SingletonLocalDiskFileIDFactory::instance(), SingletonLocalDiskFileIDFactory::instance());
}

TEST(SingletonLocalDiskFileIDFactory, ThreadsNeverShareAnId)
{
    SingletonLocalDiskFileIDFactory factory;
    std::vector<std::vector<std::uint32_t>> ids(4);
    std::vector<std::thread> threads;
    for (auto& list : ids) {
        threads.emplace_back([&factory, &list] {
            for (int i = 0; i < 5000; ++i) {
                list.push_back(factory.getNextId());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::set<std::uint32_t> all;
    for (const auto& list : ids) {
        all.insert(list.begin(), list.end());
    }
    EXPECT_EQ(20000u, all.size());
    EXPECT_EQ(1u, *all.begin());
    EXPECT_EQ(20000u, *all.rbegin());
}
