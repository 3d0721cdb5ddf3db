#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file/FileTestSupport.h"
#include "file/SlotFile.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/file/MultiFileHandler.h"
#include "ZelGeneral/file/MultiFileIndexHandler.h"
#include "ZelGeneral/file/ZelDiskFile.h"

namespace {

using zel::file::MultiFileHandler;

class MultiFileHandlerTest : public ::testing::Test {
protected:
    ZelFileInfo directory(const char* name = "LOG\\RING")
    {
        return filetest::slotFile(name, &disks);
    }
    static void fill(MultiFileHandler& ring, int first, int count)
    {
        for (int i = first; i < first + count; ++i) {
            std::string record = std::to_string(10000000 + i).substr(1);
            ASSERT_TRUE(ring.writeRecord(record.c_str()));
        }
    }
    static std::vector<int> readAll(MultiFileHandler& ring)
    {
        std::vector<int> out;
        char record[9] = {};
        while (ring.readRecord(record)) {
            out.push_back(std::atoi(record));
        }
        return out;
    }
    static std::vector<int> range(int first, int last)
    {
        std::vector<int> out;
        for (int i = first; i <= last; ++i) {
            out.push_back(i);
        }
        return out;
    }

    TestDisks disks;
    FailedChecks checks;
    ZelFileFactory factory;
};

TEST_F(MultiFileHandlerTest, RecordsFillTheRingFileByFile)
{
    MultiFileHandler ring(factory, directory(), 100, 10, 8, 5);
    EXPECT_EQ(ring.getRecordsPerFile(), 11);
    EXPECT_EQ(disks.read(2, "LOG/RING/INDEX.BIN").size(), 24u);
    EXPECT_TRUE(disks.exists(2, "LOG/RING"));
    fill(ring, 0, 12);
    EXPECT_EQ(disks.read(2, "LOG/RING/0.BIN").size(), 88u);
    EXPECT_EQ(disks.read(2, "LOG/RING/1.BIN").size(), 8u);
    EXPECT_EQ(ring.getRecordCount(), 12);

    fill(ring, 12, 11 * 11 - 12);
    EXPECT_EQ(ring.getIndexHandler().getCurrent(), 10);
    EXPECT_EQ(ring.getIndexHandler().getOldest(), 0);
    fill(ring, 121, 1);
    EXPECT_EQ(ring.getIndexHandler().getCurrent(), 0);
    EXPECT_EQ(ring.getIndexHandler().getOldest(), 1);
    EXPECT_EQ(ring.getRecordCount(), 111);
    EXPECT_EQ(readAll(ring), range(11, 121));
    EXPECT_EQ(readAll(ring), range(11, 121));
}

TEST_F(MultiFileHandlerTest, ReopeningContinuesUnlessTheRingChanged)
{
    {
        MultiFileHandler ring(factory, directory(), 20, 2, 8, 1);
        fill(ring, 0, 40);
    }
    {
        MultiFileHandler again(factory, directory(), 20, 2, 8, 1);
        EXPECT_EQ(again.getRecordCount(), 29);
        EXPECT_EQ(again.getRecordsInCurrentFile(), 7);
        fill(again, 40, 1);
        EXPECT_EQ(readAll(again), range(11, 40));
    }
    MultiFileHandler other(factory, directory(), 20, 2, 8, 2);
    EXPECT_EQ(other.getRecordCount(), 0);
    EXPECT_FALSE(disks.exists(2, "LOG/RING/2.BIN"));
    EXPECT_TRUE(readAll(other).empty());
}

TEST_F(MultiFileHandlerTest, ATornIndexIsMovedAsideAndRebuilt)
{
    {
        MultiFileHandler ring(factory, directory(), 20, 2, 8, 7);
        fill(ring, 0, 25);
    }
    // Files 0 and 1 are full, 2 holds three records and was written last.
    ZelSystemTime older(2020, 1, 1);
    for (const char* name : {"LOG\\RING\\0.BIN", "LOG\\RING\\1.BIN"}) {
        ZelFileInfo info(FILE_TYPE_DISK, DISK_SLOT1, ZelString(name), FORMAT_STANDARD, false, &disks);
        ZelDiskFile file(info, nullptr);
        ASSERT_TRUE(file.setFileTime(nullptr, nullptr, &older));
    }
    disks.write(2, "LOG/RING/INDEX.BIN", std::string(13, '\0'));

    MultiFileHandler reopened(factory, directory(), 20, 2, 8, 7);
    EXPECT_EQ(disks.read(2, "LOG/RING/INDEX.BAD").size(), 13u);
    EXPECT_EQ(disks.read(2, "LOG/RING/INDEX.BIN").size(), 24u);
    EXPECT_EQ(reopened.getIndexHandler().getCurrent(), 2);
    EXPECT_EQ(reopened.getIndexHandler().getOldest(), 0);
    EXPECT_EQ(reopened.getRecordCount(), 25);
    EXPECT_EQ(readAll(reopened), range(0, 24));

    disks.write(2, "LOG/RING/INDEX.BIN", std::string(24, '\0'));
    MultiFileHandler otherIdentifier(factory, directory(), 20, 2, 8, 7);
    EXPECT_EQ(otherIdentifier.getRecordCount(), 0);
}

TEST_F(MultiFileHandlerTest, ClearLinesAndExport)
{
    MultiFileHandler ring(factory, directory("RING"), 4, 1, 8, 3);
    ZelFileInfo target(FILE_TYPE_DISK, DISK_SLOT2, ZelString("EXPORT.BIN"), FORMAT_STANDARD, false, &disks);
    ZelDiskFile exported(target, nullptr);
    ASSERT_TRUE(ring.exportTo(exported));
    EXPECT_TRUE(disks.exists(3, "EXPORT.BIN"));
    EXPECT_EQ(disks.read(3, "EXPORT.BIN"), "");

    fill(ring, 0, 7);
    ASSERT_TRUE(ring.exportTo(exported));
    EXPECT_EQ(disks.read(3, "EXPORT.BIN").size(), 7u * 8u);
    ring.clear();
    EXPECT_EQ(ring.getRecordCount(), 0);
    EXPECT_TRUE(readAll(ring).empty());

    ZelStringUC line;
    EXPECT_FALSE(ring.writeLine(line));
    EXPECT_FALSE(ring.readLine(line));
    EXPECT_TRUE(checks.contains("ERROR: Is a binary file"));
}

TEST_F(MultiFileHandlerTest, WritingOntoTheFileBeingReadEndsTheReadPass)
{
    // Three files of three records, full with 0..8; a read pass stops after
    // some records and writing goes on until the ring reaches its file.
    struct Case {
        int read;
        int written;
        int first;
        int last;
    };
    const Case cases[] = {{1, 3, 3, 11}, {3, 3, 3, 11}, {4, 6, 6, 14}};
    int identifier = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        MultiFileHandler ring(factory, directory(), 4, 2, 8, identifier++);
        ASSERT_EQ(ring.getRecordsPerFile(), 3);
        fill(ring, 0, 9);
        char record[9] = {};
        for (int i = 0; i < c.read; ++i) {
            ASSERT_TRUE(ring.readRecord(record));
        }
        fill(ring, 9, c.written);
        EXPECT_EQ(ring.getRecordCount(), 9);
        EXPECT_EQ(readAll(ring), range(c.first, c.last));
    }
    EXPECT_EQ(checks.count(), 0u);
}

