// The file and disk commands on real disk folders of the test program:
// local commands through the disk interface, module commands through the
// file transfer over CAN to the own module, and the confinement of path
// words to the disk folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "console/ConsoleTestSupport.h"
#include "process/OwnProcess.h"
#include "support/PrintCapture.h"

using consoletest::native;
using consoletest::readFile;
using consoletest::run;
using consoletest::writeFile;

namespace {

bool exists(const std::string& relative) { return std::filesystem::exists(native(relative)); }

} // namespace

TEST(ConsoleFileCommandsTest, PathWordsThatLeaveTheDiskFoldersAreRefused)
{
    basetest::expectChecksPassInOwnProcess([&] {
        writeFile("Slot1/keep.txt", "kept");
        writeFile("../outside.txt", "outside");
        const char* lines[] = {
            "ldir ..\\*.*",
            "ldir SLOT1\\..\\..\\*.*",
            "type /etc/hostname",
            "type SLOT1/../../outside.txt",
            "lcopy SLOT1\\keep.txt ..\\stolen.txt",
            "lcopy ..\\outside.txt SLOT1\\in.txt",
            "del MAIN\\..\\Slot1\\keep.txt",
            "mkdir SLOT1\\a\\..\\..\\..\\made",
            "dir C:\\*.*",
            "lrmdir SLOT1\\..",
            "copy \\etc\\passwd SLOT1\\p",
            "ren SLOT1\\keep.txt SLOT1\\..\\..\\k",
            "createtarball SLOT1 ..\\..\\tar",
        };
        for (const char* line : lines) {
            EXPECT_EQ(std::vector<std::string>{"ERROR: Path leaves the disk folders"}, run(line)) << line;
        }
        EXPECT_EQ("kept", readFile(native("Slot1/keep.txt")));
        EXPECT_FALSE(exists("../stolen.txt"));
        EXPECT_FALSE(exists("Slot1/in.txt"));
        EXPECT_FALSE(exists("../../made"));
        EXPECT_FALSE(exists("../k"));
    });
}

TEST(ConsoleFileCommandsTest, HelpWordPrintsTheSyntaxAndDoesNothingElse)
{
    basetest::expectChecksPassInOwnProcess([&] {
        const std::vector<std::string> syntax = {"Syntax: command Module\\\\DiskPath\\FileName",
                                                 "Example: dir BO_1\\\\MAIN\\Disp.rtb"};
        for (const char* line :
             {"dir -HELP", "ldir x-HELPy", "mkdir SLOT1\\-HELP", "dumptrace -HELP", "exporttrace -HELP"}) {
            EXPECT_EQ(syntax, run(line)) << line;
        }
        EXPECT_FALSE(exists("Slot1/-HELP"));
    });
}

TEST(ConsoleFileCommandsTest, LocalListingCopyAndRemoval)
{
    basetest::expectChecksPassInOwnProcess([&] {
        writeFile("Slot2/list/a.txt", "hello");
        writeFile("Slot2/list/sub/b.txt", "12");
        const std::vector<std::string> listed = run("ldir SLOT2\\list\\*.*");
        EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), "1, , 000000005, a.txt "));
        EXPECT_EQ(1, std::count_if(listed.begin(), listed.end(), [](const std::string& line) {
                      return line.rfind("1, d, ", 0) == 0 && line.size() > 4 &&
                             line.compare(line.size() - 5, 5, " sub ") == 0;
                  }));
        EXPECT_EQ(std::vector<std::string>{"No slot name or illegal slot name"}, run("ldir slot2\\nothing"));

        EXPECT_TRUE(run("lcopy SLOT2\\list\\a.txt SLOT1\\copied.txt").empty());
        EXPECT_EQ("hello", readFile(native("Slot1/COPIED.TXT")));
        EXPECT_EQ(std::vector<std::string>{"ERROR: Same name"}, run("lcopy SLOT1\\copied.txt SLOT1\\copied.txt"));
        EXPECT_EQ(std::vector<std::string>{"ERROR: Copy failed"}, run("lcopy SLOT1\\missing.txt SLOT1\\x.txt"));
        EXPECT_TRUE(run("lcopy SLOT1\\copied.txt b.txt").empty()) << "a bare name stays on the source disk";
        EXPECT_EQ("hello", readFile(native("Slot1/B.TXT")));

        EXPECT_TRUE(run("lcopydir SLOT2\\list SLOT1\\tree").empty());
        EXPECT_EQ("12", readFile(native("Slot1/TREE/SUB/B.TXT")));
        EXPECT_TRUE(run("lcleandir SLOT1\\tree").empty());
        EXPECT_TRUE(std::filesystem::is_directory(native("Slot1/TREE")));
        EXPECT_FALSE(exists("Slot1/TREE/SUB"));
        EXPECT_TRUE(run("lrmdir SLOT1\\tree").empty());
        EXPECT_FALSE(exists("Slot1/TREE"));
        EXPECT_EQ(std::vector<std::string>{"No file name"}, run("lrmdir SLOT1\\"));
    });
}

