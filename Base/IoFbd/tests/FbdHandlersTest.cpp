/*
 * Tests the upload and download handlers without threads or a bus: events are delivered directly,
 * timers fire by hand, and transfers are answered from tables or recorded as text. The expected
 * call lists therefore pin down file ids, address order and the number of transfers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FbdTestSupport.h"
#include "IoFbd/messages/MessageEvents.h"
#include "IoFbd/messages/MessageParsers.h"
#include "IoFbd/service/DownloadHandler.h"
#include "IoFbd/service/UploadHandler.h"
#include "support/ManualTimerService.h"

using namespace zel::iofbd;
using namespace fbdtest;
using zel::iofbd::detail::EvUploadRequest;
using zel::iofbd::detail::UploadHandler;

namespace {

// Records the downloads made and answers with the outcome set.
struct RecordingDownloadFile {
    explicit RecordingDownloadFile(std::int32_t fileId) : m_fileId(fileId) {}
    // A call is recorded as file id, module, timeout and then the bytes, so "-110071 5 -1 7 4 5"
    // is file -110071, module 5, timeout -1 and the bytes 7 4 5.
    bool downloadData(const std::uint8_t* bytes, std::uint32_t count, std::int32_t module, std::int32_t timeoutMs)
    {
        std::string call = std::to_string(m_fileId) + " " + std::to_string(module) + " " + std::to_string(timeoutMs);
        for (std::uint32_t i = 0; i < count; ++i) {
            call += " " + std::to_string(bytes[i]);
        }
        calls.push_back(call);
        return succeed;
    }
    // Static because the handler makes its file objects itself and the test never sees one.
    static std::vector<std::string> calls;
    static bool succeed;

private:
    std::int32_t m_fileId;
};
std::vector<std::string> RecordingDownloadFile::calls;
bool RecordingDownloadFile::succeed = true;

// The handler is declared last, so it is built after the services it registers with and destroyed
// before them.
class UploadHandlerFixture : public ::testing::Test {
protected:
    UploadHandlerFixture()
        : timers(events), handler(&blocks, &events, &timers, globalMsgFactory(), globalMessageEventFactory())
    {
    }

    // Fires the pending timer, whose event reaches the handler as a poll.
    void poll() { timers.fire(); }

    template <class E, class... Args>
    void send(Args... args)
    {
        events.dispatch(boost::intrusive_ptr<zel::events::Event>(new E(args...)));
    }

    TableBlockUploader blocks;
    DirectEventService events;
    ManualTimerService timers;
    UploadHandler handler;
};

} // namespace

TEST_F(UploadHandlerFixture, EachPollAsksEveryModuleAndSchedulesTheNextIn500Ms)
{
    ASSERT_EQ(1u, timers.count());
    EXPECT_EQ(500, timers.periods()[0]);
    EXPECT_NE(nullptr, dynamic_cast<const EvUploadRequest*>(timers.running()[0].event.get()));

    std::vector<std::string> order;
    RecordingDispatcher a("a", &order);
    // The modules are enabled out of address order on purpose, and 1/7 twice.
    send<EnableUploadEvent>(FbdIoAddress{2, 1}, &a);
    send<EnableUploadEvent>(FbdIoAddress{0, 9}, &a);
    send<EnableUploadEvent>(FbdIoAddress{1, 7}, &a);
    send<EnableUploadEvent>(FbdIoAddress{1, 7}, &a);
    send<EnableUploadEvent>(FbdIoAddress{1, 3}, &a);
    send<DisableUploadEvent>(FbdIoAddress{4, 4}, &a);  // never enabled: an idle uploader
    blocks.answer(-110078, 7, timeMessage(1));
    blocks.answer(-110078, 1, timeMessage(2));
    // An empty block is a successful upload without messages.
    blocks.answer(-110076, 9, {});
    blocks.fail(-110078, 3);

    poll();
    // The uploaders are visited by location and then node: 0/9, 1/3, 1/7, 2/1. Location 0 uses the
    // central block file -110076, the others the local one -110078.
    EXPECT_EQ((std::vector<std::string>{"id -110076", "upload 0/9 30000", "id -110078", "upload 1/3 30000",
                                        "id -110078", "upload 1/7 30000", "id -110078", "upload 2/1 30000"}),
              blocks.calls)
        << "address order; a failing module does not stop the poll; the idle one makes no transfer";
    // Only 1/7 and 2/1 deliver; 0/9 is empty and 1/3 fails.
    ASSERT_EQ(2u, a.events.size()) << "twice enabled, one delivery each";
    EXPECT_EQ(7, dynamic_cast<const MessageEvent&>(*a.events[0]).getAddress().node);
    ASSERT_EQ(1u, timers.count());
    // One period was asked for by the constructor and one by the poll.
    EXPECT_EQ((std::vector<std::int32_t>{500, 500}), timers.periods());

    send<DisableUploadEvent>(FbdIoAddress{1, 7}, &a);
    blocks.calls.clear();
    poll();
    // Module 1/7 has no dispatcher left, so three modules with two calls each remain: setting the
    // id and uploading.
    EXPECT_EQ(6u, blocks.calls.size());
    // Only 2/1 still delivers, which adds one event to the two from before.
    EXPECT_EQ(3u, a.events.size());
}

TEST_F(UploadHandlerFixture, AVersionRequestWritesTheVersionOrLeavesZero)
{
    // Six bytes in three little-endian pairs: major 1, minor 0, revision 0.
    blocks.answer(-110080, 5, {1, 0, 0, 0, 0, 0});
    const boost::intrusive_ptr<VersionRequestEvent> request(new VersionRequestEvent(FbdIoAddress{0, 5}));
    events.dispatchAndWait(request);
    EXPECT_EQ(1, request->getVersionSlots().read().major);

    // Location 3 is not central, so the version is asked for under the local id -110082.
    blocks.fail(-110082, 6);
    const boost::intrusive_ptr<VersionRequestEvent> failing(new VersionRequestEvent(FbdIoAddress{3, 6}));
    events.dispatchAndWait(failing);
    const FbdVersion none = failing->getVersionSlots().read();
    EXPECT_EQ(0, none.major);
    EXPECT_EQ(0, none.minor);
    EXPECT_EQ(0, none.revision);
}

TEST(DownloadHandlerTest, TheLocationSelectsTheFileAndAFailureIsMarked)
{
    DirectEventService events;
    zel::iofbd::detail::DownloadHandler<RecordingDownloadFile> handler(&events);
    ASSERT_EQ(1u, events.handlers.size());
    const std::uint8_t payload[2] = {4, 5};
    // Type 7 comes first on the wire, so the download carries the bytes 7 4 5.
    const boost::shared_ptr<FbdMessage> message(new FbdMessage(7, payload, 2));
    RecordingDownloadFile::calls.clear();

    const boost::intrusive_ptr<EvDownloadMsg> central(new EvDownloadMsg(FbdIoAddress{0, 5}, message));
    events.dispatchAndWait(central);
    const boost::intrusive_ptr<EvDownloadMsg> local(new EvDownloadMsg(FbdIoAddress{2, 5}, message));
    events.dispatchAndWait(local);
    // Locations 0 and 2 differ only in the file id; the module is the node 5 in both calls.
    EXPECT_EQ((std::vector<std::string>{"-110071 5 -1 7 4 5", "-110073 5 -1 7 4 5"}), RecordingDownloadFile::calls);
    EXPECT_EQ(0, central->getFailed());

    RecordingDownloadFile::succeed = false;
    const boost::intrusive_ptr<EvDownloadMsg> failing(new EvDownloadMsg(FbdIoAddress{0, 5}, message));
    events.dispatchAndWait(failing);
    EXPECT_EQ(-1, failing->getFailed());
    // The flag is static and would otherwise make downloads in later tests fail.
    RecordingDownloadFile::succeed = true;
}
