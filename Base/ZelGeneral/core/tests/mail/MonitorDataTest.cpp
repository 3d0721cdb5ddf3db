/*
 * Checks the lines kept by MonitorData, using BaseMessageData as the concrete class. The tests
 * cover numbering and splitting, the limit of 500 chunks, copying a window counted from the newest
 * line, and lines held back until release. Results are copied into vectors of strings so that
 * content and order are compared in one step.
 */
#include "ZelGeneral/mail/MonitorData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZelGeneral/mail/BaseMessageData.h"

namespace {

std::vector<std::string> monitorDataCopy(MonitorData& data, long skip, long count, long* answer = nullptr)
{
    ZelList<ZelString> lines;
    // The stale entry proves that copyLines replaces the list's content; if it only appended,
    // "left over" would lead each result.
    lines.addTail(ZelString("left over"));
    const long result = data.copyLines(skip, count, lines);
    std::vector<std::string> texts;
    for (ZelList<ZelString>::Node* node = lines.getHead(); node != nullptr; node = node->next) {
        texts.push_back(node->value.c_str());
    }
    if (answer != nullptr) {
        *answer = result;
    }
    return texts;
}

} // namespace

TEST(MonitorDataTest, LinesAreNumberedCutAtTheLineFeedAndSplitInto73)
{
    // "1:" and the text: 73, 146 and 147 characters formatted.
    struct Case {
        std::string text;
        std::vector<std::string> chunks;
    };
    const std::string x71(71, 'x');
    const std::string x144(144, 'y');
    const std::string x145(145, 'z');
    // 146 characters fill two chunks exactly and leave no empty third one, while 147 leave a
    // single "z". An empty text still makes a line, with nothing but its number.
    const std::vector<Case> cases = {
        {"hello", {"1:hello"}},
        {"a\nb", {"1:a"}},
        {"\nrest", {"1:"}},
        {"", {"1:"}},
        {x71, {"1:" + x71}},
        {x144, {("1:" + x144).substr(0, 73), ("1:" + x144).substr(73)}},
        {x145, {("1:" + x145).substr(0, 73), ("1:" + x145).substr(73, 73), "z"}},
    };
    for (const Case& c : cases) {
        BaseMessageData data;
        data.writeLine(c.text.c_str(), true);
        // The line count is a count of chunks, so one written line may add several.
        EXPECT_EQ(static_cast<long>(c.chunks.size()), data.getLineCount()) << c.text;
        EXPECT_EQ(c.chunks, monitorDataCopy(data, 0, data.getLineCount())) << c.text;
    }
}

TEST(MonitorDataTest, QueueKeepsThe500NewestChunks)
{
    BaseMessageData data;
    for (int i = 0; i < 501; ++i) {
        data.addLine("l");
    }
    EXPECT_EQ(500, data.getLineCount());
    const std::vector<std::string> all = monitorDataCopy(data, 0, 1000);
    ASSERT_EQ(500u, all.size());
    EXPECT_EQ("2:l", all.front());
    EXPECT_EQ("501:l", all.back());
}

TEST(MonitorDataTest, CopyLinesSkipsTheNewestAndKeepsQueueOrder)
{
    BaseMessageData data;
    data.addLine("a");
    data.addLine("b");
    data.addLine("c");
    struct Case {
        long skip;
        long count;
        std::vector<std::string> lines;
    };
    // skip counts back from the newest line, and count then takes the newest of what is left,
    // oldest first. With skip 1 and count 5, "c" is passed over and only two lines remain; a skip
    // of 3 or more leaves nothing.
    const std::vector<Case> cases = {
        {0, 3, {"1:a", "2:b", "3:c"}}, {1, 5, {"1:a", "2:b"}}, {0, 2, {"2:b", "3:c"}},
        {1, 1, {"2:b"}},               {3, 5, {}},              {7, 1, {}},
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        long answer = -1;
        EXPECT_EQ(c.lines, monitorDataCopy(data, c.skip, c.count, &answer)) << c.skip << "/" << c.count;
        EXPECT_EQ(static_cast<long>(c.lines.size()), answer);
    }
}

TEST(MonitorDataTest, HeldLinesAreNumberedButNotCountedUntilReleased)
{
    BaseMessageData data;
    data.addLine("before");
    data.hold();
    data.addLine("held");
    data.addLine("also held");
    // The held lines already have numbers 2 and 3, but neither the count nor a copy shows them
    // yet.
    EXPECT_EQ(1, data.getLineCount());
    EXPECT_EQ((std::vector<std::string>{"1:before"}), monitorDataCopy(data, 0, 10));
    data.release();
    data.addLine("after");
    EXPECT_EQ((std::vector<std::string>{"1:before", "2:held", "3:also held", "4:after"}),
              monitorDataCopy(data, 0, 10));
    // remove clears the lines but not the numbering, so the next line is number 5.
    EXPECT_TRUE(data.remove());
    EXPECT_EQ(0, data.getLineCount());
    data.addLine("next");
    EXPECT_EQ((std::vector<std::string>{"5:next"}), monitorDataCopy(data, 0, 10));
}