TEST(ConsoleFileCommandsTest, ModuleCommandsOnTheOwnModule)
{
    basetest::expectChecksPassInOwnProcess([&] {
        writeFile("Slot1/remote/r.txt", "line one\r\nline two\r\n");
        EXPECT_EQ((std::vector<std::string>{"line one", "line two"}), run("type BO_1\\\\SLOT1\\remote\\r.txt"));
        EXPECT_EQ((std::vector<std::string>{"line one", "line two"}), run("type SLOT1/remote/r.txt"));
        EXPECT_TRUE(run("type SLOT1\\remote\\r.txt > SLOT2\\fetched.txt").empty());
        EXPECT_EQ("line one\r\nline two\r\n", readFile(native("Slot2/FETCHED.TXT")));

        EXPECT_TRUE(run("mkdir SLOT1\\remote\\made").empty());
        EXPECT_TRUE(std::filesystem::is_directory(native("Slot1/remote/MADE")));
        EXPECT_EQ(std::vector<std::string>{"No directory name"}, run("mkdir SLOT1\\"));
        EXPECT_EQ(std::vector<std::string>{"isReadWrite"}, run("isreadonly SLOT1\\remote\\r.txt"));
        EXPECT_TRUE(run("setreadonly SLOT1\\remote\\r.txt").empty());
        EXPECT_EQ(std::vector<std::string>{"isReadOnly"}, run("isreadonly SLOT1\\remote\\r.txt"));
        run("setreadwrite SLOT1\\remote\\r.txt");

        EXPECT_TRUE(run("copy SLOT1\\remote\\r.txt SLOT2\\c.txt").empty());
        EXPECT_EQ("line one\r\nline two\r\n", readFile(native("Slot2/C.TXT")));
        EXPECT_EQ(std::vector<std::string>{"ERROR: Same name"}, run("copy SLOT2\\c.txt SLOT2\\c.txt"));
        EXPECT_TRUE(run("ren SLOT2\\c.txt d.txt").empty());
        EXPECT_TRUE(exists("Slot2/D.TXT"));
        EXPECT_FALSE(exists("Slot2/C.TXT"));
        EXPECT_TRUE(run("del SLOT2\\d.txt").empty());
        EXPECT_FALSE(exists("Slot2/D.TXT"));
        EXPECT_EQ(std::vector<std::string>{"Wrong module name"}, run("del NO_SUCH\\\\SLOT2\\d.txt"));
        EXPECT_TRUE(run("rmdir SLOT1\\remote\\made").empty());
        EXPECT_FALSE(exists("Slot1/remote/MADE"));
    });
}

