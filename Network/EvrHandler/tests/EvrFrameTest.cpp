#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EvrHandler/EvrFrame.h"

using namespace evr;

TEST(EvrFrameTest, ChecksumIsTheXmodemCrcWrittenInFourLowerCaseDigits)
{
    EXPECT_EQ(0x9dd6, frameCrc("abc"));
    EXPECT_EQ("$0101:*9709\r\n", finishFrame("$0101:*"));
    EXPECT_EQ("$0700:06*b598\r\n", finishFrame("$0700:06*"));
    EXPECT_EQ("$2a00:15*\r\n", negativeAcknowledgement(0x2a));
}

TEST(EvrFrameTest, ReceivedChecksumsAreCheckedInEitherCase)
{
    // Find a frame whose CRC has a leading zero digit.
    std::string body;
    for (int i = 0; i < 4096; ++i) {
        body = "$01" + std::to_string(i) + ":*";
        if (frameCrc(body) < 0x1000) {
            break;
        }
    }
    ASSERT_LT(frameCrc(body), 0x1000);
    std::string good = finishFrame(body);
    EXPECT_EQ('0', good[body.size()]);
    EXPECT_EQ(FrameChecksum::kGood, checkFrameChecksum(good));
    std::string upper = good;
    for (std::size_t i = body.size(); i < body.size() + 4; ++i) {
        upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
    }
    EXPECT_EQ(FrameChecksum::kGood, checkFrameChecksum(upper));

    struct Case {
        const char* line;
        FrameChecksum expected;
    } cases[] = {
        {"$0101:*9708\r\n", FrameChecksum::kWrong},
        {"$0101:*970\r\n", FrameChecksum::kMissing},
        {"$0101:*97090\r\n", FrameChecksum::kMissing},
        {"$0101:\r\n", FrameChecksum::kMissing},
        {"", FrameChecksum::kMissing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, checkFrameChecksum(c.line)) << c.line;
    }
}

TEST(EvrFrameTest, TokensSkipRunsOfDelimitersAndEndWithTheChecksum)
{
    EXPECT_EQ((std::vector<std::string>{"0101", "9709\r\n"}), frameTokens("$0101:*9709\r\n"));
    EXPECT_EQ((std::vector<std::string>{"0512", "abc", "1a2b\r\n"}), frameTokens("$0512:\"abc\",\"\",*1a2b\r\n"));
    EXPECT_TRUE(frameTokens("$:,\"*").empty());

    std::uint8_t sequence = 9;
    std::uint8_t type = 9;
    EXPECT_TRUE(parseFrameHeader("ffB0", sequence, type));
    EXPECT_EQ(0xff, sequence);
    EXPECT_EQ(0xb0, type);
    for (const char* bad : {"010", "01011", "x101", ""}) {
        EXPECT_FALSE(parseFrameHeader(bad, sequence, type)) << bad;
        EXPECT_EQ(0, sequence);
        EXPECT_EQ(0, type);
    }
}

TEST(EvrFrameTest, RealsHaveAThreeDigitExponent)
{
    EXPECT_EQ("1.2345e+001", formatReal(12.345, 4));
    EXPECT_EQ("-5.00000000e-003", formatReal(-0.005, 8));
    EXPECT_EQ("0.0000e+000", formatReal(0.0, 4));
    EXPECT_EQ("1.0000e+100", formatReal(1e100, 4));
}

TEST(EvrFrameTest, LinesAreJoinedAcrossReadsSplitWithinOneAndOverlongOnesDropped)
{
    FrameLineCollector collector;
    std::vector<std::pair<std::string, bool>> lines;
    const auto handler = [&](const std::string& line, bool overlong) { lines.emplace_back(line, overlong); };

    const std::string frame = "$0101:*9709\r\n";
    for (char c : frame) {
        collector.add(&c, 1, handler);
    }
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(frame, lines[0].first);

    lines.clear();
    const std::string two = frame + "$0201:*abcd\r\n";
    collector.add(two.data(), two.size(), handler);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("$0201:*abcd\r\n", lines[1].first);

    // 200 bytes without a line end, then the end and a good frame: one
    // overlong report, then the good frame.
    lines.clear();
    const std::string junk(200, 'x');
    collector.add(junk.data(), junk.size(), handler);
    collector.add("\r", 1, handler);
    collector.add("\n", 1, handler);
    collector.add(frame.data(), frame.size(), handler);
    ASSERT_EQ(2u, lines.size());
    EXPECT_TRUE(lines[0].second);
    EXPECT_EQ(FrameLineCollector::kMaxLine, lines[0].first.size());
    EXPECT_EQ(frame, lines[1].first);
    EXPECT_FALSE(lines[1].second);
}
