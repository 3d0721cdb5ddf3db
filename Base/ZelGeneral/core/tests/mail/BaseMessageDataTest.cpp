/*
 * Checks the line queues of BaseMessageData: how writeLine numbers, cuts and splits a text, how
 * the selector picks the queue, what a full queue drops and which operations are refused. Each
 * test has an object of its own, so its numbering starts at 1.
 */
#include "ZelGeneral/mail/BaseMessageData.h"

#include <gtest/gtest.h>

#include <string>

#include "ZelBasicTest/FailedChecks.h"

TEST(BaseMessageDataTest, LinesAreNumberedCutAtNewlineAndSplit)
{
    BaseMessageData data;
    EXPECT_TRUE(data.writeLine("first\nignored", true));
    const std::string longText(148, 'x');
    EXPECT_TRUE(data.writeLine(ZelString(longText.c_str()), true));

    ZelString line;
    ASSERT_TRUE(data.takeLine(0, line));
    EXPECT_STREQ("1:first", line.c_str());
    ASSERT_EQ(3, data.countLines(0));
    // "2:" and 148 characters make 150, split into 73, 73 and 4; only the first chunk carries the
    // number.
    for (long chunk : {73L, 73L, 4L}) {
        ASSERT_TRUE(data.takeLine(0, line));
        EXPECT_EQ(chunk, line.getLength());
    }
    EXPECT_FALSE(data.takeLine(0, line));
}

TEST(BaseMessageDataTest, SelectorChoosesTheQueueAndRemoveClearsTheFirst)
{
    BaseMessageData data;
    data.writeLine("a", true);
    data.setSelector(1);
    data.writeLine("b", true);
    EXPECT_EQ(1, data.countLines(0));
    EXPECT_EQ(1, data.countLines(1));
    EXPECT_TRUE(data.remove());
    EXPECT_EQ(0, data.countLines(0));
    ZelString line;
    ASSERT_TRUE(data.takeLine(1, line));
    EXPECT_STREQ("2:b", line.c_str());
}

TEST(BaseMessageDataTest, FullQueueDropsTheOldestLine)
{
    BaseMessageData data;
    for (int i = 0; i < 501; ++i) {
        data.writeLine("line", true);
    }
    EXPECT_EQ(500, data.countLines(0));
    ZelString line;
    ASSERT_TRUE(data.takeLine(0, line));
    EXPECT_STREQ("2:line", line.c_str());
}

TEST(BaseMessageDataTest, ReadingAndCharactersAreRefused)
{
    FailedChecks checks;
    BaseMessageData data;
    ZelString line;
    char buffer[8];
    char c = 0;
    EXPECT_FALSE(data.writeChar('x'));
    EXPECT_FALSE(data.readChar(c));
    EXPECT_FALSE(data.readLine(line, false));
    EXPECT_FALSE(data.readLine(buffer, 8, false));
    // The texts stand in call order, with the ZelString overload of readLine before the buffer
    // one.
    EXPECT_EQ((std::vector<std::string>{"BaseMessageData@31", "BaseMessageData@48", "BaseMessageData@60",
                                         "BaseMessageData@54"}),
              checks.texts());
}
