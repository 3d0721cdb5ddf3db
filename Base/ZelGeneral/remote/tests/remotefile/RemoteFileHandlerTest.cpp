// The remote file handler against itself: requests to the own module
// number go through the call objects to the event service the handler is
// attached to, are served there on the service's thread by the local disk
// files and come back as replies; a node that never answers shows the
// failure values.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Hw/OsEventPool.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/event/detail/EventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"
#include "ZelGeneral/event/detail/RemoteEventDispatcherProxy.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"
#include "ZelGeneral/remotefile/LocalDiskFile.h"
#include "ZelGeneral/remotefile/RemoteFileCalls.h"
#include "ZelGeneral/remotefile/RemoteFileHandler.h"
#include "event/RemoteTestSupport.h"
#include "file/FileTestSupport.h"
#include "file/SlotFile.h"
#include "thread/InstantOsEvents.h"

using namespace zel::remotefile;

namespace {

// Drives a handler that is client and server at once. Its calls send requests through a proxy
// factory to the dispatcher the registry names for the module, and for module 7 that is the very
// service the handler is attached to. The fixture owns the parts in the order they depend on each
// other, and its helpers write and read whole files in chunks. Tests then look at three places:
// the test disk, the open counts on both sides and the failures noted by the service. Module 8
// swallows its requests and shows how each operation fails.
constexpr long kHandlerOwnModule = 7;
constexpr long kHandlerSilentModule = 8;

using HandlerProxyFactory =
    zel::events::detail::EventDispatcherProxyFactory<zel::events::detail::RemoteEventDispatcherProxy,
                                                     zel::events::detail::LocalEventDispatcherProxy>;

// The own module is the service itself; the silent module takes every
// request and never answers.
class HandlerModuleRegistry : public remotetest::RecordingRegistry {
public:
    explicit HandlerModuleRegistry(zel::events::IEventDispatcher* own) : m_own(own) {}
    zel::events::IEventDispatcher* getNodeDispatcher(std::int32_t moduleId) override
    {
        return moduleId == kHandlerOwnModule ? m_own : &silent;
    }

    // Public so that tests can count the requests that went to the silent module.
    remotetest::RemoteRecordingDispatcher silent;

private:
    // Not owned; the service has to outlive the registry.
    zel::events::IEventDispatcher* m_own;
};

// A handler with its nine calls over one service and one event pool.
struct HandlerRig {
    // The pool is a parameter because it supplies the events the calls wait on: the same wiring
    // can be built with ordinary waits or, as in the last test, with a pool of its own.
    HandlerRig(remotetest::PumpService& service, HandlerProxyFactory& factory, zel::thread::IOsEventPool& pool,
               ILocalFile& files, zel::events::IEventRegistry& registry)
        : handler(&files, makeRemoteFileCalls(&service, &factory, &pool), &registry)
    {
    }

    RemoteFileHandler handler;
};

std::string handlerPattern(std::size_t size, int seed)
{
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // The first term alone repeats every 256 bytes, so all 4096-byte chunks would look alike
        // and swapped chunks would go unnoticed. Adding i / 509 shifts them: with seed 1, byte 0
        // is 1, while byte 4096 is 9, as 4096 * 31 is a multiple of 256 and 4096 / 509 is 8. The
        // seed makes the contents of different callers differ.
        text[i] = static_cast<char>((i * 31 + i / 509 + static_cast<std::size_t>(seed)) & 0xFF);
    }
    return text;
}

ZelSystemTime handlerTimeOf(std::uint16_t year, std::uint16_t month, std::uint16_t day)
{
    return ZelSystemTime(year, month, day, 10);
}

class RemoteFileHandlerTest : public ::testing::Test {
protected:
    RemoteFileHandlerTest()
        : world(remotetest::ProxyWorld::configure()),
          clientGuid(zel::quornet::service::NetGuidFactory(5).create()),
          factory(clientGuid, 0),
          registry(&service),
          rig(service, factory, pool, files, registry)
    {
        // Until it is attached the handler can send requests but does not serve those that arrive
        // at the service, so this must come before the first call to the own module.
        rig.handler.attach(&service);
    }

    ZelFileInfo info(const std::string& name)
    {
        return filetest::slotFile(name.c_str(), &disks);
    }

