/*
 * Runs the file shell on real files in a temporary folder, and checks its results both through its
 * own calls and through native access that goes past it. Names are given in framework form with
 * backslashes, and the tests follow them through translation, letter case, wildcards, attributes,
 * sharing and removal. Handles belong to single tests, but the write error, the upper-case switch,
 * the disk names and the write protection are shared by the program, so the tests that change them
 * bring them back to a settled state.
 */
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileShellFolder.h"
#include "Hw/FileShell.h"
#include "Hw/OsShell.h"
#include "Hw/file_shell.h"
#include "HwTest/LineSink.h"
#include "TimeFields.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// Copies the list into standard strings, so that a whole listing, order included, is compared in
// one expectation.
std::vector<std::string> texts(const ZelList<ZelString>& list)
{
    std::vector<std::string> out;
    for (const ZelString& s : list) {
        out.emplace_back(s.c_str());
    }
    return out;
}

std::vector<std::string> names(const ZelList<ZelFileData>& list)
{
    std::vector<std::string> out;
    for (const ZelFileData& d : list) {
        out.emplace_back(d.getName().c_str());
    }
    return out;
}

class FileShellTest : public ::testing::Test {
protected:
    // root() ends in a backslash, so the name is simply added to it. A backslash inside the name
    // leads to a subfolder.
    std::string path(const std::string& name) const { return folder.root() + name; }

    FileShellFolder folder;
    FailedChecks checks;
};

TEST_F(FileShellTest, OpenModesReadCreateTruncateAndAppend)
{
    // Mode 1 opens an existing file to read and does not create a missing one, whereas mode 3
    // below creates it.
    EXPECT_EQ(FSH_open(path("MISSING.TXT").c_str(), 1), nullptr);

    FSH_Handle created = FSH_open(path("NEW.BIN").c_str(), 3);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(FSH_write(created, "abc", 3), 3);
    EXPECT_TRUE(FSH_close(created));

    FSH_Handle append = FSH_open(path("NEW.BIN").c_str(), 8);
    ASSERT_NE(append, nullptr);
    EXPECT_EQ(FSH_write(append, "de", 2), 2);
    // The size counts the whole file and not just what this handle wrote: 3 bytes from before and
    // 2 appended make 5.
    EXPECT_EQ(FSH_getFileSize(append), 5u);
    EXPECT_TRUE(FSH_close(append));
    EXPECT_EQ(folder.read("NEW.BIN"), "abcde");

    FSH_Handle reader = FSH_open(path("NEW.BIN").c_str(), 5);
    ASSERT_NE(reader, nullptr);
    char buffer[8] = {};
    // Eight bytes are asked for and the file has five, so the read comes back short and is no
    // failure.
    EXPECT_EQ(FSH_read(reader, buffer, 8), 5);
    EXPECT_EQ(FSH_write(reader, "x", 1), 0);
    EXPECT_TRUE(FSH_close(reader));

    // Mode 2 empties the file on opening, without a write.
    FSH_Handle truncate = FSH_open(path("NEW.BIN").c_str(), 2);
    ASSERT_NE(truncate, nullptr);
    EXPECT_TRUE(FSH_close(truncate));
    EXPECT_EQ(folder.read("NEW.BIN"), "");
}

