// Session-information packets: the bytes on the wire, the parser's answers
// to short, flag-0 and mis-numbered packets, and random payloads.
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <enet/enet.h>

#include <gtest/gtest.h>

#include "QuorNet/quornet/peer/detail/SessionInfoPackets.h"
#include "ZelBasic/SerializationException.h"

namespace {

using namespace zel::quornet::peer::detail;
using zel::quornet::service::NetGuid;
using zel::quornet::service::Packet;
using zel::quornet::service::PacketPtr;

// Builds Syn and Ack packets, compares their bytes with a written-out layout, and feeds the parser
// good, cut, extended and random payloads. The guid made here has the bytes 0 to 15, so a shifted
// or reordered guid shows up in a comparison. Packets the builders would not make are put together
// by hand, and parser failures are turned into text so that they can be compared.
NetGuid countingGuid()
{
    NetGuid guid;
    for (std::size_t i = 0; i < guid.size(); ++i) {
        guid.data[i] = static_cast<std::uint8_t>(i);
    }
    return guid;
}

std::vector<std::uint8_t> sessionPayloadOf(const Packet& packet)
{
    return std::vector<std::uint8_t>(packet.getPayload(), packet.getPayload() + packet.getPayloadSize());
}

PacketPtr sessionPacketWith(std::uint32_t id, const std::vector<std::uint8_t>& payload)
{
    // Takes any id and payload, which lets the tests reach the parser with packets the builders
    // never produce.
    PacketPtr packet(new Packet(id, static_cast<std::uint32_t>(payload.size())));
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!payload.empty()) {
        std::memcpy(packet->getPayload(), payload.data(), payload.size());
    }
    return packet;
}

std::string parseError(const Packet& packet)
{
    try {
        // The result is dropped, as only the outcome matters. An exception of another type is not
        // caught here and fails the test.
        SessionInfoPacketParser().parse(packet);
    } catch (const zel::exception::SerializationException& e) {
        return e.getText();
    }
    return "no exception";
}

TEST(SessionInfoPacketsTest, SynAndAckCarryTheTwentyNineBytePayload)
{
    // Flag 1 comes first, then eight zero bytes, the session number at offset 9 with its lowest
    // byte first, and the guid from offset 13: 1 + 8 + 4 + 16 = 29.
    const std::vector<std::uint8_t> expected{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                             10, 11, 12, 13, 14, 15};
    PacketPtr syn = SessionInfoSynPacketBuilder().build(SessionInfo(1, countingGuid()));
    PacketPtr ack = SessionInfoAckPacketBuilder().build(SessionInfo(1, countingGuid()));
    EXPECT_EQ(10u, syn->getPacketId());
    EXPECT_EQ(11u, ack->getPacketId());
    EXPECT_EQ(expected, sessionPayloadOf(*syn));
    EXPECT_EQ(expected, sessionPayloadOf(*ack));

    // A default session information has number 0 and a nil guid, so only the flag differs from
    // zero.
    std::vector<std::uint8_t> nil(29, 0);
    nil[0] = 1;
    EXPECT_EQ(nil, sessionPayloadOf(*SessionInfoSynPacketBuilder().build(SessionInfo())));

    // The largest number fills all four bytes, offsets 9 to 12, and must come back unchanged.
    PacketPtr allOnes = SessionInfoSynPacketBuilder().build(SessionInfo(0xFFFFFFFFu, countingGuid()));
    EXPECT_EQ((std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}),
              std::vector<std::uint8_t>(allOnes->getPayload() + 9, allOnes->getPayload() + 13));
    SessionInfoPtr parsed = SessionInfoPacketParser().parse(*allOnes);
    EXPECT_EQ(0xFFFFFFFFu, parsed->sessionId);
    EXPECT_EQ(countingGuid(), parsed->guid);
}

TEST(SessionInfoPacketsTest, ParserAcceptsFlagZeroAndIgnoresTrailingBytes)
{
    // Flag 0: no object id; session at offset 5, guid at offset 9.
    std::vector<std::uint8_t> flagZero{0, 0, 0, 0, 0, 7, 0, 0, 0};
    for (std::uint8_t b = 0; b < 16; ++b) {
        flagZero.push_back(b);
    }
    ASSERT_EQ(25u, flagZero.size());
    SessionInfoPtr info = SessionInfoPacketParser().parse(*sessionPacketWith(11, flagZero));
    EXPECT_EQ(7u, info->sessionId);
    EXPECT_EQ(countingGuid(), info->guid);

    PacketPtr built = SessionInfoSynPacketBuilder().build(SessionInfo(42, countingGuid()));
    std::vector<std::uint8_t> longer = sessionPayloadOf(*built);
    // Three extra bytes make 32; the parser reads the first 29 and still returns 42.
    longer.insert(longer.end(), {0xAA, 0xBB, 0xCC});
    EXPECT_EQ(42u, SessionInfoPacketParser().parse(*sessionPacketWith(10, longer))->sessionId);
}

TEST(SessionInfoPacketsTest, ParserRefusesOtherIdsAndShortPayloads)
{
    PacketPtr good = SessionInfoSynPacketBuilder().build(SessionInfo(1, countingGuid()));
    // The payload is complete, so the id alone causes the refusal. 9 and 12 are the nearest values
    // on either side of the valid 10 and 11.
    EXPECT_EQ("Incorrect packet id: 12", parseError(*sessionPacketWith(12, sessionPayloadOf(*good))));
    EXPECT_EQ("Incorrect packet id: 9", parseError(*sessionPacketWith(9, sessionPayloadOf(*good))));
    const std::vector<std::uint8_t> full = sessionPayloadOf(*good);
    // The cuts fall before the flag, right after it, inside and right after the eight bytes that
    // follow, inside and right after the session number, and one byte before the end of the guid.
    for (std::size_t size : {0u, 1u, 5u, 9u, 12u, 13u, 28u}) {
        std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<long>(size));
        EXPECT_EQ("input stream error", parseError(*sessionPacketWith(10, cut))) << size;
    }
}

TEST(SessionInfoPacketsTest, RandomPayloadsParseOrFailCleanly)
{
    // A fixed seed gives the same payloads on every run, so a failing round can be repeated.
    std::mt19937 random(25);
    for (int round = 0; round < 500; ++round) {
        // Lengths run from 0 to 39 and so fall on both sides of the limits of 25 and 29.
        std::vector<std::uint8_t> payload(random() % 40);
        for (std::uint8_t& byte : payload) {
            byte = static_cast<std::uint8_t>(random());
        }
        // Gives ids 9 to 12: the two valid ones and one neighbour on each side.
        const std::uint32_t id = 9 + random() % 4;
        // Any flag other than zero needs 29 bytes, zero needs 25. An empty payload has no flag to
        // read and is put with the 29, which it fails as well.
        const bool expectedOk = (id == 10 || id == 11) && payload.size() >= (payload.empty() || payload[0] ? 29u : 25u);
        PacketPtr packet = sessionPacketWith(id, payload);
        const std::string error = parseError(*packet);
        EXPECT_EQ(expectedOk, error == "no exception") << round << ": " << error;
    }
}

} // namespace
