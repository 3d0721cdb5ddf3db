// Remote files over a remote file access held in memory: the open modes,
// the 64 KiB buffer in front of the remote reads and writes, line reading
// in blocks of 512 bytes with its parts and line ends, and the checks of
// the wrong mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/remotefile/ZelRemoteFile.h"
#include "file/FileTestSupport.h"
#include "remotefile/RecordingRemoteFile.h"

using zel::remotefile::ZelRemoteFile;

namespace {

// Ends the logged calls that carry a module number, as in "open B.BIN 5 9".
constexpr long kRemoteModule = 9;

class ZelRemoteFileTest : public ::testing::Test {
protected:
    ZelFileInfo name(const char* text) const
    {
        return ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString(text), FORMAT_STANDARD, false);
    }

    // Every line of the file through the ZelString form.
    std::vector<std::string> lines(const char* file, bool keepNewline)
    {
        // Each call opens a file object of its own, so reading starts at the beginning and shares
        // no buffer with an earlier reader.
        ZelRemoteFile text(name(file), &remote, kRemoteModule);
        EXPECT_TRUE(text.open(ZelText::TextRead));
        std::vector<std::string> out;
        ZelString line;
        while (text.readLine(line, keepNewline)) {
            out.emplace_back(line.c_str());
        }
        return out;
    }

    // The lengths of the parts through the buffer form of the given size.
    std::vector<std::size_t> parts(const char* file, int size, bool keepNewline)
    {
        ZelRemoteFile text(name(file), &remote, kRemoteModule);
        EXPECT_TRUE(text.open(ZelText::TextRead));
        std::vector<std::size_t> out;
        // Filled with a visible character, so that the measured length depends on the terminator
        // that readLine writes and not on zeros already present.
        std::vector<char> buffer(static_cast<std::size_t>(size), '#');
        while (text.readLine(buffer.data(), size, keepNewline)) {
            out.push_back(std::string(buffer.data()).size());
        }
        return out;
    }

    // Gathers the failed checks of the whole test, so the counts below add up from step to step.
    FailedChecks checks;
    remotetest::RecordingRemoteFile remote;
};

TEST_F(ZelRemoteFileTest, RefusedOpensSendNothingAndAnOpenFileKeepsItsHandle)
{
    remote.files["A.BIN"] = "abc";
    ZelRemoteFile file(name("A.BIN"), &remote, kRemoteModule);
    // Both update modes, 0 and 9 are turned down before anything is sent, and each refusal is one
    // failed check, four together.
    EXPECT_FALSE(file.open(ZelText::TextReadUpdate));
    EXPECT_FALSE(file.open(ZelText::BinaryReadUpdate));
    EXPECT_FALSE(file.open(0));
    EXPECT_FALSE(file.open(9));
    EXPECT_TRUE(remote.calls.empty());
    EXPECT_EQ(4u, checks.count());

    ASSERT_TRUE(file.open(ZelText::BinaryRead));
    const int handle = file.getHandle();
    // A second open on an open file fails and must leave the first handle in place, or that handle
    // could no longer be closed.
    EXPECT_FALSE(file.open(ZelText::BinaryRead));
    EXPECT_EQ(handle, file.getHandle());
    EXPECT_EQ(ZelText::BinaryRead, file.getOpenMode());
    file.close();
    // 0 stands for no handle, which is why the recorder numbers its handles from 1.
    EXPECT_EQ(0, file.getHandle());
    EXPECT_FALSE(file.isOpen());

    ZelRemoteFile missing(name("NONE.BIN"), &remote, kRemoteModule);
    EXPECT_FALSE(missing.open(ZelText::BinaryRead)) << "a handle of 0 leaves the file closed";
    EXPECT_FALSE(missing.isOpen());
}