TEST_F(FileShellTest, AWriteToAFullDiskIsPendingUntilAWriteSucceeds)
{
    folder.write("READ.BIN", "r");
    FSH_Handle reader = FSH_open(path("READ.BIN").c_str(), 5);
    ASSERT_NE(reader, nullptr);
    FSH_Handle file = FSH_open(path("GOOD.BIN").c_str(), 3);
    ASSERT_NE(file, nullptr);
    // /dev/full is a Linux device on which writes fail with ENOSPC, so a full disk is had without
    // filling one.
    FSH_Handle full = FSH_open("/dev/full", 8);
    ASSERT_NE(full, nullptr);
    // A device is no file of this program's: other programs open it beside.
    FSH_Handle fullAgain = FSH_open("/dev/full", 8);
    ASSERT_NE(fullAgain, nullptr);
    EXPECT_TRUE(FSH_close(fullAgain));
    EXPECT_EQ(FSH_write(file, "ok", 2), 2);
    EXPECT_EQ(FSH_getWriteError(), 0);

    EXPECT_EQ(FSH_write(full, "lost", 4), 0);
    EXPECT_EQ(FSH_getWriteError(), 1);
    EXPECT_EQ(FSH_describeWriteError(), "/dev/full could not be written: No space left on device");
    // A second failure keeps the words of the first.
    FSH_noteWrite(EIO, "OTHER.BIN");
    EXPECT_EQ(FSH_describeWriteError(), "/dev/full could not be written: No space left on device");
    // The shell object reports the same error. Being asked here, while it is pending, also counts
    // as having been told.
    EXPECT_EQ(zel::hw::OsShell::instance()->OSH_getDataDiskError(), 1);
    // A write refused for another reason leaves it pending.
    EXPECT_EQ(FSH_write(reader, "x", 1), 0);
    EXPECT_EQ(FSH_getWriteError(), 1);
    // A successful write to another file clears the error, since the state belongs to the program
    // and not to one handle.
    EXPECT_EQ(FSH_write(file, "again", 5), 5);
    EXPECT_EQ(FSH_getWriteError(), 0);
    // 0, because the error was already told above. One that was cleared before anybody asked would
    // be told once more.
    EXPECT_EQ(zel::hw::OsShell::instance()->OSH_getDataDiskError(), 0);
    EXPECT_EQ(FSH_describeWriteRecovery(), folder.native() + "/GOOD.BIN is written again");

    EXPECT_TRUE(FSH_close(full));
    EXPECT_TRUE(FSH_close(reader));
    EXPECT_TRUE(FSH_close(file));
    EXPECT_EQ(folder.read("GOOD.BIN"), "okagain");
}

TEST_F(FileShellTest, WritersOutsideTheFileShellTellTheSameDataDiskError)
{
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    // fputs merely fills the stream's buffer. The device refuses the bytes when the buffer is
    // flushed, so the failure comes to light while the stream is being closed.
    std::fputs("lost", full);
    EXPECT_FALSE(FSH_closeWrittenStream(full, "/dev/full"));
    EXPECT_EQ(FSH_getWriteError(), 1);
    EXPECT_EQ(FSH_describeWriteError(), "/dev/full could not be written: No space left on device");

    // Errors that say nothing about the disk leave it as it is.
    FSH_noteWrite(EACCES, "GOOD.TXT");
    EXPECT_EQ(FSH_getWriteError(), 1);
    std::FILE* good = std::fopen((folder.native() + "/GOOD.TXT").c_str(), "w");
    ASSERT_NE(good, nullptr);
    std::fputs("kept", good);
    EXPECT_TRUE(FSH_closeWrittenStream(good, "GOOD.TXT"));
    EXPECT_EQ(FSH_describeWriteRecovery(), "GOOD.TXT is written again");
    EXPECT_EQ(FSH_getWriteError(), 0);
    EXPECT_EQ(folder.read("GOOD.TXT"), "kept");

    const int diskErrors[] = {ENOSPC, EDQUOT, EFBIG, EIO};
    for (int error : diskErrors) {
        // An error number of 0 stands for a write that succeeded. The name may be null in both
        // calls.
        FSH_noteWrite(error, nullptr);
        EXPECT_EQ(FSH_getWriteError(), 1) << error;
        FSH_noteWrite(0, nullptr);
        EXPECT_EQ(FSH_getWriteError(), 0) << error;
        // Cleared before anyone looked: the reporting still sees it once.
        EXPECT_EQ(zel::hw::OsShell::instance()->OSH_getDataDiskError(), 1) << error;
        EXPECT_EQ(zel::hw::OsShell::instance()->OSH_getDataDiskError(), 0) << error;
    }
}

