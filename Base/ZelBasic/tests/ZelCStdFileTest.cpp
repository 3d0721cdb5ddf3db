#include "ZelBasic/ZelCStdFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/TempFolder.h"

class ZelCStdFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.file("data.txt");
};

TEST_F(ZelCStdFileTest, TextModeWritesCrLfAndReadsLinesBack)
{
    ZelCStdFile file(path.c_str());
    ASSERT_TRUE(file.open(ZelText::TextWrite));
    EXPECT_TRUE(file.writeLine("abc", true));
    EXPECT_TRUE(file.writeLine(ZelString("de"), false));
    EXPECT_TRUE(file.writeChar('\n'));
    EXPECT_TRUE(file.writeLine("last", false));
    file.close();
    EXPECT_EQ(TempFolder::readFile(path), "abc\r\nde\r\nlast");

    ASSERT_TRUE(file.open(ZelText::TextRead));
    ZelString line;
    EXPECT_TRUE(file.readLine(line, false));
    EXPECT_EQ(line, "abc");
    EXPECT_TRUE(file.readLine(line, true));
    EXPECT_EQ(line, "de\n");
    EXPECT_TRUE(file.readLine(line, false));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(file.readLine(line, false));
}

TEST_F(ZelCStdFileTest, LineEndSplitByTheBufferIsStillOneLineEnd)
{
    TempFolder::writeFile(path, "abc\r\nx\n");
    ZelCStdFile file(path.c_str());
    ASSERT_TRUE(file.open(ZelText::TextRead));
    char buffer[5];
    EXPECT_TRUE(file.readLine(buffer, sizeof buffer, true));
    EXPECT_STREQ(buffer, "abc\n");
    EXPECT_TRUE(file.readLine(buffer, sizeof buffer, false));
    EXPECT_STREQ(buffer, "x");
}

TEST_F(ZelCStdFileTest, BinaryModeMovesBytesUnchanged)
{
    ZelCStdFile file(path.c_str());
    ASSERT_TRUE(file.open(ZelText::BinaryWrite));
    const char bytes[6] = {'a', '\r', '\n', 0, 'b', '\n'};
    EXPECT_EQ(file.write(bytes, 3, 2), 6);
    EXPECT_TRUE(file.writeLine("z", true));
    file.close();
    ASSERT_TRUE(file.open(ZelText::BinaryRead));
    char in[8] = {};
    EXPECT_EQ(file.read(in, 1, 8), 8);
    EXPECT_EQ(std::string(in, 8), std::string(bytes, 6) + "z\n");
    char c = 0;
    EXPECT_FALSE(file.readChar(c));
}

TEST_F(ZelCStdFileTest, CharactersFoldCrLfInTextMode)
{
    TempFolder::writeFile(path, "a\r\nb\r");
    ZelCStdFile file(path.c_str());
    ASSERT_TRUE(file.open(ZelText::TextRead));
    std::string got;
    char c = 0;
    while (file.readChar(c)) {
        got.push_back(c);
    }
    EXPECT_EQ(got, "a\nb\r");
}

TEST_F(ZelCStdFileTest, MisuseIsReportedAndKeepsState)
{
    ZelCStdFile file(path.c_str());
    FailedChecks capture;
    char c = 0;
    char buffer[8];
    EXPECT_EQ(file.write("x", 1, 1), 0);
    EXPECT_EQ(file.read(buffer, 1, 1), 0);
    EXPECT_EQ((std::vector<std::string>{"ZelCStdFile.cpp@70", "ZelCStdFile.cpp@82"}), capture.texts());
    EXPECT_FALSE(file.readChar(c));
    EXPECT_FALSE(file.writeChar('x'));
    EXPECT_FALSE(file.readLine(buffer, 8, false));
    const std::size_t closedReports = capture.reports().size();
    EXPECT_EQ(closedReports, 5u);
    EXPECT_FALSE(file.writeLine("x", true));
    EXPECT_EQ(capture.reports().size(), closedReports);

    EXPECT_FALSE(file.open(9));
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.open(ZelText::TextRead)); // missing file
    ASSERT_TRUE(file.open(ZelText::BinaryWrite));
    EXPECT_FALSE(file.open(ZelText::TextRead));
    EXPECT_TRUE(file.isOpen());
    EXPECT_EQ(file.getMode(), ZelText::BinaryWrite);
    EXPECT_EQ(file.write("x", 0, 1), 0);
    EXPECT_EQ(file.write("x", 1, 0), 0);
    EXPECT_EQ(capture.reports().size(), closedReports + 2);
}

TEST_F(ZelCStdFileTest, RemoveDeletesTheFile)
{
    TempFolder::writeFile(path, "x");
    ZelCStdFile file(path.c_str());
    ASSERT_TRUE(file.open(ZelText::BinaryRead));
    EXPECT_TRUE(file.remove());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(file.remove());
}