TEST_F(ZelRemoteFileTest, ReadsAreServedFromOneRemoteReadOfTheBufferSize)
{
    // More than one buffer of 65536 bytes, so the last read below has to fetch a second time.
    remote.files["B.BIN"] = std::string(70000, 'b');
    ZelRemoteFile file(name("B.BIN"), &remote, kRemoteModule);
    ASSERT_TRUE(file.open(ZelText::BinaryRead));
    char block[10];
    EXPECT_EQ(10, file.read(block, 1, 10));
    // The result counts bytes, not items: 5 items of 2 bytes give 10.
    EXPECT_EQ(10, file.read(block, 2, 5));
    const std::vector<std::string> expected = {"open B.BIN 5 9", "read 65536"};
    EXPECT_EQ(expected, remote.calls);
    std::vector<char> big(100000);
    // The buffer still holds 65536 - 20 = 65516 bytes and the next remote read brings the
    // remaining 4464, together 69980. Asking for more than the file has gives a short count.
    EXPECT_EQ(70000 - 20, file.read(big.data(), 1, 100000));
}

TEST_F(ZelRemoteFileTest, WritesAreSentWhenTheBufferIsFullAndWhenTheFileIsClosedOrDestroyed)
{
    {
        ZelRemoteFile file(name("C.BIN"), &remote, kRemoteModule);
        ASSERT_TRUE(file.open(ZelText::BinaryWrite));
        const std::string part(40000, 'c');
        EXPECT_EQ(40000, file.write(part.data(), 1, 40000));
        // The first 40000 bytes stay in the buffer. This call adds 25536 to fill it, which sends
        // 65536, and keeps the other 14464. The result is again in bytes, 4 times 10000.
        EXPECT_EQ(40000, file.write(part.data(), 4, 10000));
        EXPECT_FALSE(file.writeLine("text", true)) << "lines only in the text modes";
        EXPECT_EQ(1u, checks.count());
    }
    // The file is destroyed without a call to close, so its destructor has to send the rest. That
    // must happen before the handle is closed, as the recorder takes no data for a closed handle.
    const std::vector<std::string> expected = {"open C.BIN 6 9", "write 65536", "write 14464", "close 1"};
    EXPECT_EQ(expected, remote.calls);
    EXPECT_EQ(80000u, remote.files["C.BIN"].size());
    EXPECT_EQ(0u, remote.openCount());
}

TEST_F(ZelRemoteFileTest, TextLinesAreWrittenWithCrLfAndReadBackWithoutThem)
{
    {
        ZelRemoteFile file(name("D.TXT"), &remote, kRemoteModule);
        EXPECT_FALSE(file.writeLine("closed", true));
        EXPECT_EQ(0u, checks.count()) << "a closed file answers false without a report";
        ASSERT_TRUE(file.open(ZelText::TextWrite));
        EXPECT_TRUE(file.writeLine("first", true));
        EXPECT_TRUE(file.writeLine(ZelString("second"), true));
        EXPECT_TRUE(file.writeChar('x'));
        // An empty text without a line end succeeds and adds nothing.
        EXPECT_TRUE(file.writeLine("", false));
    }
    EXPECT_EQ("first\r\nsecond\r\nx", remote.files["D.TXT"]);
    EXPECT_EQ((std::vector<std::string>{"first", "second", "x"}), lines("D.TXT", false));
    // A kept line end comes back as a single line feed, without the carriage return. The last line
    // gets one too, although the file ends right after x.
    EXPECT_EQ((std::vector<std::string>{"first\n", "second\n", "x\n"}), lines("D.TXT", true));

    // A bare line feed ends a line just as CR LF does, and two in a row give an empty line, not
    // the end of the file.
    remote.files["E.TXT"] = "a\n\nb\r\n";
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}), lines("E.TXT", false));
    remote.files["EMPTY.TXT"] = "";
    EXPECT_TRUE(lines("EMPTY.TXT", false).empty());
}