TEST_F(FileShellTest, AFileThatAFullDiskCannotCreateIsADataDiskError)
{
    // The folder becomes a tmpfs with room for one file, in a mount
    // namespace of the test's thread (needs the superuser).
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs the superuser for a tmpfs of the test's own";
    }
    // The new mount namespace belongs to the calling thread, so the mounts made below stay out of
    // sight of the rest of the system.
    ASSERT_EQ(0, ::unshare(CLONE_NEWNS));
    // Where the root is a shared mount, a mount made in the new namespace would spread back to the
    // old one. Marking the whole tree private first prevents this.
    ASSERT_EQ(0, ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr));
    // Of the two inodes the root folder of the tmpfs takes one and FIRST.BIN the other. Creating
    // SECOND.BIN therefore fails with ENOSPC although there are bytes left.
    ASSERT_EQ(0, ::mount("fshfull", folder.native().c_str(), "tmpfs", 0, "size=64k,nr_inodes=2"));
    FSH_Handle first = FSH_open(path("FIRST.BIN").c_str(), 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FSH_write(first, "ok", 2), 2);
    EXPECT_EQ(FSH_getWriteError(), 0);

    EXPECT_EQ(FSH_open(path("SECOND.BIN").c_str(), 2), nullptr);
    EXPECT_EQ(FSH_getWriteError(), 1);
    // A refused open of a missing file to read says nothing of the disk.
    EXPECT_EQ(FSH_open(path("MISSING.BIN").c_str(), 1), nullptr);
    EXPECT_EQ(FSH_getWriteError(), 1);
    // Writing to a file that already exists needs no further inode, so it succeeds and clears the
    // error.
    EXPECT_EQ(FSH_write(first, "again", 5), 5);
    EXPECT_EQ(FSH_getWriteError(), 0);
    EXPECT_TRUE(FSH_close(first));
    // The mount has to go before the temporary folder can be removed, as a mount point cannot be
    // deleted. MNT_DETACH takes it out of the tree at once, even if something still uses it.
    EXPECT_EQ(::umount2(folder.native().c_str(), MNT_DETACH), 0);
}

TEST_F(FileShellTest, BadModeIsAFailedCheck)
{
    EXPECT_EQ(FSH_open(path("A.TXT").c_str(), 9), nullptr);
    EXPECT_TRUE(checks.has("file_shell_nt", 666));
    EXPECT_EQ(FSH_open(path("A.TXT").c_str(), 0), nullptr);
    // A refused mode must not leave a file behind.
    EXPECT_FALSE(folder.exists("A.TXT"));
}

TEST_F(FileShellTest, NamesAreTranslatedMatchedWithoutCaseAndCreatedUpperCase)
{
    folder.write("Logs/Events.txt", "x");
    FSH_Handle found = FSH_open(path("LOGS\\EVENTS.TXT").c_str(), 1);
    ASSERT_NE(found, nullptr);
    FSH_close(found);
    EXPECT_TRUE(FSH_exists(path("logs\\events.TXT").c_str()));

    // The existing folder is found whatever the case and keeps its spelling "Logs"; the part that
    // is newly created becomes upper case, so the file is "Logs/NEW.TXT".
    FSH_Handle created = FSH_open(path("logs\\new.txt").c_str(), 6);
    ASSERT_NE(created, nullptr);
    FSH_close(created);
    EXPECT_TRUE(folder.exists("Logs/NEW.TXT"));
    EXPECT_TRUE(FSH_createDirectory(path("logs\\old").c_str()));
    EXPECT_TRUE(folder.exists("Logs/OLD"));

    FSH_setUpperCaseNames(false);
    FSH_Handle asGiven = FSH_open(path("logs\\mixed.Txt").c_str(), 6);
    // The switch holds for the whole program, so it is set back right after the one call, before
    // the assertion below can end the test.
    FSH_setUpperCaseNames(true);
    ASSERT_NE(asGiven, nullptr);
    FSH_close(asGiven);
    EXPECT_TRUE(folder.exists("Logs/mixed.Txt"));
}

TEST_F(FileShellTest, WildcardsFollowTheListingRules)
{
    folder.write("README", "1");
    folder.write("a.txt", "22");
    folder.write("B.TXT", "333");
    folder.write("c.bin", "4");

    ZelList<ZelString> list;
    ASSERT_TRUE(FSH_listFileNames(list, path("*.*").c_str(), false, false, false));
    // "*.*" also matches README, which has no dot, and the two dot entries. The order ignores
    // letter case: a.txt, B.TXT, c.bin.
    EXPECT_EQ(texts(list), (std::vector<std::string>{".", "..", "a.txt", "B.TXT", "c.bin", "README"}));

    ASSERT_TRUE(FSH_listFileNames(list, path("*.TXT").c_str(), false, false, true));
    // The last argument turns the order round.
    EXPECT_EQ(texts(list), (std::vector<std::string>{"B.TXT", "a.txt"}));

    ASSERT_TRUE(FSH_listFileNames(list, path("?.bin").c_str(), true, true, false));
    // The two names from the call before are gone: a listing that finds something replaces the
    // contents of the list.
    ASSERT_EQ(list.count(), 1);
    std::string line = list.getHead()->value.c_str();
    EXPECT_EQ(line.rfind("c.bin\t", 0), 0u);
    // The date and time depend on the run, so just their length is compared: 5 for the name, 1
    // tab, 10 for the date, 1 tab and 8 for the time make 25.
    EXPECT_EQ(line.size(), std::strlen("c.bin\t2026-01-01\t12:00:00"));

    list.addTail(ZelString("kept"));
    EXPECT_FALSE(FSH_listFileNames(list, path("*.XYZ").c_str(), false, false, false));
    // Without a match the call returns false and leaves the list alone, so the line for c.bin and
    // "kept" are still there.
    EXPECT_EQ(list.count(), 2);
}

