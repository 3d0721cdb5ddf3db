/*
 * Checks VoIoDccmDataParser in both directions: frame() turns a packet into wire bytes, and
 * parse() turns reads, cut at arbitrary places, back into packets. The helpers reduce both sides
 * to plain byte vectors, so a case is a literal in and a literal out. A parser carries state from
 * one read to the next, so each stream gets a fresh one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "IoFsm/VoIoDccmDataParser.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

typedef std::vector<std::uint8_t> Bytes;

// The result is empty when frame() refuses; a real frame has at least its start and end byte, so
// the two cannot be confused. room is the size told to frame() and must not exceed the 64 bytes of
// the buffer.
Bytes framed(const Bytes& packet, long room = 32)
{
    std::uint8_t buffer[64] = {};
    const long length = VoIoDccmDataParser::frame(packet.data(), static_cast<long>(packet.size()), buffer, room);
    return length < 0 ? Bytes() : Bytes(buffer, buffer + length);
}

Bytes payload(const VoIoDccmPacket& packet)
{
    Bytes out(1, packet.type);
    out.insert(out.end(), packet.data, packet.data + packet.length);
    return out;
}

std::vector<Bytes> parseAll(VoIoDccmDataParser& parser, const std::vector<Bytes>& reads)
{
    std::vector<VoIoDccmPacket> packets;
    for (const Bytes& read : reads) {
        parser.parse(read.data(), static_cast<long>(read.size()), packets);
    }
    std::vector<Bytes> out;
    for (const VoIoDccmPacket& packet : packets) {
        out.push_back(payload(packet));
    }
    return out;
}

TEST(VoIoDccmDataParserTest, FramingEscapesTheFourMarkerBytes)
{
    // Five bytes with three markers among them need 5 + 3 escapes + start and end = 10 bytes, so
    // below room 10 is just enough and room 9 is not.
    EXPECT_EQ(Bytes({0x01, 0x10, 0x01, 0x10, 0x2B, 0x00, 0x10, 0x10, 0x64, 0x17}),
              framed({0x01, 0x2B, 0x00, 0x10, 0x64}));
    EXPECT_EQ(Bytes({0x01, 0x80, 0x17}), framed({0x80}));
    EXPECT_EQ(Bytes({0x01, 0x05, 0x10, 0x17, 0x17}), framed({0x05, 0x17}));
    // A frame that does not fit gives -1.
    EXPECT_EQ(Bytes(), framed({0x01, 0x2B, 0x00, 0x10, 0x64}, 9));
    EXPECT_EQ(10U, framed({0x01, 0x2B, 0x00, 0x10, 0x64}, 10).size());
}

TEST(VoIoDccmDataParserTest, PacketsComeOutOfTheStreamAsTheyArrive)
{
    struct Case {
        const char* what;
        std::vector<Bytes> reads;
        std::vector<Bytes> packets;
        std::size_t reports;
    };
    const Case cases[] = {
        {"leading garbage", {{0x55, 0x01, 0x80, 0x17}}, {{0x80}}, 1},
        {"split over two reads", {{0x01, 0x04, 0x10, 0x01}, {0x02, 0x03, 0x17}}, {{0x04, 0x01, 0x02, 0x03}}, 0},
        {"escape at the end of a read", {{0x01, 0x05, 0x10}, {0x17, 0x17}}, {{0x05, 0x17}}, 0},
        {"escaped end byte", {{0x01, 0x03, 0x10, 0x17, 0x02, 0x17}}, {{0x03, 0x17, 0x02}}, 0},
        {"two frames in one read", {{0x01, 0x80, 0x17, 0x01, 0x02, 0x07, 0x17}}, {{0x80}, {0x02, 0x07}}, 0},
        {"ten bytes are no packet",
         {{0x01, 0x03, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x17, 0x01, 0x80, 0x17}},
         {{0x80}},
         1},
    };
    for (const Case& c : cases) {
        VoIoDccmDataParser parser;
        FailedChecks checks;
        EXPECT_EQ(c.packets, parseAll(parser, c.reads)) << c.what;
        EXPECT_EQ(c.reports, checks.count()) << c.what;
        EXPECT_EQ(0, parser.pendingBytes()) << c.what;
    }
}

TEST(VoIoDccmDataParserTest, AFrameWithoutItsEndByteIsDroppedAfterSixtyFourBytesWithOneReport)
{
    Bytes endless(1, 0x01);
    endless.insert(endless.end(), 100, 0x33);
    const Bytes rest(200, 0x33);
    // In the first stream the escaped 0x17 must not end the dropped frame, or the 0x33 after it
    // would count as garbage and give a second report. In the second a bare 0x01 starts the next
    // frame although no end byte came before it.
    const std::vector<std::vector<Bytes>> streams = {
        {endless, rest, {0x33, 0x10, 0x17, 0x33, 0x17}, {0x01, 0x80, 0x17}},
        {endless, {0x33, 0x10, 0x01, 0x01, 0x80, 0x17}},
    };
    for (const std::vector<Bytes>& reads : streams) {
        VoIoDccmDataParser parser;
        FailedChecks checks;
        EXPECT_EQ(std::vector<Bytes>({{0x80}}), parseAll(parser, reads));
        EXPECT_EQ(std::vector<std::string>({"VoIoDccmDataParser(-2)@46"}), checks.texts());
        EXPECT_EQ(0, parser.pendingBytes());
        EXPECT_EQ(VoIoDccmDataParser::kBufferSize, parser.freeBytes());
    }
}

} // namespace