TEST_F(ZelRemoteFileTest, ALongLineComesBackInPartsOfOneBlockOrOfTheCallersSize)
{
    remote.files["LONG.TXT"] = std::string(2000, 'l') + "\n";
    // 2000 characters are three blocks of 512 and a rest of 464.
    EXPECT_EQ((std::vector<std::string>{std::string(512, 'l'), std::string(512, 'l'), std::string(512, 'l'),
                                        std::string(464, 'l')}),
              lines("LONG.TXT", false));

    // A buffer of 100 takes 99 characters and the terminator: 20 parts make 1980, and 20
    // characters remain.
    std::vector<std::size_t> expected(20, 99);
    expected.push_back(2000 - 20 * 99);
    EXPECT_EQ(expected, parts("LONG.TXT", 100, false));
    // The line feed is added to every part, even one cut in the middle of the line, and takes a
    // place in the buffer. 20 parts of 98 characters make 1960; the last has the remaining 40 and
    // its line feed, so 41.
    std::vector<std::size_t> kept(20, 99);
    kept.push_back(2000 - 20 * 98 + 1);
    EXPECT_EQ(kept, parts("LONG.TXT", 100, true)) << "98 characters and the line feed";

    // A carriage return or line feed right at a cut is dropped.
    remote.files["CUT.TXT"] = "abcd\r\nef\n";
    // The first part is full after abcd, with CR LF still to come. They must not turn up as an
    // empty part between 4 and 2.
    EXPECT_EQ((std::vector<std::size_t>{4, 2}), parts("CUT.TXT", 5, false));
    remote.files["CUT2.TXT"] = "abc\r\nef\n";
    // Here the carriage return still fits the four places and the line feed falls on the cut.
    EXPECT_EQ((std::vector<std::size_t>{3, 2}), parts("CUT2.TXT", 5, false));

    ZelRemoteFile file(name("LONG.TXT"), &remote, kRemoteModule);
    ASSERT_TRUE(file.open(ZelText::TextRead));
    // One byte has room for the terminator but for no character.
    char tiny[1] = {'#'};
    EXPECT_FALSE(file.readLine(tiny, 1, false));
    EXPECT_EQ('#', tiny[0]) << "nothing written outside a buffer without room";
}

TEST_F(ZelRemoteFileTest, OperationsInTheWrongModeAreFailedChecks)
{
    remote.files["F.BIN"] = "0123";
    ZelRemoteFile file(name("F.BIN"), &remote, kRemoteModule);
    char c = 0;
    ZelString line;
    // Reading from a closed file is a failed check, unlike writeLine on a closed file. These two
    // and the three wrong-mode calls after the open make the five counted below.
    EXPECT_EQ(0, file.read(&c, 1, 1));
    EXPECT_FALSE(file.readChar(c));
    ASSERT_TRUE(file.open(ZelText::BinaryRead));
    EXPECT_FALSE(file.readLine(line, false));
    EXPECT_EQ(0, file.write("x", 1, 1));
    EXPECT_FALSE(file.writeChar('x'));
    EXPECT_EQ(5u, checks.count());
    // The refused calls must not have moved the position, so the first character is still there.
    ASSERT_TRUE(file.readChar(c));
    EXPECT_EQ('0', c);
}

TEST_F(ZelRemoteFileTest, NamedOperationsWorkOpenOrClosedOnTheRemoteName)
{
    remote.files["G.BIN"] = "12345";
    remote.compression = true;
    ZelRemoteFile file(name("G.BIN"), &remote, kRemoteModule);
    // The file is not opened in this test: these operations go by name and module number and need
    // no handle.
    EXPECT_EQ(5u, file.getSize());
    EXPECT_TRUE(file.supportsCompression());
    EXPECT_TRUE(file.compress());
    EXPECT_TRUE(file.decompress());
    ZelSystemTime lastWrite;
    // False is simply the recorder's fixed answer; what matters is that it is passed on and the
    // call is logged.
    EXPECT_FALSE(file.setFileTime(nullptr, nullptr, &lastWrite));
    EXPECT_TRUE(file.remove());
    // Five entries for six operations, as the recorder does not log the question about
    // compression.
    const std::vector<std::string> expected = {"size G.BIN 9",        "compress G.BIN 9", "decompress G.BIN 9",
                                               "setFileTime G.BIN 9", "erase G.BIN 9"};
    EXPECT_EQ(expected, remote.calls);
}

} // namespace