TEST_F(FileShellTest, PrintedNamesGoToTheSink)
{
    folder.write("one.log", "1");
    folder.write("two.log", "2");
    hwtest::LineSink sink(hwtest::LineEnds::kKept);
    EXPECT_TRUE(FSH_printFileNames(sink, path("*.LOG").c_str(), false, false));
    EXPECT_EQ(sink.lines, (std::vector<std::string>{"one.log\n", "two.log\n"}));
    EXPECT_FALSE(FSH_printFileNames(sink, path("*.none").c_str(), false, false));
    EXPECT_EQ(sink.lines.size(), 2u);
}

TEST_F(FileShellTest, ListingsFilterByAttributeMask)
{
    folder.write("plain.txt", "12345");
    folder.write("locked.txt", "1");
    folder.write(".hidden", "1");
    folder.write("sub/inner.txt", "1");
    ASSERT_TRUE(FSH_setAttributes(path("locked.txt").c_str(), FSH_ATTRIBUTE_READONLY));

    std::int32_t count = 0;
    EXPECT_TRUE(FSH_countFiles(count, path("*.*").c_str(), FSH_ATTRIBUTE_ARCHIVE));
    // A plain file has no attributes and passes any mask. locked.txt is left out because its
    // read-only attribute is not in this mask, and .hidden and sub are not counted either.
    EXPECT_EQ(count, 1);
    count = 10;
    EXPECT_TRUE(FSH_countFiles(count, path("*.*").c_str(), 0x35));
    // The count is added to what the variable holds, and folders are not counted: 10 plus
    // locked.txt and plain.txt make 12.
    EXPECT_EQ(count, 12);

    ZelList<ZelFileData> entries;
    ASSERT_TRUE(FSH_listFileInfos(entries, path("*.*").c_str(), 0x35));
    // This mask lets read-only files and folders through, while .hidden is still left out.
    EXPECT_EQ(names(entries), (std::vector<std::string>{".", "..", "locked.txt", "plain.txt", "sub"}));
    for (const ZelFileData& entry : entries) {
        if (entry.getName() == "locked.txt") {
            EXPECT_FALSE(entry.isWritable());
            EXPECT_EQ(entry.getAttributes(), FSH_ATTRIBUTE_READONLY);
        }
        if (entry.getName() == "plain.txt") {
            EXPECT_TRUE(entry.isWritable());
            EXPECT_EQ(entry.getSize(), 5u);
            EXPECT_NE(entry.getTime().year, 0);
        }
    }

    ASSERT_TRUE(FSH_listDirectories(entries, path("*.*").c_str(), 0x35));
    EXPECT_EQ(names(entries), (std::vector<std::string>{"sub"}));
    // The folder exists but has no subfolder: the result is false and the list is emptied. For a
    // folder that does not exist, the last call of this test, the result is also false but the
    // list keeps its entry.
    EXPECT_FALSE(FSH_listDirectories(entries, path("sub\\*.*").c_str(), 0x35));
    EXPECT_TRUE(entries.isEmpty());
    entries.addTail(ZelFileData());
    EXPECT_FALSE(FSH_listDirectories(entries, path("nothing\\*.*").c_str(), 0x35));
    EXPECT_EQ(entries.count(), 1);
}

