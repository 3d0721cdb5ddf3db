/*
 * Runs IoUploader against a table of prepared answers and checks the transfers it asks for, the
 * events it hands to its dispatchers and the exceptions it throws. A test stores answers under
 * file id and node, adds dispatchers, calls getVersion or uploadMessages and then compares the
 * recorded calls and events. Dispatchers have to be added before uploadMessages, which otherwise
 * transfers nothing. The fixture is built anew for each test, so answers and calls start empty.
 */
#include "IoFbd/service/IoUploader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FbdTestSupport.h"
#include "IoFbd/messages/MessageEvents.h"
#include "IoFbd/messages/MessageParsers.h"
#include "ZelBasic/DebugInfo.h"

using namespace zel::iofbd;
using namespace fbdtest;
using zel::iofbd::detail::IoUploader;

namespace {

// Installs itself as the assert sender while it lives, so a test declares it before the action
// whose reports it wants. The destructor sets the sender to null, which keeps later asserts from
// reaching a dead object. The report's text is taken from the file argument.
class Reports : public AssertSenderBase {
public:
    Reports() { DebugInfo::setAssertSender(this); }
    ~Reports() override { DebugInfo::setAssertSender(nullptr); }
    void send(const char* file, std::int32_t) override { texts.emplace_back(file); }
    std::vector<std::string> texts;
};

class IoUploaderTest : public ::testing::Test {
protected:
    std::uint8_t firstPayloadByte(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        // Byte 0 of the message data is the type, so the payload starts at index 1. The reference
        // cast throws std::bad_cast if the event is not a MessageEvent.
        return dynamic_cast<const MessageEvent&>(*event).getMessage()->data()[1];
    }

    TableBlockUploader blocks;
};

} // namespace

TEST_F(IoUploaderTest, WithoutDispatchersNothingIsTransferred)
{
    IoUploader uploader(FbdIoAddress{0, 5}, &blocks, globalMsgFactory(), globalMessageEventFactory());
    uploader.uploadMessages();
    EXPECT_TRUE(blocks.calls.empty());

    RecordingDispatcher a("a");
    uploader.addDispatcher(&a);
    // Adding the same dispatcher twice counts once: the single removal below leaves none. The null
    // one is ignored as well.
    uploader.addDispatcher(&a);
    uploader.addDispatcher(nullptr);
    RecordingDispatcher absent("absent");
    // Removing a dispatcher that was never added must leave the others in place.
    uploader.removeDispatcher(&absent);
    EXPECT_TRUE(uploader.hasDispatchers());
    uploader.removeDispatcher(&a);
    EXPECT_FALSE(uploader.hasDispatchers());
    uploader.uploadMessages();
    EXPECT_TRUE(blocks.calls.empty());
}

TEST_F(IoUploaderTest, TheLocationSelectsTheFileIds)
{
    struct Case {
        std::uint16_t location;
        std::int32_t version;
        std::int32_t block;
    };
    // Location 0 reads the version from -110080 and the messages from -110076; location 2 uses ids
    // lower by 2 for both.
    for (const Case c : {Case{0, -110080, -110076}, Case{2, -110082, -110078}}) {
        blocks.calls.clear();
        blocks.answer(c.version, 5, {1, 0, 0, 0, 0, 0});
        // An empty answer is a successful transfer of 0 bytes, unlike a missing entry, which would
        // make the upload fail.
        blocks.answer(c.block, 5, {});
        IoUploader uploader(FbdIoAddress{c.location, 5}, &blocks, globalMsgFactory(), globalMessageEventFactory());
        RecordingDispatcher a("a");
        uploader.addDispatcher(&a);
        EXPECT_EQ(1, uploader.getVersion().major);
        uploader.uploadMessages();
        const std::string where = std::to_string(c.location) + "/5 ";
        // Each transfer sets its file id first. The version is asked for with room for 6 bytes,
        // the message block with room for 30000, and uploadMessages does not fetch the version
        // again.
        EXPECT_EQ((std::vector<std::string>{"id " + std::to_string(c.version), "upload " + where + "6",
                                            "id " + std::to_string(c.block), "upload " + where + "30000"}),
                  blocks.calls);
        EXPECT_TRUE(a.events.empty()) << "an empty block dispatches nothing";
    }
}

TEST_F(IoUploaderTest, TheVersionIsUploadedOnceItSucceeds)
{
    IoUploader uploader(FbdIoAddress{1, 5}, &blocks, globalMsgFactory(), globalMessageEventFactory());
    // Four bytes instead of six: the transfer itself succeeds, so the exception names the byte
    // count and not a failed upload.
    blocks.answer(-110082, 5, {1, 0, 0, 0});
    try {
        uploader.getVersion();
        FAIL() << "no failure";
    } catch (const IoUploadException& e) {
        EXPECT_NE(std::string::npos,
                  std::string(e.what()).find(
                      " FBD message upload from IO ( 01, 005 ) failed: Incorrect number of bytes uploaded."))
            << e.what();
    }
    blocks.fail(-110082, 5);
    try {
        uploader.getVersion();
        FAIL() << "no failure";
    } catch (const IoUploadException& e) {
        EXPECT_NE(std::string::npos,
                  std::string(e.what()).find(" FBD message upload from IO ( 01, 005 ) failed: FBD Version upload failed."))
            << e.what();
    }
    // Three 16-bit values, low byte first: 1, 2 and 3 + 1 * 256 = 0x103. This call succeeds after
    // two failed ones, so a failure is not remembered.
    blocks.answer(-110082, 5, {1, 0, 2, 0, 3, 1});
    const FbdVersion& version = uploader.getVersion();
    EXPECT_EQ(1, version.major);
    EXPECT_EQ(2, version.minor);
    EXPECT_EQ(0x103, version.revision);
    const std::size_t calls = blocks.calls.size();
    uploader.getVersion();
    EXPECT_EQ(calls, blocks.calls.size()) << "no second transfer";
}