    // Writes the content through the handler in chunks of the size.
    bool writeRemote(const std::string& name, const std::string& content, std::size_t chunk)
    {
        const int handle = handler().open(info(name), 6, kHandlerOwnModule);
        if (handle == 0) {
            return false;
        }
        // After the first short write the flag stops further writes through the short circuit, yet
        // the handle is still closed. For 300000 bytes in chunks of 4096 there are 73 full writes
        // and a last one of 992.
        bool whole = true;
        for (std::size_t at = 0; at < content.size(); at += chunk) {
            const int length = static_cast<int>(std::min(chunk, content.size() - at));
            whole = whole && handler().write(handle, content.data() + at, length) == length;
        }
        handler().close(handle);
        return whole;
    }

    std::string readRemote(const std::string& name, int chunk)
    {
        const int handle = handler().open(info(name), 5, kHandlerOwnModule);
        std::string content;
        std::vector<char> buffer(static_cast<std::size_t>(chunk));
        int count = 0;
        // Ends at the first count of zero or less. A failed open skips the loop and gives an empty
        // string, the same as an empty file, so callers need content that is not empty to tell
        // them apart.
        while (handle != 0 && (count = handler().read(handle, buffer.data(), chunk)) > 0) {
            // However large the caller's buffer is, one reply brings at most kReadBufferSize
            // bytes; a caller must loop and may not take a short count as the end.
            EXPECT_LE(count, RemoteFileHandler::kReadBufferSize);
            content.append(buffer.data(), static_cast<std::size_t>(count));
        }
        handler().close(handle);
        return content;
    }

    RemoteFileHandler& handler() { return rig.handler; }

    remotetest::ProxyWorld& world;
    TestDisks disks;
    FailedChecks checks;
    // The node the handler's requests name as their sender.
    zel::quornet::service::NetGuid clientGuid;
    HandlerProxyFactory factory;
    remotetest::PumpService service;
    zel::thread::OsEventPool pool{10, 2};
    LocalDiskFile files;
    HandlerModuleRegistry registry;
    // Declared last because it is built from the members above it. Members are destroyed in
    // reverse order, so the handler goes before the service, pool and registry it refers to.
    HandlerRig rig;
};

} // namespace

TEST_F(RemoteFileHandlerTest, FilesOfTheOwnModuleAreWrittenAndReadBackThroughTheService)
{
    const std::string content = handlerPattern(300000, 1);
    ASSERT_TRUE(writeRemote("BIG.BIN", content, 4096));
    EXPECT_EQ(content, disks.read(2, "BIG.BIN"));
    EXPECT_EQ(content, readRemote("BIG.BIN", 70000)) << "reads larger than the serving buffer";
    EXPECT_EQ(300000, handler().getFileSize(info("BIG.BIN"), kHandlerOwnModule));
    // The handler's own handles and the files opened on the serving side are counted apart; a
    // close that forgot one of the two would show in just one count.
    EXPECT_EQ(0u, handler().getOpenHandleCount());
    EXPECT_EQ(0u, files.getOpenCount()) << "every file closed on the serving side";
    EXPECT_TRUE(service.failures().empty());
}

TEST_F(RemoteFileHandlerTest, FilesOpenedForANodeAreClosedWhenThatNodeBecomesUnavailable)
{
    disks.write(2, "HELD.BIN", "held");
    const int reading = handler().open(info("HELD.BIN"), 5, kHandlerOwnModule);
    const int writing = handler().open(info("NEW.BIN"), 6, kHandlerOwnModule);
    ASSERT_NE(0, reading);
    ASSERT_NE(0, writing);
    ASSERT_EQ(2u, files.getOpenCount());

    // A different factory number gives a GUID that is not the client's, so this node never opened
    // anything.
    const zel::quornet::service::NetGuid other = zel::quornet::service::NetGuidFactory(6).create();
    // The wait matters: the service handles the event on its own thread, and the count is read
    // right after.
    service.dispatchAndWait(new zel::quornet::node::EvQuorNodeUnavailable(
        boost::shared_ptr<zel::quornet::node::IQuorNode>(new remotetest::TestNode(nullptr, other))));
    EXPECT_EQ(2u, files.getOpenCount()) << "another node's going leaves the files open";

    // Now the GUID is the one the requests carry as their sender, so both files, the one being
    // read and the one being written, are closed without a close request.
    service.dispatchAndWait(new zel::quornet::node::EvQuorNodeUnavailable(
        boost::shared_ptr<zel::quornet::node::IQuorNode>(new remotetest::TestNode(nullptr, clientGuid))));
    EXPECT_EQ(0u, files.getOpenCount());
    char buffer[4];
    // The client still holds its handle, so the read is not refused as unknown; the zero tells
    // that the serving side has no such file any more.
    EXPECT_EQ(0, handler().read(reading, buffer, sizeof buffer)) << "the served file is gone";
    // Closing has to work although the served files are gone, otherwise the client's entries would
    // stay behind in the handle count.
    handler().close(reading);
    handler().close(writing);
    EXPECT_EQ(0u, handler().getOpenHandleCount());
    EXPECT_TRUE(service.failures().empty());
}