TEST_F(FileShellTest, AttributesMapToTheWriteBits)
{
    folder.write("f.txt", "x");
    EXPECT_EQ(FSH_getAttributes(path("f.txt").c_str()), 0);
    EXPECT_TRUE(FSH_setAttributes(path("f.txt").c_str(), FSH_ATTRIBUTE_READONLY | FSH_ATTRIBUTE_ARCHIVE));
    // The archive attribute is accepted but not kept, so reading back gives the read-only
    // attribute alone.
    EXPECT_EQ(FSH_getAttributes(path("f.txt").c_str()), FSH_ATTRIBUTE_READONLY);
    EXPECT_TRUE(FSH_setAttributes(path("f.txt").c_str(), 0));
    EXPECT_EQ(FSH_getAttributes(path("f.txt").c_str()), 0);
    // A missing file has a failure value of its own, because 0 is the normal answer for a writable
    // file.
    EXPECT_EQ(FSH_getAttributes(path("none.txt").c_str()), FSH_ATTRIBUTE_MASK);
    EXPECT_TRUE(FSH_isDirectory(folder.root().c_str()));
    EXPECT_FALSE(FSH_isDirectory(path("f.txt").c_str()));
    EXPECT_EQ(FSH_getAttributes(folder.native().c_str()), FSH_ATTRIBUTE_DIRECTORY);
}

TEST_F(FileShellTest, RenameNeverReplaces)
{
    folder.write("a.txt", "a");
    folder.write("b.txt", "b");
    EXPECT_FALSE(FSH_renameFile(path("a.txt").c_str(), path("b.txt").c_str()));
    EXPECT_EQ(folder.read("b.txt"), "b");
    EXPECT_TRUE(FSH_renameFile(path("a.txt").c_str(), path("C.TXT").c_str()));
    EXPECT_FALSE(folder.exists("a.txt"));
    EXPECT_EQ(folder.read("C.TXT"), "a");
    // "c.txt" finds C.TXT, as names match without case. The second attempt fails because the file
    // is gone.
    EXPECT_TRUE(FSH_deleteFile(path("c.txt").c_str()));
    EXPECT_FALSE(FSH_deleteFile(path("c.txt").c_str()));
}

TEST_F(FileShellTest, RenameMayChangeOnlyTheLetterCase)
{
    folder.write("a.txt", "a");
    // The new name matches the old file itself, since matching ignores case. Nothing else would be
    // replaced, so the rename goes through, and renaming to the very same name succeeds too.
    EXPECT_TRUE(FSH_renameFile(path("a.txt").c_str(), path("A.TXT").c_str()));
    EXPECT_FALSE(folder.exists("a.txt"));
    EXPECT_EQ(folder.read("A.TXT"), "a");
    EXPECT_TRUE(FSH_renameFile(path("A.TXT").c_str(), path("A.TXT").c_str()));
    EXPECT_EQ(folder.read("A.TXT"), "a");
    EXPECT_FALSE(FSH_renameFile(path("none.txt").c_str(), path("NONE.TXT").c_str()));
}

TEST_F(FileShellTest, DirectoriesAreCreatedAndRemovedRecursively)
{
    EXPECT_TRUE(FSH_createDirectory(path("X").c_str()));
    // Creating a folder that is already there counts as success.
    EXPECT_TRUE(FSH_createDirectory(path("X").c_str()));
    // Missing parents are not created: without NO the call fails and reports a check.
    EXPECT_FALSE(FSH_createDirectory(path("NO\\Y").c_str()));
    EXPECT_TRUE(checks.has("file_shell_nt", 86));

    folder.write("X/Y/Z/deep.txt", "1");
    folder.write("X/top.txt", "1");
    // A read-only file deep in the tree must not stop the recursive removal.
    ASSERT_TRUE(FSH_setAttributes(path("X\\Y\\Z\\deep.txt").c_str(), FSH_ATTRIBUTE_READONLY));
    EXPECT_FALSE(FSH_removeDirectory(path("X").c_str(), false));
    EXPECT_TRUE(checks.has("file_shell_nt", 104));
    EXPECT_TRUE(FSH_removeDirectory(path("X").c_str(), true));
    EXPECT_FALSE(folder.exists("X"));
}