TEST(ConsoleFileCommandsTest, DirectoryListingOfAModulePrintsOrWritesTheLines)
{
    basetest::expectChecksPassInOwnProcess([&] {
        writeFile("Slot1/listed/one.txt", "1");
        const std::vector<std::string> lines = run("dir BO_1\\\\SLOT1\\listed\\*.*");
        ASSERT_FALSE(lines.empty());
        bool named = false;
        for (const std::string& line : lines) {
            EXPECT_EQ(std::string::npos, line.find('\t')) << line;
            named = named || line.find("one.txt") != std::string::npos;
        }
        EXPECT_TRUE(named);
        EXPECT_TRUE(run("dir SLOT1\\listed\\*.* > SLOT2\\listing.txt").empty());
        EXPECT_NE(std::string::npos, readFile(native("Slot2/LISTING.TXT")).find("one.txt"));
    });
}

TEST(ConsoleFileCommandsTest, DiskFiguresAndCommandsWithoutTheirService)
{
    basetest::expectChecksPassInOwnProcess([&] {
        const std::vector<std::string> total = run("slot1disksize");
        ASSERT_EQ(1u, total.size());
        EXPECT_EQ(0u, total[0].find("Slot1 Disk Size = ")) << total[0];
        const std::vector<std::string> free = run("mainfreesize");
        ASSERT_EQ(1u, free.size());
        EXPECT_EQ(0u, free[0].find("Main Free Disk Size = ")) << free[0];
        const std::vector<std::string> size = run("filesizes1 1");
        ASSERT_EQ(1u, size.size());
        EXPECT_EQ(0u, size[0].find("File Size On Slot1= ")) << size[0];
        EXPECT_EQ(std::vector<std::string>{"Can't get file time"}, run("getfiletimec BO_2\\\\SLOT1\\a"));
    });
}

TEST(ConsoleFileCommandsTest, DiskLabelsBySlotNameInAnyCase)
{
    basetest::expectChecksPassInOwnProcess([&] {
        EXPECT_TRUE(run("setlabel slot1 FIELD_7").empty());
        EXPECT_EQ(std::vector<std::string>{"Label = FIELD_7"}, run("getlabel SLOT1"));
        EXPECT_EQ(std::vector<std::string>{"Label = "}, run("getlabel Slot2")) << "each disk its own label";
        // An unknown disk name is said and the label goes to disk 0.
        EXPECT_EQ(std::vector<std::string>{"No slot name or illegal slot name"}, run("setlabel floppy OTHER"));
        EXPECT_EQ(std::vector<std::string>{"Label = OTHER"}, run("getlabel ram"));
        EXPECT_EQ(std::vector<std::string>{"Label = FIELD_7"}, run("getlabel slot1"));
    });
}

TEST(ConsoleFileCommandsTest, TarballPacksALocalDirectory)
{
    basetest::expectChecksPassInOwnProcess([&] {
        // Named as the program names what it creates.
        writeFile("Slot1/PACK/X.TXT", "x");
        writeFile("Slot1/PACK/Y.TXT", "yy");
        PrintCapture capture;
        EXPECT_TRUE(run("createtarball SLOT1\\pack SLOT2\\packed").empty());
        EXPECT_EQ(std::vector<std::string>{"OK\n"}, capture.all());
        const std::string tar = readFile(native("Slot2/PACKED.TAR"));
        EXPECT_EQ(0u, tar.size() % 512);
        EXPECT_NE(std::string::npos, tar.find("Y.TXT")) << "entries named after the listed files";
    });
}

TEST(ConsoleFileCommandsTest, FileTimesOfTheOwnModule)
{
    basetest::expectChecksPassInOwnProcess([&] {
        writeFile("Slot1/timed.txt", "t");
        EXPECT_TRUE(run("setfiletimec SLOT1\\timed.txt x 2020-05-17T08:30:00 2021-01-02T03:04:05").empty());
        const std::vector<std::string> lines = run("getfiletimee SLOT1\\timed.txt");
        ASSERT_EQ(3u, lines.size());
        EXPECT_EQ(0u, lines[0].find("Created:  "));
        EXPECT_EQ("Modified: 2021-01-02 03:04:05", lines[2]);
        EXPECT_EQ(std::vector<std::string>{"Can't set file time"}, run("setfiletimec SLOT1\\timed.txt x yesterday"));
        EXPECT_EQ(std::vector<std::string>{"No file name"}, run("getfiletimec SLOT1\\"));
    });
}