TEST_F(RemoteFileHandlerTest, UnknownAndClosedHandlesSendNothing)
{
    EXPECT_EQ(0, handler().open(info("MISSING.BIN"), 5, kHandlerOwnModule));
    // An open that fails on the serving side must not leave an entry behind.
    EXPECT_EQ(0u, handler().getOpenHandleCount());
    char buffer[8] = {};
    EXPECT_EQ(0, handler().read(0, buffer, sizeof buffer));

    disks.write(2, "A.TXT", "alpha");
    const int handle = handler().open(info("A.TXT"), 5, kHandlerOwnModule);
    ASSERT_NE(0, handle);
    EXPECT_EQ(1u, files.getOpenCount());
    handler().close(handle);
    EXPECT_EQ(0u, files.getOpenCount());
    // The number was valid a moment ago; after the close, read and write treat it like any unknown
    // handle and return 0, and a second close is accepted without effect.
    EXPECT_EQ(0, handler().read(handle, buffer, sizeof buffer));
    EXPECT_EQ(0, handler().write(handle, "x", 1));
    handler().close(handle);
    EXPECT_FALSE(handler().isCompressionSupported());
    EXPECT_FALSE(handler().compress(info("A.TXT"), kHandlerOwnModule));
    EXPECT_FALSE(handler().decompress(info("A.TXT"), kHandlerOwnModule));
    EXPECT_TRUE(registry.silent.events().empty());
}

TEST_F(RemoteFileHandlerTest, EraseDirectoriesAndTimesOnTheServingNode)
{
    disks.write(2, "GONE.TXT", "x");
    EXPECT_TRUE(handler().erase(info("GONE.TXT"), kHandlerOwnModule));
    EXPECT_FALSE(disks.exists(2, "GONE.TXT"));
    // Erasing a file that no longer exists is reported as false, not as success.
    EXPECT_FALSE(handler().erase(info("GONE.TXT"), kHandlerOwnModule));

    // Without the recursive flag D3 cannot be made while D1 and D2 are missing; the same path with
    // the flag creates all three levels.
    EXPECT_FALSE(handler().dirCreate(info("D1\\D2\\D3"), false, kHandlerOwnModule));
    EXPECT_TRUE(handler().dirCreate(info("D1\\D2\\D3"), true, kHandlerOwnModule));
    EXPECT_TRUE(std::filesystem::is_directory(disks.native(2, "D1/D2/D3")));

    disks.write(2, "T.TXT", "t");
    ZelSystemTime lastWrite = handlerTimeOf(2021, 3, 4);
    ZelSystemTime creation;
    ZelSystemTime read[3];
    // Null outputs are allowed, so a caller may ask for the creation time alone. It is kept to
    // compare with after the change.
    ASSERT_TRUE(handler().getFileTime(info("T.TXT"), kHandlerOwnModule, &creation, nullptr, nullptr));
    // Two null times ask the serving node to leave these values alone, so just the last write time
    // changes.
    EXPECT_TRUE(handler().setFileTime(info("T.TXT"), kHandlerOwnModule, nullptr, nullptr, &lastWrite));
    ASSERT_TRUE(handler().getFileTime(info("T.TXT"), kHandlerOwnModule, &read[0], &read[1], &read[2]));
    EXPECT_EQ(2021, read[2].year);
    EXPECT_EQ(3, read[2].month);
    EXPECT_EQ(4, read[2].day);
    EXPECT_EQ(creation.year, read[0].year) << "a null time is left as it was";

    // A file the serving node cannot read the times of.
    read[0] = handlerTimeOf(2000, 1, 1);
    EXPECT_FALSE(handler().getFileTime(info("NONE.TXT"), kHandlerOwnModule, &read[0], &read[1], &read[2]));
    // The preset year 2000 is gone: a failed getFileTime clears the output, so a caller must check
    // the result and cannot count on its old value.
    EXPECT_EQ(0, read[0].year);
}

