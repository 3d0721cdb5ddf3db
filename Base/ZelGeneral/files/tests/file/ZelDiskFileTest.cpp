/*
 * Drives ZelDiskFile through opening, line and byte access, copying, times, checksums and packing,
 * on temporary disks whose contents are compared directly. A file object is made closed; the tests
 * open it in a numbered mode, use it and close it, and refused calls are recognised by the failed
 * check they leave in the fixture. Modes 1 and 2 read and write text, 5 and 6 read and write
 * bytes, and 8 appends bytes. Several tests also touch process-wide state, namely the count of
 * open files and the block-copy switch, which must be back in place when they end.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file/FileTestSupport.h"
#include "Hw/file_shell.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelRamFile.h"

namespace {

class ZelDiskFileTest : public ::testing::Test {
protected:
    ZelFileInfo info(const char* name, DiskPath disk = DISK_SLOT1)
    {
        return ZelFileInfo(FILE_TYPE_DISK, disk, ZelString(name), FORMAT_STANDARD, false, &disks);
    }
    // Gives the info and the disk object the same shell, so that both resolve to the test's own
    // folders. Each call makes a new, closed file object, even for the same name.
    std::unique_ptr<ZelDiskFile> file(const char* name, DiskPath disk = DISK_SLOT1)
    {
        return std::make_unique<ZelDiskFile>(info(name, disk), std::make_shared<IDisk>(nullptr, &disks));
    }
    // Reads from the current position until readLine reports the end. Going through c_str cuts a
    // line at an embedded NUL.
    std::vector<std::string> lines(ZelDiskFile& f, bool keep)
    {
        std::vector<std::string> out;
        ZelString line;
        while (f.readLine(line, keep)) {
            out.emplace_back(line.c_str());
        }
        return out;
    }

    TestDisks disks;
    FailedChecks checks;
};

TEST_F(ZelDiskFileTest, RefusedModesAndProtectedDisks)
{
    auto f = file("A.TXT");
    // Modes 3, 7 and 9 are refused before anything is opened, and 3 fails a different check from
    // the other two.
    EXPECT_FALSE(f->open(3));
    EXPECT_TRUE(checks.has("ZelDiskFile", 189));
    EXPECT_FALSE(f->open(7));
    EXPECT_FALSE(f->open(9));
    EXPECT_TRUE(checks.has("ZelDiskFile", 192));
    EXPECT_FALSE(f->isOpen());
    // A.TXT does not exist yet: reading fails, while writing creates it. A second open without a
    // close in between is refused.
    EXPECT_FALSE(f->open(1));
    EXPECT_TRUE(f->open(2));
    EXPECT_FALSE(f->open(2));
    EXPECT_TRUE(checks.has("ZelDiskFile", 204));
    f->close();

    disks.write(1, "CONF.TXT", "x");
    auto app = file("CONF.TXT", DISK_APPLICATION);
    ASSERT_TRUE(FSH_isApplicationDiskWriteProtected());
    EXPECT_FALSE(app->open(2));
    EXPECT_TRUE(checks.has("ZelDiskFile", 130));
    EXPECT_FALSE(app->open(8));
    EXPECT_TRUE(checks.has("ZelDiskFile", 183));
    // The protected disk refuses the write before the file is emptied, so the old content
    // survives.
    EXPECT_EQ(disks.read(1, "CONF.TXT"), "x");
    EXPECT_TRUE(app->open(5));
    app->close();

    // Without a data disk even a valid mode cannot open a file there.
    disks.setDataDisk(false);
    auto data = file("D.TXT", DISK_DATA);
    EXPECT_FALSE(data->open(6));
    EXPECT_TRUE(checks.has("ZelDiskFile", 168));
}

TEST_F(ZelDiskFileTest, LinesDropTheCarriageReturn)
{
    disks.write(2, "L.TXT", "one\r\ntwo\n\r\nlast");
    auto f = file("L.TXT");
    ASSERT_TRUE(f->open(1));
    // Both \r\n and a bare \n end a line, an empty line counts, and the last line needs no line
    // end.
    EXPECT_EQ(lines(*f, false), (std::vector<std::string>{"one", "two", "", "last"}));
    f->close();
    ASSERT_TRUE(f->open(1));
    // With keep set each line ends in a plain \n: the \r is still dropped, and "last" gains a \n
    // that the file does not have.
    EXPECT_EQ(lines(*f, true), (std::vector<std::string>{"one\n", "two\n", "\n", "last\n"}));
    f->close();

    // Lines can be read only in text mode. A binary file and a closed one are refused by different
    // checks.
    ASSERT_TRUE(f->open(5));
    ZelString line;
    EXPECT_FALSE(f->readLine(line, false));
    EXPECT_TRUE(checks.has("ZelDiskFile", 362));
    f->close();
    EXPECT_FALSE(f->readLine(line, false));
    EXPECT_TRUE(checks.has("ZelDiskFile", 354));
}

TEST_F(ZelDiskFileTest, BytesAfterANulAreRead)
{
    // The length is given because the literal would otherwise end at the NUL.
    disks.write(2, "N.TXT", std::string("ab\0cd\r\nef\n", 10));
    auto f = file("N.TXT");
    ASSERT_TRUE(f->open(1));
    // The string shows "ab", yet the whole line is consumed, so the next read starts at "ef" and
    // not at "cd".
    EXPECT_EQ(lines(*f, false), (std::vector<std::string>{"ab", "ef"}));
    f->close();

    ASSERT_TRUE(f->open(1));
    char buffer[16] = {};
    ASSERT_TRUE(f->readLine(buffer, sizeof buffer, false));
    // The buffer form delivers all five bytes, including those behind the NUL.
    EXPECT_EQ(std::string(buffer, 5), std::string("ab\0cd", 5));
    ASSERT_TRUE(f->readLine(buffer, sizeof buffer, false));
    EXPECT_STREQ(buffer, "ef");
    EXPECT_FALSE(f->readLine(buffer, sizeof buffer, false));
    f->close();
}

TEST_F(ZelDiskFileTest, LongLinesComeWholeIntoAStringAndSplitIntoABuffer)
{
    // The first line has 5002 characters and must arrive in one piece; the unfinished last line
    // has 1000.
    const std::string first = "a" + std::string(5000, 'x') + "z";
    disks.write(2, "LONG.TXT", first + "\r\nshort\n" + std::string(1000, 'y'));
    auto f = file("LONG.TXT");
    ASSERT_TRUE(f->open(1));
    ZelString line;
    ASSERT_TRUE(f->readLine(line, false));
    EXPECT_EQ(std::string(line.c_str()), first);
    ASSERT_TRUE(f->readLine(line, true));
    EXPECT_STREQ(line.c_str(), "short\n");
    ASSERT_TRUE(f->readLine(line, false));
    EXPECT_EQ(std::string(line.c_str()), std::string(1000, 'y'));
    EXPECT_FALSE(f->readLine(line, false));
    f->close();

    disks.write(2, "BUF.TXT", "abcdefghijklmnopqrst\r\nnext\n");
    auto b = file("BUF.TXT");
    ASSERT_TRUE(b->open(1));
    char buffer[10];
    std::vector<std::string> chunks;
    while (b->readLine(buffer, sizeof buffer, false)) {
        chunks.emplace_back(buffer);
    }
    // A buffer of 10 takes nine characters and a NUL, so the 20 characters come as 9 + 9 + 2. The
    // end of the line is consumed with the last part.
    EXPECT_EQ(chunks, (std::vector<std::string>{"abcdefghi", "jklmnopqr", "st", "next"}));
    b->close();
    ASSERT_TRUE(b->open(1));
    ASSERT_TRUE(b->readLine(buffer, sizeof buffer, true));
    // When the line end is kept it needs a place too: eight characters, \n and NUL.
    EXPECT_EQ(std::string(buffer), "abcdefgh\n");
    b->close();

    // A carriage return or line feed right at a cut goes with the part.
    for (const char* text : {"abcd\r\nef\n", "abc\r\nef\n"}) {
        disks.write(2, "CUT.TXT", text);
        auto cut = file("CUT.TXT");
        ASSERT_TRUE(cut->open(1));
        // Room for four characters. "abcd" fills it exactly, and its \r\n must not come back as an
        // empty part; with "abc" the \r falls on the fourth place and is dropped.
        char part[5];
        chunks.clear();
        while (cut->readLine(part, sizeof part, false)) {
            chunks.emplace_back(part);
        }
        // The expected first part is the text up to the \r.
        const std::string first(text, std::string(text).find('\r'));
        EXPECT_EQ(chunks, (std::vector<std::string>{first, "ef"})) << text;
    }
}

TEST_F(ZelDiskFileTest, WritingTextAndBytes)
{
    auto f = file("W.TXT");
    ASSERT_TRUE(f->open(2));
    EXPECT_TRUE(f->writeLine(ZelString("A"), true));
    EXPECT_TRUE(f->writeLine("B", false));
    EXPECT_TRUE(f->writeLine(static_cast<const char*>(nullptr), false)) << "no text is an empty line";
    EXPECT_TRUE(f->writeLine(ZelString(), false));
    EXPECT_TRUE(f->writeChar('C'));
    // Raw writes are refused in text mode and report 0 bytes.
    EXPECT_EQ(f->write("x", 1, 1), 0);
    EXPECT_TRUE(checks.has("ZelDiskFile", 585));
    f->close();
    // Only the first call asked for a line end, and it was written as \r\n. The null and empty
    // texts added nothing.
    EXPECT_EQ(disks.read(2, "W.TXT"), "A\r\nBC");

    ASSERT_TRUE(f->open(8));
    // The return value counts bytes, 2 * 5, and not elements.
    EXPECT_EQ(f->write("0123456789", 2, 5), 10);
    EXPECT_FALSE(f->writeLine("no", true));
    EXPECT_TRUE(checks.has("ZelDiskFile", 434));
    EXPECT_FALSE(f->writeLine(ZelString("no"), true));
    EXPECT_TRUE(checks.has("ZelDiskFile", 469));
    // Starts at -1 to show that close stores its result here as well as returning it.
    int result = -1;
    EXPECT_EQ(f->close(result), 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(disks.read(2, "W.TXT"), "A\r\nBC0123456789");
    // Mode 8 kept the 5 bytes already there and added 10.
    EXPECT_EQ(f->getSize(), 15u);

    ASSERT_TRUE(f->open(5));
    char bytes[32] = {};
    // Asking for more than the file holds returns what there is.
    EXPECT_EQ(f->read(bytes, 1, 32), 15);
    f->close();
    EXPECT_TRUE(f->remove());
    EXPECT_FALSE(disks.exists(2, "W.TXT"));
    // The size of a missing file is 0, but a failed check sets it apart from an empty file.
    EXPECT_EQ(f->getSize(), 0u);
    EXPECT_TRUE(checks.has("ZelDiskFile", 545));
}

TEST_F(ZelDiskFileTest, TooManyOpenFilesAreReportedNotRefused)
{
    std::vector<std::unique_ptr<ZelDiskFile>> files;
    // The count belongs to the process, so the loop opens only as many files as are needed to
    // bring the total to 25.
    std::int32_t before = ZelFile::getOpenFileCount();
    for (int i = before; i < 25; ++i) {
        std::string name = "F" + std::to_string(i) + ".BIN";
        files.push_back(file(name.c_str()));
        ASSERT_TRUE(files.back()->open(6));
    }
    EXPECT_TRUE(checks.has("ZelFile", 175));
    EXPECT_EQ(ZelFile::getOpenFileCount(), 25);
    // The highest count never falls, so earlier tests may have left it above 25.
    EXPECT_GE(ZelFile::getHighestOpenFileCount(), 25);
    // Destroying the objects closes their files, which brings the count back.
    files.clear();
    EXPECT_EQ(ZelFile::getOpenFileCount(), before);
}

TEST_F(ZelDiskFileTest, ChecksumsTellAnUnreadableFileFromAnEmptyOne)
{
    disks.write(2, "E.BIN", "");
    disks.write(2, "N.BIN", "123456789");
    // Starts at 1 so that a result of 0 proves the value was set. Empty and missing files both
    // give 0, and only the return value tells them apart.
    std::uint32_t crc = 1;
    EXPECT_TRUE(file("E.BIN")->getCrc32(crc));
    EXPECT_EQ(crc, 0u);
    EXPECT_TRUE(file("N.BIN")->getCrc32(crc));
    // This is the well-known CRC-32 check value for the text "123456789".
    EXPECT_EQ(crc, 0xCBF43926u);
    crc = 1;
    EXPECT_FALSE(file("MISSING.BIN")->getCrc32(crc));
    EXPECT_EQ(crc, 0u);

    std::uint32_t size = 0;
    EXPECT_TRUE(file("N.BIN")->getChecksumAndSize(crc, size));
    EXPECT_EQ(size, 9u);
    EXPECT_FALSE(file("MISSING.BIN")->getChecksumAndSize(crc, size));
    EXPECT_EQ(size, 0u);

    ZelString all;
    EXPECT_TRUE(file("N.BIN")->readAll(all));
    EXPECT_EQ(all, "123456789");
}

// Records each reported number, so that a test can compare the whole sequence of calls.
class Progress : public zel::file::IFileCopyProgress {
public:
    void setProgress(double bytes) override { calls.push_back(bytes); }
    std::vector<double> calls;
};

TEST_F(ZelDiskFileTest, CopiesKeepTheLastWriteTimeAndReportProgress)
{
    disks.write(2, "SRC.BIN", std::string(2500, 'q'));
    auto source = file("SRC.BIN");
    ZelSystemTime stamp(2020, 2, 29, 8, 30);
    // The third time is the last write time; the two null ones are not given.
    ASSERT_TRUE(source->setFileTime(nullptr, nullptr, &stamp));

    auto target = file("SUB\\DST.BIN", DISK_SLOT2);
    // Writing this file makes the folder SUB, which the copy target needs.
    disks.write(3, "SUB/keep", "");
    Progress progress;
    ASSERT_FALSE(ZelFile::isBlockCopy());
    ASSERT_TRUE(target->copyFromWithProgress(*source, &progress, true));
    // Progress is a running total, reported after each 1000 bytes and for the rest: 1000, 2000,
    // 2500.
    EXPECT_EQ(progress.calls, (std::vector<double>{1000, 2000, 2500}));
    EXPECT_EQ(disks.read(3, "SUB/DST.BIN"), std::string(2500, 'q'));
    ZelSystemTime copied;
    ASSERT_TRUE(target->getFileTime(nullptr, nullptr, &copied));
    EXPECT_EQ(copied.year, 2020);
    EXPECT_EQ(copied.day, 29);
    EXPECT_EQ(copied.minute, 30);

    // The switch is static and affects all files. The result is kept in a variable so that the
    // switch is off again before it is judged.
    ZelFile::setBlockCopy(true);
    Progress blocks;
    bool copiedInBlocks = target->copyFromWithProgress(*source, &blocks, false);
    ZelFile::setBlockCopy(false);
    EXPECT_TRUE(copiedInBlocks);
    // Blocks are 512 bytes: four full ones reach 2048, the rest makes 2500, and the end is
    // reported once more.
    EXPECT_EQ(blocks.calls, (std::vector<double>{512, 1024, 1536, 2048, 2500, 2500}));

    auto protectedTarget = file("DST.BIN", DISK_APPLICATION);
    EXPECT_FALSE(protectedTarget->copyFrom(*source, false));
    // A copy that fails still closes the source.
    EXPECT_FALSE(source->isOpen());
    auto missing = file("NONE.BIN");
    EXPECT_FALSE(target->copyFrom(*missing, false));
}

TEST_F(ZelDiskFileTest, FiguresOpenAClosedFileForTheCallOnly)
{
    auto f = file("TIMED.BIN");
    ASSERT_TRUE(f->open(6));
    ASSERT_EQ(f->write("abc", 1, 3), 3);
    ZelSystemTime stamp(2021, 3, 14, 9, 26);
    // Setting the time must first push out the bytes held in memory; if they went out later, they
    // would change the time again.
    ASSERT_TRUE(f->setFileTime(nullptr, nullptr, &stamp));
    EXPECT_TRUE(f->isOpen()) << "an open file stays open";
    EXPECT_EQ(f->getSize(), 3u) << "the held bytes went out before the time";
    f->close();

    ZelSystemTime read;
    ASSERT_TRUE(f->getFileTime(nullptr, nullptr, &read));
    // The closed file was opened for the query and closed afterwards.
    EXPECT_FALSE(f->isOpen());
    EXPECT_EQ(read.year, 2021);
    EXPECT_EQ(read.minute, 26);
    EXPECT_TRUE(checks.empty());

    auto missing = file("SUB\\NONE.BIN");
    EXPECT_FALSE(missing->getFileTime(&read, nullptr, nullptr));
    auto locked = file("SUB\\LOCKED.BIN", DISK_APPLICATION);
    EXPECT_FALSE(locked->setFileTime(&stamp, nullptr, nullptr));
    // The check names carry only the file name, without the folder SUB.
    EXPECT_TRUE(checks.hasExactly("ZelDiskFile(NONE.BIN)", 653));
    EXPECT_TRUE(checks.hasExactly("ZelDiskFile(LOCKED.BIN)", 683));
}

// A disk whose only file takes no byte: the system's full device.
class FullDisk : public zel::hw::OsShell {
public:
    // Together with the name "full" this makes /dev/full, once the backslash is turned into a
    // slash. Disk 2 is slot 1.
    const char* OSH_getDiskPath(int disk) override { return disk == 2 ? "/dev\\" : ""; }
};

TEST_F(ZelDiskFileTest, LostWritesAreReported)
{
    FullDisk full;
    ZelFileInfo device(FILE_TYPE_DISK, DISK_SLOT1, ZelString("full"), FORMAT_STANDARD, false, &full);
    ZelDiskFile file(device, std::make_shared<IDisk>(nullptr, &full));
    ASSERT_TRUE(file.open(6));
    // The ten bytes are only held in memory here, so the write succeeds; the loss shows when close
    // pushes them out.
    EXPECT_EQ(file.write("0123456789", 1, 10), 10);
    int result = 0;
    EXPECT_EQ(file.close(result), -6);
    // The file counts as closed even though its last bytes were lost.
    EXPECT_FALSE(file.isOpen());

    disks.write(2, "SRC.BIN", std::string(5000, 's'));
    // this-> is needed because the local variable hides the fixture's method of the same name.
    auto source = this->file("SRC.BIN");
    EXPECT_FALSE(file.copyFrom(*source, false));
    // Both ways of copying must notice the loss, so the copy is repeated with blocks.
    ZelFile::setBlockCopy(true);
    bool copied = file.copyFrom(*source, false);
    ZelFile::setBlockCopy(false);
    EXPECT_FALSE(copied);
    EXPECT_FALSE(source->isOpen());
}

TEST_F(ZelDiskFileTest, CompressionRoundTrip)
{
    disks.write(2, "Z.TXT", std::string(5000, 'z'));
    auto f = file("Z.TXT");
    ASSERT_TRUE(f->supportsCompression());
    ASSERT_TRUE(f->compress());
    ASSERT_TRUE(disks.exists(2, "Z.TXT.gz"));
    // The original is emptied so that its content can come back only from the packed file.
    disks.write(2, "Z.TXT", "");
    ASSERT_TRUE(f->decompress());
    EXPECT_EQ(disks.read(2, "Z.TXT"), std::string(5000, 'z'));

    ZelRamFile ram(ZelString("R.TXT"));
    EXPECT_FALSE(ram.supportsCompression());
    EXPECT_FALSE(ram.compress());
}

// Unpacking makes the file as an open would: with the upper-case switch on
// a new file gets an upper-case name, an existing one keeps its own.
TEST_F(ZelDiskFileTest, AnUnpackedFileIsNamedAsAnOpenNamesIt)
{
    // The test relies on the switch being on; this fixture does not set it.
    ASSERT_TRUE(FSH_isUpperCaseNames());
    disks.write(2, "packed.txt", "packed");
    auto packed = file("packed.txt");
    ASSERT_TRUE(packed->compress());
    // With the original gone, unpacking has to create a new file and so picks the name itself.
    std::filesystem::remove(disks.native(2, "packed.txt"));
    ASSERT_TRUE(packed->decompress());
    EXPECT_TRUE(disks.exists(2, "PACKED.TXT"));
    EXPECT_FALSE(disks.exists(2, "packed.txt"));
    EXPECT_EQ(disks.read(2, "PACKED.TXT"), "packed");

    auto plain = file("plain.txt");
    ASSERT_TRUE(plain->open(ZelText::BinaryWrite));
    plain->close();
    EXPECT_TRUE(disks.exists(2, "PLAIN.TXT"));

    disks.write(2, "kept.txt", "old");
    auto kept = file("kept.txt");
    ASSERT_TRUE(kept->compress());
    // The emptied file still exists under its lower-case name, so unpacking fills it and makes no
    // second file in upper case.
    disks.write(2, "kept.txt", "");
    ASSERT_TRUE(kept->decompress());
    EXPECT_EQ(disks.read(2, "kept.txt"), "old");
    EXPECT_FALSE(disks.exists(2, "KEPT.TXT"));
}

TEST_F(ZelDiskFileTest, UnsafeNamesOpenNothing)
{
    auto escape = file("..\\..\\ESCAPED.TXT");
    // Mode 2 would create the file, so a name that climbs out of the disk or starts at the root
    // must be stopped before the open.
    EXPECT_FALSE(escape->open(2));
    auto rooted = file("\\tmp\\ROOTED.TXT");
    EXPECT_FALSE(rooted->open(2));
    EXPECT_FALSE(disks.exists(1, "ESCAPED.TXT"));
    EXPECT_TRUE(checks.has("ZelFileInfo", 240));
}

TEST_F(ZelDiskFileTest, SelectorChoosesTheKind)
{
    FileSelector selector;
    // A disk file is there even before the first select.
    EXPECT_NE(dynamic_cast<ZelDiskFile*>(&selector.getFile()), nullptr);
    ZelFileInfo utf8 = info("U.TXT");
    utf8.setFormat(FORMAT_UTF8);
    ZelFile& plain = selector.select(utf8);
    // UTF-8 text uses the plain disk file; only FORMAT_UNICODE leads to the UC kind.
    EXPECT_EQ(dynamic_cast<ZelDiskFileUC*>(&plain), nullptr);
    EXPECT_NE(dynamic_cast<ZelDiskFile*>(&plain), nullptr);
    EXPECT_EQ(plain.getFileInfo().getName(), "U.TXT");

    ZelFileInfo wide = info("W.TXT");
    wide.setFormat(FORMAT_UNICODE);
    EXPECT_NE(dynamic_cast<ZelDiskFileUC*>(&selector.select(wide)), nullptr);

    ZelFileInfo ram(FILE_TYPE_RAM, DISK_NONE, ZelString("log"), FORMAT_STANDARD, false);
    ZelFile& ramFile = selector.select(ram);
    EXPECT_NE(dynamic_cast<ZelRamFile*>(&ramFile), nullptr);
    // The RAM file changes the name it is given: "log" becomes upper case and gains a dot for its
    // missing extension.
    EXPECT_EQ(ramFile.getFileInfo().getName(), "LOG.");
}

} // namespace