TEST_F(IoUploaderTest, EveryMessageReachesEveryDispatcherInOrder)
{
    std::vector<std::string> order;
    RecordingDispatcher a("a", &order);
    RecordingDispatcher b("b", &order);
    IoUploader uploader(FbdIoAddress{0, 7}, &blocks, globalMsgFactory(), globalMessageEventFactory());
    // Added in the reverse of their names, so the expected order shows that the order of adding
    // decides.
    uploader.addDispatcher(&b);
    uploader.addDispatcher(&a);
    blocks.answer(-110076, 7, joined({timeMessage(11), memoryMessage(22)}));
    uploader.uploadMessages();
    // One message goes to both dispatchers before the next message is taken from the block.
    EXPECT_EQ((std::vector<std::string>{"b", "a", "b", "a"}), order);
    ASSERT_EQ(2u, a.events.size());
    EXPECT_NE(nullptr, dynamic_cast<const EvUploadMsg<MsgTimeMeasurement>*>(a.events[0].get()));
    EXPECT_NE(nullptr, dynamic_cast<const EvUploadMsg<MsgMemoryMeasurement>*>(a.events[1].get()));
    EXPECT_EQ(a.events[0].get(), b.events[0].get()) << "one event for all dispatchers";
    EXPECT_EQ(22, firstPayloadByte(a.events[1]));

    // A failed block transfer throws before anything is dispatched, so the two events from the
    // first upload remain the whole record.
    blocks.fail(-110076, 7);
    EXPECT_THROW(uploader.uploadMessages(), IoUploadException);
    EXPECT_EQ(2u, a.events.size());
}

TEST_F(IoUploaderTest, AnUnknownTypeEndsTheBlockAfterTheMessagesBefore)
{
    RecordingDispatcher a("a");
    IoUploader uploader(FbdIoAddress{0, 7}, &blocks, globalMsgFactory(), globalMessageEventFactory());
    uploader.addDispatcher(&a);
    // Type 9 is not registered. The time message before it has already been dispatched when the
    // exception leaves uploadMessages.
    blocks.answer(-110076, 7, joined({timeMessage(1), {9, 0, 0}}));
    try {
        uploader.uploadMessages();
        FAIL() << "no failure";
    } catch (const zel::iofbd::detail::RegistryException<FbdMsgType>& e) {
        EXPECT_EQ(9, e.getKey());
    }
    EXPECT_EQ(1u, a.events.size());
}

TEST_F(IoUploaderTest, AFullBlockHandsOnItsWholeMessagesAndReportsTheRestOnce)
{
    Reports reports;
    RecordingDispatcher a("a");
    IoUploader uploader(FbdIoAddress{0, 7}, &blocks, globalMsgFactory(), globalMessageEventFactory());
    uploader.addDispatcher(&a);
    std::vector<std::uint8_t> full;
    // Fills the block with whole messages: 1578 * 19 = 29982 bytes, and one more would pass 30000.
    // Each carries its index, cut to one byte.
    while (full.size() + 19 <= IoUploader::kBlockSize) {
        const std::vector<std::uint8_t> message = timeMessage(static_cast<std::uint8_t>(full.size() / 19));
        full.insert(full.end(), message.begin(), message.end());
    }
    const std::vector<std::uint8_t> part = memoryMessage(0);
    // The remaining 18 bytes take the start of a memory message: its type and 17 of its 18 payload
    // bytes.
    full.insert(full.end(), part.begin(), part.begin() + (IoUploader::kBlockSize - full.size()));
    ASSERT_EQ(IoUploader::kBlockSize, full.size());
    blocks.answer(-110076, 7, full);

    // The cut-off message at the end of a full block is reported through the assert sender and
    // does not throw.
    uploader.uploadMessages();
    EXPECT_EQ(1578u, a.events.size());
    // The last index is 1577, and 1577 - 6 * 256 = 41, which shows that the final whole message
    // was not lost.
    EXPECT_EQ(1577 % 256, firstPayloadByte(a.events.back()));
    ASSERT_EQ(1u, reports.texts.size());
    EXPECT_NE(std::string::npos, reports.texts[0].find("Requested 18 bytes, but got 17 bytes")) << reports.texts[0];
}

TEST_F(IoUploaderTest, NullPartsAreRefused)
{
    // One part is null at a time while the other two are valid, so each expectation tests its own
    // check. The constructor throws, so no uploader with a null part comes to exist.
    EXPECT_THROW(IoUploader(FbdIoAddress{}, nullptr, globalMsgFactory(), globalMessageEventFactory()),
                 zel::assert::AssertNotNullFailure);
    EXPECT_THROW(IoUploader(FbdIoAddress{}, &blocks, nullptr, globalMessageEventFactory()),
                 zel::assert::AssertNotNullFailure);
    EXPECT_THROW(IoUploader(FbdIoAddress{}, &blocks, globalMsgFactory(), nullptr), zel::assert::AssertNotNullFailure);
}
