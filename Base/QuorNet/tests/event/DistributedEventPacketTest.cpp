// The distributed-event packet: its bytes, the header the parser accepts,
// the refusal of bad packets and the builder's storage.
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <enet/enet.h>

#include <gtest/gtest.h>

#include "QuorNet/event/detail/DistributedEventPacket.h"
#include "ZelBasic/SerializationException.h"
#include "ZelBasicTest/ArchiveBytes.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/Qos.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "QuorNetTest/NetTestEvents.h"
#include "event/EventTestFakes.h"

namespace {

using zel::events::Event;
using zel::events::Qos;
using zel::events::detail::DistributedDispatchEvent;
using zel::events::detail::DistributedEventPacketBuilder;
using zel::events::detail::DistributedEventPacketParser;
using zel::exception::SerializationException;
using zel::exception::UnregisteredTypeException;
using zel::quornet::service::ModuleAddress;
using zel::quornet::service::Packet;
using zel::quornet::service::PacketPtr;

// An event in its envelope from module 2.
DistributedDispatchEvent envelopeOf(Event* event, const Qos* qos = nullptr)
{
    return eventnettest::envelopeOf(event, ModuleAddress::create(2), qos);
}

// Writes the envelope without the builder, which gives the tests the archive bytes to expect
// inside a packet.
std::string archiveOf(const DistributedDispatchEvent& envelope)
{
    return archivetest::write([&](zel::serialization::IOutputArchive& ar) { ar << envelope; });
}

std::string le32(std::uint32_t v)
{
    std::string out;
    // Lowest byte first, whatever the machine's own order: 8 becomes 08 00 00 00.
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>(v >> (8 * i)));
    }
    return out;
}

std::string payloadOf(const Packet& packet)
{
    return std::string(reinterpret_cast<const char*>(packet.getPayload()), packet.getPayloadSize());
}

PacketPtr packetWith(const std::string& payload, std::uint32_t packetId = 1)
{
    // The default id 1 is the one the builder writes and the parser accepts, so a test changes it
    // only to provoke a refusal.
    PacketPtr packet(new Packet(packetId, static_cast<std::uint32_t>(payload.size())));
    std::memcpy(packet->getPayload(), payload.data(), payload.size());
    return packet;
}

std::string serializationText(const PacketPtr& packet)
{
    // Reduces the outcome to a string that tests can compare. The unregistered type has its own
    // handler ahead of the general one, so the two stay distinguishable; an exception of any other
    // kind escapes and fails the test.
    try {
        DistributedEventPacketParser().parse(*packet);
    } catch (const UnregisteredTypeException&) {
        return "unregistered";
    } catch (const SerializationException& e) {
        return e.getText();
    }
    return "parsed";
}

TEST(DistributedEventPacketTest, PayloadIsMarkerLengthQosValueAndTheArchive)
{
    const Qos zero(0, 1);
    const Qos seven(7, 2);
    struct Case {
        const Qos* qos;
        std::uint32_t value;
    };
    // The header value is the first Qos argument, so Qos(7, 2) gives 7. Without a Qos it is 1,
    // which the Qos(0, 1) case keeps apart from a real 0.
    for (const Case& c : {Case{nullptr, 1}, Case{&zero, 0}, Case{&seven, 7}}) {
        const DistributedDispatchEvent envelope = envelopeOf(new nettest::EvNetText("drill"), c.qos);
        const std::string archive = archiveOf(envelope);
        DistributedEventPacketBuilder builder(1024);
        const PacketPtr packet = builder.create(envelope);

        EXPECT_EQ(1u, packet->getPacketId());
        EXPECT_EQ(le32(0x17424711) + le32(8) + le32(c.value) + archive, payloadOf(*packet)) << c.value;
        // The 24 bytes are the three header words in the payload, 12 bytes, and another 12 for the
        // packet's own header in front of it.
        EXPECT_EQ(archive.size() + 24, packet->getENetPacket()->dataLength);
        EXPECT_EQ(static_cast<std::int32_t>(c.value), DistributedEventPacketParser().readHeaderValue(*packet));
    }
}