TEST_F(MultiFileHandlerTest, AFileThatCannotBeEmptiedIsReported)
{
    zel::file::MultiFileIndexHandler ring(factory, directory(), 2, 9, FORMAT_STANDARD);
    std::shared_ptr<ZelFile> next = ring.getFile(1);
    ZelFileInfo info(next->getFileInfo());
    ZelDiskFile holder(info, nullptr);
    ASSERT_TRUE(holder.open(ZelText::BinaryWrite));
    EXPECT_FALSE(ring.advance());
    holder.close();
    EXPECT_TRUE(ring.advance());
}

TEST_F(MultiFileHandlerTest, RecordsStayWholeAfterATornWrite)
{
    // The bytes of a record that reached the file only in part.
    struct Case {
        int before;
        int after;
    };
    const Case cases[] = {{2, 0}, {2, 2}, {0, 1}, {0, 0}};
    int identifier = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before * 10 + c.after);
        MultiFileHandler ring(factory, directory(), 20, 2, 8, identifier++);
        fill(ring, 0, c.before);
        {
            std::ofstream torn(disks.native(2, "LOG/RING/0.BIN"), std::ios::binary | std::ios::app);
            torn << "123";
        }
        fill(ring, c.before, c.after);
        EXPECT_EQ(readAll(ring), c.before + c.after > 0 ? range(0, c.before + c.after - 1) : std::vector<int>());
        if (c.after > 0) {
            EXPECT_EQ(disks.read(2, "LOG/RING/0.BIN").size(), 8u * static_cast<unsigned>(c.before + c.after));
        }
    }
}

} // namespace