TEST_F(FileShellTest, SharingOfOpenFiles)
{
    folder.write("S.TXT", "content");
    FSH_Handle reader = FSH_open(path("S.TXT").c_str(), 1);
    ASSERT_NE(reader, nullptr);
    FSH_Handle second = FSH_open(path("S.TXT").c_str(), 5);
    EXPECT_NE(second, nullptr);
    FSH_close(second);
    // While a reader has the file open, further readers are let in but the writing modes are
    // refused. Deleting and renaming are refused as well.
    for (int writing : {2, 3, 4}) {
        EXPECT_EQ(FSH_open(path("S.TXT").c_str(), writing), nullptr) << writing;
    }
    EXPECT_FALSE(FSH_deleteFile(path("S.TXT").c_str()));
    EXPECT_FALSE(FSH_renameFile(path("S.TXT").c_str(), path("T.TXT").c_str()));
    EXPECT_EQ(folder.read("S.TXT"), "content");
    FSH_close(reader);

    // An open in a writing mode shuts out readers and other writers alike until it is closed.
    FSH_Handle writer = FSH_open(path("S.TXT").c_str(), 4);
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(FSH_open(path("S.TXT").c_str(), 1), nullptr);
    EXPECT_EQ(FSH_open(path("S.TXT").c_str(), 2), nullptr);
    // The helper reads natively, past the file shell. The contents are whole, so the refused open
    // in mode 2 did not empty the file before it was turned away.
    EXPECT_EQ(folder.read("S.TXT"), "content");
    FSH_close(writer);

    EXPECT_TRUE(FSH_renameFile(path("S.TXT").c_str(), path("T.TXT").c_str()));
    EXPECT_TRUE(FSH_deleteFile(path("T.TXT").c_str()));
}

TEST_F(FileShellTest, RecursiveWorkNeverLeavesTheTree)
{
    folder.write("OUTSIDE/kept.txt", "1");
    folder.write("kept.txt", "1");
    // On Linux a backslash is an ordinary character in a name, so this makes a file called
    // "..\kept.txt" inside X. Taken as a framework name, it would lead to the kept.txt beside X,
    // which must survive the removal.
    folder.write("X/..\\kept.txt", "1");
    ASSERT_EQ(0, ::symlink((folder.native() + "/OUTSIDE").c_str(), (folder.native() + "/X/link").c_str()));
    ASSERT_EQ(0, ::symlink((folder.native() + "/OUTSIDE").c_str(), (folder.native() + "/LINK").c_str()));

    // A link at the end of a path is not taken for a folder; with a trailing backslash, as in the
    // next line, it is followed.
    EXPECT_FALSE(FSH_isDirectory(path("X\\link").c_str()));
    EXPECT_TRUE(FSH_isDirectory(path("LINK\\").c_str()));
    ZelList<ZelFileData> folders;
    EXPECT_FALSE(FSH_listDirectories(folders, path("X\\*.*").c_str(), 0xFFFF));

    // A recursive removal that starts at a link is refused, so the folder behind the link keeps
    // its contents.
    EXPECT_FALSE(FSH_removeDirectory(path("LINK").c_str(), true));
    EXPECT_TRUE(folder.exists("OUTSIDE/kept.txt"));

    // X goes together with the link in it, but the link's target is not entered.
    EXPECT_TRUE(FSH_removeDirectory(path("X").c_str(), true));
    EXPECT_FALSE(folder.exists("X"));
    EXPECT_TRUE(folder.exists("OUTSIDE/kept.txt"));
    EXPECT_TRUE(folder.exists("kept.txt"));
}

TEST_F(FileShellTest, FileTimesAndInformation)
{
    folder.write("t.txt", "12345");
    FSH_Handle handle = FSH_open(path("t.txt").c_str(), 8);
    ASSERT_NE(handle, nullptr);
    OSH_LocalTime written = {2021, 3, 0, 14, 15, 9, 26, 500};
    // Null is accepted for the times that are not of interest, both here and when reading them.
    EXPECT_TRUE(FSH_setFileTimes(handle, nullptr, nullptr, &written));
    OSH_LocalTime creation = {};
    OSH_LocalTime lastWrite = {};
    EXPECT_TRUE(FSH_getFileTimes(handle, &creation, nullptr, &lastWrite));
    EXPECT_NE(creation.year, 0);
    EXPECT_TRUE(hwtest::hasTimeFields(lastWrite, written));
    FSH_FileInformation open = {};
    EXPECT_TRUE(FSH_getOpenFileInfo(handle, open));
    EXPECT_TRUE(FSH_close(handle));

    FSH_FileInformation byName = {};
    EXPECT_TRUE(FSH_getFileInfo(path("t.txt").c_str(), byName));
    EXPECT_EQ(byName.sizeLow, 5u);
    EXPECT_EQ(byName.sizeHigh, 0u);
    // The same file asked by handle and by name must give the same time.
    EXPECT_EQ(byName.lastWrite, open.lastWrite);
    // lastWrite counts in microseconds: the 500 milliseconds set above are its last six digits,
    // 500,000.
    EXPECT_EQ(byName.lastWrite % 1000000, 500000);
    EXPECT_FALSE(FSH_getFileInfo(path("none").c_str(), byName));
    EXPECT_FALSE(FSH_getOpenFileInfo(nullptr, byName));
    EXPECT_FALSE(FSH_getFileTimes(nullptr, nullptr, nullptr, nullptr));
}