TEST(DistributedEventPacketTest, ParsedEnvelopeCarriesEqualEvents)
{
    // The 300 characters of the second event do not fit the reserve of 64, so the builder has to
    // grow. Both packets are built before either is parsed, which shows that the first does not
    // depend on storage the second one reuses.
    DistributedEventPacketBuilder builder(64);
    const Qos qos(3, 6);
    const PacketPtr numbers = builder.create(envelopeOf(new nettest::EvNetNumbers({5, -1, 70000}), &qos));
    const PacketPtr text = builder.create(envelopeOf(new nettest::EvNetText(std::string(300, 'x'))));

    const auto first = DistributedEventPacketParser().parse(*numbers);
    const auto* carried = dynamic_cast<const nettest::EvNetNumbers*>(first->getEvent().get());
    ASSERT_NE(nullptr, carried);
    EXPECT_EQ((std::vector<std::int32_t>{5, -1, 70000}), carried->numbers);
    // Compares the whole Qos. The header carries only the 3, so the 6 must have come through the
    // archive.
    EXPECT_EQ(qos, first->getQos());
    ASSERT_NE(nullptr, first->getAddress());
    EXPECT_TRUE(*ModuleAddress::create(2) == *first->getAddress());

    const auto second = DistributedEventPacketParser().parse(*text);
    const auto* carriedText = dynamic_cast<const nettest::EvNetText*>(second->getEvent().get());
    ASSERT_NE(nullptr, carriedText);
    EXPECT_EQ(std::string(300, 'x'), carriedText->text);

    // An envelope without an event is valid too and comes back with a null event.
    const PacketPtr none = builder.create(DistributedDispatchEvent());
    EXPECT_EQ(nullptr, DistributedEventPacketParser().parse(*none)->getEvent());
}

TEST(DistributedEventPacketTest, HeaderLengthPlacesTheArchiveAndGivesTheValue)
{
    const std::string archive = archiveOf(envelopeOf(new nettest::EvNetPlain(41)));
    struct Case {
        std::string payload;
        std::int32_t value;
    };
    // The length word counts itself and what follows, but not the marker, so the archive starts at
    // length + 4. Length 12 skips 16 bytes and reads 9 from the first four value bytes. Length 4
    // leaves no value byte and gives the default 1; length 5 leaves one byte, 3; length 6 leaves
    // 00 02, read low byte first as 0x200.
    const Case cases[] = {
        {archive, 1},                                                    // no marker: all archive
        {le32(0x17424711) + le32(12) + le32(9) + le32(0xAA) + archive, 9}, // skips 16 bytes
        {le32(0x17424711) + le32(4) + archive, 1},
        {le32(0x17424711) + le32(5) + std::string("\x03", 1) + archive, 3},
        {le32(0x17424711) + le32(6) + std::string("\x00\x02", 2) + archive, 0x200},
    };
    for (const Case& c : cases) {
        const PacketPtr packet = packetWith(c.payload);
        EXPECT_EQ(c.value, DistributedEventPacketParser().readHeaderValue(*packet)) << c.payload.size();
        const auto envelope = DistributedEventPacketParser().parse(*packet);
        const auto* plain = dynamic_cast<const nettest::EvNetPlain*>(envelope->getEvent().get());
        ASSERT_NE(nullptr, plain) << c.payload.size();
        EXPECT_EQ(41, plain->sequence);
    }

    // Too short to hold a header, whatever its first word.
    for (const std::string& shortPayload : {std::string(), le32(0x17424711) + le32(8)}) {
        EXPECT_EQ(1, DistributedEventPacketParser().readHeaderValue(*packetWith(shortPayload)));
    }
    // A header that claims more value bytes than the payload holds: only the
    // one there is read.
    EXPECT_EQ(5, DistributedEventPacketParser().readHeaderValue(
                         *packetWith(le32(0x17424711) + le32(8) + std::string("\x05", 1))));
}