TEST_F(RemoteFileHandlerTest, NamesThatLeaveTheDiskAreRefusedWithNothingTouched)
{
    const std::filesystem::path outside = std::filesystem::path(disks.native(2, "")).parent_path();
    const auto before = std::distance(std::filesystem::directory_iterator(outside), {});
    // One name for each way out: a step to the parent, an absolute path, a drive prefix, and a
    // path that begins inside but climbs too far. The last goes down to depth 1, back to 0 and
    // then to -1, so looking at its first part would not be enough.
    for (const char* name : {"..\\x", "\\abs", "C:x", "a\\..\\..\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(0, handler().open(info(name), 6, kHandlerOwnModule));
        EXPECT_FALSE(handler().dirCreate(info(name), true, kHandlerOwnModule));
        EXPECT_FALSE(handler().erase(info(name), kHandlerOwnModule));
        EXPECT_EQ(0, handler().getFileSize(info(name), kHandlerOwnModule));
    }
    // The entry count of the parent directory must be the same as before; this notices added or
    // removed entries but not changed contents.
    EXPECT_EQ(before, std::distance(std::filesystem::directory_iterator(outside), {}));
    // The recursive create for the fourth name must be refused as a whole, before its harmless
    // first part is made.
    EXPECT_FALSE(std::filesystem::exists(disks.native(2, "a")));
}

TEST_F(RemoteFileHandlerTest, OverlappingCallersEachGetTheirOwnReplies)
{
    std::vector<std::thread> callers;
    std::atomic<int> matched{0};
    for (int caller = 0; caller < 4; ++caller) {
        callers.emplace_back([&, caller] {
            const std::string name = "C" + std::to_string(caller) + ".BIN";
            // Each caller has its own length (20000, 20777, 21554 and 22331 bytes) and its own
            // seed, so a reply handed to the wrong thread changes the content that comes back.
            const std::string content = handlerPattern(20000 + static_cast<std::size_t>(caller) * 777, caller);
            // Reading in pieces of 1500 after writing in pieces of 1000 makes the bounds differ,
            // so the comparison does not rest on matching chunks.
            if (writeRemote(name, content, 1000) && readRemote(name, 1500) == content) {
                ++matched;
            }
        });
    }
    // The threads use matched and the fixture by reference, so all are joined before the total is
    // read and the fixture goes away.
    for (std::thread& caller : callers) {
        caller.join();
    }
    EXPECT_EQ(4, matched.load());
}

TEST_F(RemoteFileHandlerTest, ANodeThatNeverAnswersGivesTheFailureValues)
{
    threadtest::InstantPool immediate;
    // Shares all parts but the pool with the fixture, so its requests reach the same silent
    // dispatcher that is counted at the end. This handler is never attached, as it does nothing
    // but send.
    HandlerRig silent(service, factory, immediate, files, registry);
    // Open is the one operation here that lets the timeout out as an exception; the others turn it
    // into 0 or false.
    EXPECT_EQ("Timed out waiting for event reply",
              failuretest::thrownMessage<zel::exception::RequestTimeoutException>(
                  [&] { silent.handler.open(info("A.TXT"), 5, kHandlerSilentModule); }));
    ZelSystemTime time = handlerTimeOf(2020, 1, 1);
    EXPECT_EQ(0, silent.handler.getFileSize(info("A.TXT"), kHandlerSilentModule));
    EXPECT_FALSE(silent.handler.erase(info("A.TXT"), kHandlerSilentModule));
    EXPECT_FALSE(silent.handler.dirCreate(info("D"), true, kHandlerSilentModule));
    EXPECT_FALSE(silent.handler.getFileTime(info("A.TXT"), kHandlerSilentModule, &time, nullptr, nullptr));
    EXPECT_FALSE(silent.handler.setFileTime(info("A.TXT"), kHandlerSilentModule, &time, nullptr, nullptr));
    // Six requests for open, size, erase, create, get time and set time. A failure value returned
    // without sending would make the count smaller, and a repeated request would make it larger.
    EXPECT_EQ(6u, registry.silent.events().size()) << "each operation sent its request";
}
