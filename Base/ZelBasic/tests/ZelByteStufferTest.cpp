#include "ZelBasic/ZelByteStuffer.h"
#include "ZelBasicTest/FailedChecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes encode(const Bytes& source)
{
    Bytes frame(2 * source.size() + 2);
    const std::int32_t n = ZelByteStuffer::encode(source.data(), static_cast<std::int32_t>(source.size()),
                                                  frame.data(), static_cast<std::int32_t>(frame.size()));
    EXPECT_GE(n, 2);
    frame.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return frame;
}

TEST(ZelByteStufferTest, EscapesFramingBytesAndDecodesBack)
{
    const Bytes frame = encode({0x41, 0x01, 0x2B});
    EXPECT_EQ((Bytes{0x01, 0x41, 0x10, 0x01, 0x10, 0x2B, 0x17}), frame);

    Bytes data(8);
    const unsigned char* end = nullptr;
    EXPECT_EQ(3, ZelByteStuffer::decode(frame.data(), 7, data.data(), 8, end));
    EXPECT_EQ(frame.data() + 7, end);
    data.resize(3);
    EXPECT_EQ((Bytes{0x41, 0x01, 0x2B}), data);
}

TEST(ZelByteStufferTest, EveryByteValueSurvivesARoundTrip)
{
    Bytes source;
    for (int b = 0; b < 256; ++b) {
        source.push_back(static_cast<unsigned char>(b));
    }
    const Bytes frame = encode(source);
    EXPECT_EQ(256u + 4u + 2u, frame.size());
    Bytes data(256);
    const unsigned char* end = nullptr;
    EXPECT_EQ(256, ZelByteStuffer::decode(frame.data(), static_cast<std::int32_t>(frame.size()), data.data(), 256, end));
    EXPECT_EQ(source, data);
}

TEST(ZelByteStufferTest, EncodeRefusesATooSmallDestination)
{
    const unsigned char source[] = {0x41, 0x01, 0x2B};
    unsigned char frame[7] = {};
    EXPECT_EQ(-1, ZelByteStuffer::encode(source, 3, frame, 6));
    EXPECT_EQ(0, frame[0]);
    EXPECT_EQ(7, ZelByteStuffer::encode(source, 3, frame, 7));
    EXPECT_EQ(-1, ZelByteStuffer::encode(source, 0, frame, 1));
    EXPECT_EQ(2, ZelByteStuffer::encode(nullptr, 0, frame, 2));
}

TEST(ZelByteStufferTest, BadOrIncompleteFrames)
{
    FailedChecks asserts;
    unsigned char data[8];
    const unsigned char* end = nullptr;

    const unsigned char noStart[] = {0x41, 0x17};
    EXPECT_EQ(-1, ZelByteStuffer::decode(noStart, 2, data, 8, end));
    ASSERT_EQ(1u, asserts.reports().size());
    EXPECT_EQ(100, asserts.reports()[0].line);

    const unsigned char noEnd[] = {0x01, 0x41, 0x42};
    EXPECT_EQ(0, ZelByteStuffer::decode(noEnd, 3, data, 8, end));
    const unsigned char endsOnEscape[] = {0x01, 0x41, 0x10};
    EXPECT_EQ(0, ZelByteStuffer::decode(endsOnEscape, 3, data, 8, end));
    EXPECT_EQ(0, ZelByteStuffer::decode(noEnd, 0, data, 8, end));
    EXPECT_EQ(nullptr, end);
    EXPECT_EQ(1u, asserts.reports().size());
}

TEST(ZelByteStufferTest, DecodeNeverWritesBeyondTheDestination)
{
    FailedChecks asserts;
    const unsigned char frame[] = {0x01, 0x41, 0x42, 0x43, 0x17};
    unsigned char data[4] = {0, 0, 0, 0xEE};
    const unsigned char* end = nullptr;
    EXPECT_EQ(-1, ZelByteStuffer::decode(frame, 5, data, 2, end));
    EXPECT_EQ(1u, asserts.reports().size());
    EXPECT_EQ(0xEE, data[3]);
    EXPECT_EQ(nullptr, end);
    EXPECT_EQ(3, ZelByteStuffer::decode(frame, 5, data, 3, end));
}

TEST(ZelByteStufferTest, BackToBackFramesDecodeOneAtATime)
{
    Bytes stream = encode({0x17, 0x05});
    const Bytes second = encode({0x10});
    stream.insert(stream.end(), second.begin(), second.end());

    unsigned char data[4];
    const unsigned char* end = nullptr;
    const auto total = static_cast<std::int32_t>(stream.size());
    EXPECT_EQ(2, ZelByteStuffer::decode(stream.data(), total, data, 4, end));
    EXPECT_EQ(0x17, data[0]);
    EXPECT_EQ(0x05, data[1]);
    ASSERT_EQ(stream.data() + 5, end);

    const unsigned char* next = end;
    EXPECT_EQ(1, ZelByteStuffer::decode(next, total - static_cast<std::int32_t>(next - stream.data()), data, 4, end));
    EXPECT_EQ(0x10, data[0]);
    EXPECT_EQ(stream.data() + stream.size(), end);
}

} // namespace