TEST_F(FileShellTest, DiskFiguresRoundToAllocationBlocks)
{
    // Sizes are rounded up to whole blocks, so asking for one byte gives the block size. With
    // blocks of 4096 bytes, 0 stays 0, 4096 stays 4096 and 4097 becomes 8192.
    std::uint32_t block = FSH_getAllocatedSize(folder.root().c_str(), 1);
    ASSERT_GT(block, 0u);
    EXPECT_EQ(FSH_getAllocatedSize(folder.root().c_str(), 0), 0u);
    EXPECT_EQ(FSH_getAllocatedSize(folder.root().c_str(), block), block);
    EXPECT_EQ(FSH_getAllocatedSize(folder.root().c_str(), block + 1), 2 * block);
    // For a folder that does not exist the block size cannot be found, and the size comes back
    // unrounded.
    EXPECT_EQ(FSH_getAllocatedSize(path("none\\x").c_str(), 7), 7u);

    double size = 0;
    double free = 0;
    EXPECT_TRUE(FSH_getDiskSizeMB(folder.root().c_str(), size));
    EXPECT_TRUE(FSH_getDiskFreeMB(folder.root().c_str(), free));
    EXPECT_GT(size, 0.0);
    EXPECT_LE(free, size);
    EXPECT_FALSE(FSH_getDiskSizeMB(path("none\\").c_str(), size));
}

TEST(FileShellState, DiskNamesSerialAndWriteProtection)
{
    ZelString name;
    EXPECT_TRUE(FSH_getDiskName(2, name));
    EXPECT_EQ(name, "Slot1Disk");
    EXPECT_TRUE(FSH_setDiskName(4, ZelString("Data")));
    EXPECT_TRUE(FSH_getDiskName(4, name));
    EXPECT_EQ(name, "Data");
    // The name is kept by the program and not by this test, so it is not left at "Data".
    EXPECT_TRUE(FSH_setDiskName(4, ZelString("DataDisk")));
    // 5 and -1 lie outside the known disks, and both calls answer false.
    EXPECT_FALSE(FSH_getDiskName(5, name));
    EXPECT_FALSE(FSH_setDiskName(-1, name));

    EXPECT_TRUE(FSH_getDiskSerial(1, name));
    EXPECT_EQ(name.getLength(), 20);

    EXPECT_TRUE(FSH_isApplicationDiskWriteProtected());
    FSH_setApplicationDiskWriteProtected(false);
    EXPECT_FALSE(FSH_isApplicationDiskWriteProtected());
    // Puts the protection back to the value found at the start, as the setting is shared.
    FSH_setApplicationDiskWriteProtected(true);

    ZelString current;
    EXPECT_TRUE(FSH_getCurrentDirectory(current));
    EXPECT_FALSE(current.isEmpty());
}

// Keeps the percentages in the order they come and counts the updates, so that the whole course of
// a format can be compared afterwards.
class Progress : public zel::hw::IFormatProgress {
public:
    void setValue(int percent) override { values.push_back(percent); }
    void update() override { ++updates; }
    std::vector<int> values;
    int updates = 0;
};

TEST(FileShellState, FormatReportsTenStepsAndTouchesNothing)
{
    // Progress is optional: with null the call gives the same result, 2, as with an object.
    EXPECT_EQ(FSH_formatDrive('D', nullptr), 2);
    Progress progress;
    EXPECT_EQ(zel::hw::FileShell::instance()->FSH_formatDrive('D', &progress), 2);
    EXPECT_EQ(progress.values, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    // One update for each of the ten values.
    EXPECT_EQ(progress.updates, 10);
    EXPECT_EQ(zel::hw::FileShell::instance(), zel::hw::FileShell::instance());
}

} // namespace