TEST(DistributedEventPacketTest, BadPacketsAreRefusedWithSerializationErrors)
{
    std::string archive = archiveOf(envelopeOf(new nettest::EvNetText("bore")));
    const std::string header = le32(0x17424711) + le32(8) + le32(1);

    // Header and archive are both valid here, so the id alone causes the refusal.
    EXPECT_EQ("Invalid packet id: 10.", serializationText(packetWith(header + archive, 10)));
    // The payload is four words, 16 bytes. Length 13 would put the archive at 13 + 4 = 17, one
    // byte too far. 0xFFFFFFFF + 4 would wrap to 3 in 32 bits and look valid, so this case shows
    // that the limit holds without such a wrap.
    EXPECT_EQ("Header length 4294967295 beyond the payload of 16 bytes",
              serializationText(packetWith(le32(0x17424711) + le32(0xFFFFFFFF) + le32(1) + le32(0))));
    EXPECT_EQ("Header length 13 beyond the payload of 16 bytes",
              serializationText(packetWith(le32(0x17424711) + le32(13) + le32(1) + le32(0))));

    // Cutting three bytes off the archive must give an ordinary serialization error; its exact
    // text is left open.
    const std::string truncated = serializationText(packetWith(header + archive.substr(0, archive.size() - 3)));
    EXPECT_NE("parsed", truncated);
    EXPECT_NE("unregistered", truncated);

    const std::string key = "{7C1D3E52-4A0B-4F6E-9B1A-2D5E8F301A12}";
    const std::size_t at = archive.find(key);
    // Without this check, a key missing from the archive would make the replace below throw
    // instead of giving a clear failure.
    ASSERT_NE(std::string::npos, at);
    // The new key has the same length as the old, so the rest of the archive keeps its place and
    // only the class lookup changes.
    archive.replace(at, key.size(), "{00000000-0000-0000-0000-000000000000}");
    EXPECT_EQ("unregistered", serializationText(packetWith(header + archive)));

    // The fixed seed gives the same 200 inputs on each run, so the round number in a failure is
    // enough to repeat it.
    std::mt19937 random(26);
    for (int round = 0; round < 200; ++round) {
        std::string noise(random() % 96, '\0');
        for (char& c : noise) {
            c = static_cast<char>(random());
        }
        // Even rounds put a valid header in front, so the noise reaches the archive reader; odd
        // rounds let it meet the header check first. Lengths run from 0 to 95, which includes the
        // empty payload.
        if (round % 2 == 0) {
            noise = header + noise;
        }
        EXPECT_NE("parsed", serializationText(packetWith(noise))) << round;
    }
}

TEST(DistributedEventPacketTest, SavingFailureNamesTheArchiveErrorAndTheEvent)
{
    DistributedEventPacketBuilder builder(64);
    std::string first;
    try {
        builder.create(envelopeOf(new nettest::EvUnexported()));
        // Reached only when create() returns without throwing.
        FAIL() << "an unexported class was written";
    } catch (const SerializationException& e) {
        first = e.getText();
    }
    const std::string name = boost::intrusive_ptr<Event>(new nettest::EvUnexported())->getTypeName();
    const std::string tail = " when serializing: " + name;
    // Strictly greater, so some archive error text must stand before the tail; it also keeps the
    // subtraction in the next check from wrapping.
    ASSERT_GT(first.size(), tail.size());
    EXPECT_EQ(tail, first.substr(first.size() - tail.size()));

    try {
        builder.create(envelopeOf(new nettest::EvUnexported()));
        FAIL() << "an unexported class was written";
    } catch (const SerializationException& e) {
        // Equal texts show that nothing of the first failure is carried into the second message.
        EXPECT_EQ(first, e.getText()) << "each failure builds its own message";
    }

    // The same builder has failed twice by now and must still write a packet that parses.
    const PacketPtr after = builder.create(envelopeOf(new nettest::EvNetPlain(3)));
    // A cast to a reference throws on the wrong event type, so no null check is needed to fail the
    // test.
    EXPECT_EQ(3, dynamic_cast<const nettest::EvNetPlain&>(
                     *DistributedEventPacketParser().parse(*after)->getEvent()).sequence);
}

TEST(DistributedEventPacketTest, StorageIsGivenBackOnlyAfterAnArchiveOverTwiceTheReserve)
{
    constexpr std::uint32_t kMiB = 1048576;
    DistributedEventPacketBuilder builder(kMiB);
    EXPECT_GE(builder.getStorageCapacity(), kMiB);

    // With a reserve of 1 MiB the limit is 2 MiB. This archive holds over 3 MiB of text, so the
    // storage must be given back and the capacity end between 1 and 2 MiB.
    builder.create(envelopeOf(new nettest::EvNetText(std::string(3 * kMiB, 'a'))));
    EXPECT_GE(builder.getStorageCapacity(), kMiB);
    EXPECT_LT(builder.getStorageCapacity(), 2u * kMiB);

    // One and a half MiB is more than the reserve but below the 2 MiB limit, so the grown storage
    // is kept and the capacity stays at 1572864 bytes or more.
    builder.create(envelopeOf(new nettest::EvNetText(std::string(3 * kMiB / 2, 'b'))));
    EXPECT_GE(builder.getStorageCapacity(), 3u * kMiB / 2);
}

} // namespace
