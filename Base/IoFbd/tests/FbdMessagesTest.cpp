/*
 * Tests the way of a message from raw bytes to a typed event, together with the version format and
 * the input streams. Bytes go through a stream into the message factory, and the message it makes
 * goes into the event factory, which picks the event type by the message type. The registries used
 * are global, so whatever a test added would stay for the others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IoFbd/messages/FbdInStream.h"
#include "IoFbd/messages/FbdMessage.h"
#include "IoFbd/messages/FbdVersion.h"
#include "IoFbd/messages/MessageEvents.h"
#include "IoFbd/messages/MessageParsers.h"

using namespace zel::iofbd;
using RegistryFailure = zel::iofbd::detail::RegistryException<FbdMsgType>;

namespace {

// The 19 bytes of a time measurement with the samples 1..9.
std::vector<std::uint8_t> timeMessage()
{
    // The type byte 7 and nine 16-bit samples, low byte first: 1 + 9 * 2 = 19 bytes.
    std::vector<std::uint8_t> bytes = {7};
    for (std::uint8_t sample = 1; sample <= 9; ++sample) {
        bytes.push_back(sample);
        bytes.push_back(0);
    }
    return bytes;
}

// Type byte 8, the heap value in four bytes with the lowest first, and zeros up to 19 bytes. 70000
// is 0x00011170 and gives 70 11 01 00 in hex.
std::vector<std::uint8_t> heapMemoryMessage(std::uint32_t heap)
{
    std::vector<std::uint8_t> bytes(19, 0);
    bytes[0] = 8;
    for (int i = 0; i < 4; ++i) {
        bytes[1 + i] = static_cast<std::uint8_t>(heap >> (8 * i));
    }
    return bytes;
}

std::vector<std::uint8_t> bytesOf(const FbdMessage& message)
{
    return std::vector<std::uint8_t>(message.data(), message.data() + message.size());
}

} // namespace

TEST(FbdMessagesTest, AMessageIsItsTypeByteAndPayload)
{
    const std::vector<std::uint8_t> wire = timeMessage();
    FbdMemInStream memory(wire.data(), wire.size());
    FbdInStreamRef stream(memory);
    std::unique_ptr<FbdMessage> message = globalMsgFactory()->create(stream);
    ASSERT_TRUE(message);
    EXPECT_NE(nullptr, dynamic_cast<MsgTimeMeasurement*>(message.get()));
    EXPECT_EQ(wire, bytesOf(*message));
    // A stream that ends before a type byte gives no message and no exception, which is how
    // callers find the end of a block.
    EXPECT_EQ(nullptr, globalMsgFactory()->create(stream)) << "the stream is exhausted";

    const boost::intrusive_ptr<zel::events::Event> event =
        globalMessageEventFactory()->create(FbdIoAddress{1, 5}, std::move(message));
    const auto* upload = dynamic_cast<const EvUploadMsg<MsgTimeMeasurement>*>(event.get());
    ASSERT_NE(nullptr, upload);
    EXPECT_EQ(wire, bytesOf(*upload->getTypedMessage()));
    // The typed and the untyped getter must lead to the same object, not to two copies.
    EXPECT_EQ(upload->getMessage().get(), upload->getTypedMessage().get());
    EXPECT_EQ(5, upload->getAddress().node);
    // The distance counts the steps up to a base class: MessageEvent is one above, Event two, and
    // a class that is no base gives -1.
    EXPECT_EQ(1, event->inheritanceDistance(zel::util::TypeInfo(typeid(MessageEvent))));
    EXPECT_EQ(2, event->inheritanceDistance(zel::util::TypeInfo(typeid(zel::events::Event))));
    EXPECT_EQ(-1, event->inheritanceDistance(zel::util::TypeInfo(typeid(EvUploadMsg<MsgMemoryMeasurement>))));

    const boost::intrusive_ptr<zel::events::Event> copy = event->clone();
    EXPECT_EQ(upload->getMessage().get(),
              dynamic_cast<const EvUploadMsg<MsgTimeMeasurement>&>(*copy).getMessage().get())
        << "copies share the message";
}

// Runs each block through the factory until it ends or throws, then compares how many messages
// came out first and what the failure reports.
TEST(FbdMessagesTest, BadBlocksGiveTheirFailures)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> block;
        int messages;        // made before the failure (or in all)
        const char* failure; // "", "parse" or "registry"
        long failedValue;    // bytes read, or the key
    };
    std::vector<std::uint8_t> eighteen = timeMessage();
    // The type byte and 17 of the 18 payload bytes remain, hence the 17 in the table below.
    eighteen.pop_back();
    std::vector<std::uint8_t> truncatedSecond = heapMemoryMessage(4096);
    // Six more bytes: the type byte 8 and five payload bytes, so the second message fails with 5
    // bytes read.
    for (int i = 0; i < 6; ++i) {
        truncatedSecond.push_back(i == 0 ? 8 : 0);
    }
    std::vector<std::uint8_t> both = timeMessage();
    const std::vector<std::uint8_t> memory = heapMemoryMessage(70000);
    both.insert(both.end(), memory.begin(), memory.end());
    // Type 9 has no parser, so it fails by its key before the payload length matters. The 0xFF
    // case shows that the type is taken as unsigned, giving key 255 and not -1 or the end of the
    // stream.
    const std::vector<Case> cases = {
        {"empty block", {}, 0, "", 0},
        {"18 bytes", eighteen, 0, "parse", 17},
        {"type byte alone", {7}, 0, "parse", 0},
        {"unknown type", {9, 1, 2, 3}, 0, "registry", 9},
        {"type 255", {0xFF}, 0, "registry", 255},
        {"a type-8 message then a cut one", truncatedSecond, 1, "parse", 5},
        {"a type-7 and a type-8 message", both, 2, "", 0},
    };
    for (const Case& c : cases) {
        FbdMemInStream memoryStream(c.block.data(), c.block.size());
        FbdInStreamRef stream(memoryStream);
        int made = 0;
        std::string failure;
        long value = -1;
        try {
            // The loop ends at the null pointer that marks the end of the stream; a failure leaves
            // it through one of the handlers below.
            while (std::unique_ptr<FbdMessage> message = globalMsgFactory()->create(stream)) {
                ++made;
            }
        } catch (const ParseException& e) {
            failure = "parse";
            const std::string text = e.what();
            // The failure text ends in two dots, and the comparison includes both.
            const std::string expected = "Requested 18 bytes, but got " + std::to_string(c.failedValue) + " bytes..";
            EXPECT_NE(std::string::npos, text.find(expected)) << c.what << ": " << text;
            value = c.failedValue;
        } catch (const RegistryFailure& e) {
            failure = "registry";
            value = e.getKey();
            EXPECT_NE(std::string::npos,
                      std::string(e.what()).find("in registry 'class zel::iofbd::GlobalMsgParserRegistry'."))
                << e.what();
        }
        EXPECT_EQ(c.messages, made) << c.what;
        EXPECT_EQ(c.failure, failure) << c.what;
        // Without a failure the value is still -1, so there is nothing to compare.
        if (!failure.empty()) {
            EXPECT_EQ(c.failedValue, value) << c.what;
        }
    }
}

TEST(FbdMessagesTest, RegistriesKeepTheirFirstEntry)
{
    // The refused add also matters for lifetime: this parser is local, and the global registry
    // must not keep its address.
    MsgParser<MsgMemoryMeasurement, 18> other;
    EXPECT_FALSE(globalMsgParserRegistry()->add(FBD_MSG_TIME_MEASUREMENT, &other));
    EXPECT_NE(&other, globalMsgParserRegistry()->get(FBD_MSG_TIME_MEASUREMENT));
    EXPECT_THROW(globalMsgEventCreatorRegistry()->get(static_cast<FbdMsgType>(3)), RegistryFailure);

    const std::uint8_t payload[4] = {1, 2, 3, 4};
    // A message can be built with a type that no event creator knows; the failure comes only when
    // an event is made from it.
    std::unique_ptr<FbdMessage> unknown(new FbdMessage(3, payload, 4));
    try {
        globalMessageEventFactory()->create(FbdIoAddress{0, 1}, std::move(unknown));
        FAIL() << "no failure";
    } catch (const RegistryFailure& e) {
        EXPECT_EQ(3, e.getKey());
        EXPECT_NE(std::string::npos,
                  std::string(e.what()).find("in registry 'class zel::iofbd::GlobalMsgEventCreatorRegistry'."));
    }
}

TEST(FbdMessagesTest, MessagesCheckTheirPayload)
{
    // 19 bytes, so that the rejected call below still names a length the array really has.
    const std::uint8_t payload[19] = {};
    // 18 payload bytes are the largest allowed, and size() counts the type byte as well: 19.
    EXPECT_EQ(19u, MsgTimeMeasurement(payload, 18).size());
    EXPECT_THROW(MsgTimeMeasurement(payload, 19), zel::assert::AssertLessEqualFailure<unsigned int>);
    EXPECT_THROW(MsgMemoryMeasurement(nullptr, 18), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(MessageEvent(FbdIoAddress{}, boost::shared_ptr<FbdMessage>()), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(globalMessageEventFactory()->create(FbdIoAddress{}, nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(MsgMultiParser(nullptr), zel::assert::AssertNotNullFailure);
}

// Covers both directions of fbdVersionSerialize: a last argument of 0 reads the bytes into the
// version, 1 writes them out.
TEST(FbdMessagesTest, VersionsTravelInSixBytes)
{
    FbdVersion version;
    std::uint8_t bytes[6] = {1, 0, 0, 0, 0, 0};
    // With fewer than six bytes nothing is read: the result is 0 and the version keeps its values.
    EXPECT_EQ(0, fbdVersionSerialize(version, bytes, 5, 0));
    EXPECT_EQ(0, version.major);
    EXPECT_EQ(6, fbdVersionSerialize(version, bytes, 6, 0));
    EXPECT_EQ(1, version.major);
    EXPECT_EQ(0, version.minor);
    EXPECT_EQ(0, version.revision);

    FbdVersion written;
    written.major = 0x0102;
    written.minor = 3;
    written.revision = 0xFF00;
    std::uint8_t out[6] = {};
    EXPECT_EQ(6, fbdVersionSerialize(written, out, 6, 1));
    // Each field is written low byte first, so 0x0102 becomes 02 01 and 0xFF00 becomes 00 FF.
    EXPECT_EQ((std::vector<std::uint8_t>{0x02, 0x01, 0x03, 0x00, 0x00, 0xFF}), std::vector<std::uint8_t>(out, out + 6));

    FbdVersion other = written;
    EXPECT_TRUE(fbdVersionEqual(written, other));
    // One differing field is enough to make two versions unequal.
    other.revision = 1;
    EXPECT_FALSE(fbdVersionEqual(written, other));
}

TEST(FbdMessagesTest, StreamsStopAtTheirEnd)
{
    const std::uint8_t data[3] = {0xFF, 0, 7};
    FbdMemInStream memory(data, 3);
    // readByte returns an int, so the byte 0xFF comes back as 255 and stays distinct from the end
    // mark -1.
    EXPECT_EQ(0xFF, memory.readByte()) << "a byte 255 is not the end";
    EXPECT_EQ(1u, memory.skip(1));
    std::uint8_t buffer[4] = {};
    // Four bytes are asked for but one is left; read reports the one it got.
    EXPECT_EQ(1u, memory.read(buffer, 4));
    EXPECT_EQ(7, buffer[0]);
    EXPECT_EQ(-1, memory.readByte());
    // The base stream behaves as an empty one.
    FbdInStream plain;
    EXPECT_EQ(-1, plain.readByte());
    EXPECT_EQ(0u, plain.skip(3));
}
