// The FBD service on its own context against an SDO server of object
// 0x2010 on a second connection of the simulated bus: downloads, the version
// check and the upload of message blocks, through the program's SDO client
// engines and file transfer classes.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "FbdTestSupport.h"
#include "Hw/os_shell_system.h"
#include "IoFbd/messages/MessageEvents.h"
#include "IoFbd/service/GlobalFunctionBlockDiagramService.h"
#include "ZelBasic/Crc16.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/CanOpenServerDictionary.h"
#include "ZelGeneral/canopen/ICanOpenProxy.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientDownload.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientUpload.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/canopen/TextBuffer.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "activecxt/ContextTestSupport.h"
#include "canopen/SdoTestSupport.h"

using namespace zel::iofbd;
using namespace zel::can_open;

namespace {

// The FBD runtime of the module on the server's side: what was downloaded
// to sub-index 0, and the version (2) and message block (1) it serves.
class FbdRuntime : public ICanOpenServerActor {
public:
    std::int32_t readValue(const CanOpenServerDictionaryItem&, unsigned char*, std::int32_t) override { return 0; }
    std::int32_t writeValue(const CanOpenServerDictionaryItem&, const unsigned char*, std::int32_t count) override
    {
        return count;
    }
    // Hands the server the buffer for a transfer: an empty one to fill for a download, a filled
    // one with its size for an upload. The runtime keeps ownership, and the next transfer in the
    // same direction replaces the buffer, so the pointer holds only until then.
    ZelText* getBlockText(const CanOpenServerDictionaryItem& entry, std::uint32_t& size) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (entry.getSubIndex() == 0) {
            // A new buffer for each download, so that downloaded() shows only the latest one.
            target = std::make_unique<TextBuffer>(4096);
            return target.get();
        }
        // Sub-index 2 serves the version and the remaining one, 1, the message block.
        const std::vector<std::uint8_t>& bytes = entry.getSubIndex() == 2 ? version : block;
        // Larger than the 30000 bytes the uploader asks for at most.
        source = std::make_unique<TextBuffer>(40000);
        for (std::uint8_t b : bytes) {
            source->writeChar(static_cast<char>(b));
        }
        size = static_cast<std::uint32_t>(bytes.size());
        ++uploads;
        return source.get();
    }

    // The message block served from now on, taken under the lock the
    // server task reads it with.
    void serveBlock(std::vector<std::uint8_t> bytes)
    {
        std::lock_guard<std::mutex> lock(mutex);
        block = std::move(bytes);
    }

    // Gives an empty text while no download has begun, so a waiting test can call it from the
    // start.
    std::string downloaded()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return target ? sdotest::readAll(*target) : std::string();
    }

    // The server task and the test thread both reach the buffers and the block, so the methods
    // that use them take this lock.
    std::mutex mutex;
    // Major 1 with minor and revision 0, the version that checkVersion expects.
    std::vector<std::uint8_t> version = {1, 0, 0, 0, 0, 0};
    std::vector<std::uint8_t> block;
    std::unique_ptr<TextBuffer> target;
    std::unique_ptr<TextBuffer> source;
    int uploads = 0;
};

// The CANopen proxy of the program: runs each staged transfer with the
// program's SDO client engines, on the entry's net, index and sub-index.
class EngineProxy : public ICanOpenProxy {
public:
    // Only the two transfers of local files run an engine here; the other kinds just report
    // failure.
    bool downloadFile(const CanOpenClientDictionaryItem&, const CanOpenClientDictionaryItem&, std::int32_t,
                      const ZelString&, const ZelString&, std::int32_t) override
    {
        return false;
    }
    bool downloadLocalFile(const CanOpenClientDictionaryItem& entry, std::int32_t module, const ZelFileInfo& file,
                           std::int32_t) override
    {
        // Recorded before the transfer is tried, so items() lists failed transfers too. The tests
        // rely on this to see which file was chosen.
        record(entry.getDataItemId());
        FileSelector selector;
        // The data to send lies in a staged file, which is opened here and handed to the SDO
        // client as its source.
        ZelFile& staged = selector.select(file);
        if (!staged.open(ZelText::BinaryRead)) {
            return false;
        }
        const std::uint32_t size = staged.getSize();
        const bool done = CanOpenSDOFactory::instance()->getDownloadClient().blockDownload(
            entry.getNet(), module, entry.getIndex(), entry.getSubIndex(), staged, &size);
        // Closed whether or not the transfer succeeded, so the staged file is not left open.
        staged.close();
        return done;
    }
    bool uploadFile(const CanOpenClientDictionaryItem&, const CanOpenClientDictionaryItem&, std::int32_t,
                    const ZelString&, const ZelString&) override
    {
        return false;
    }
    bool uploadLocalFile(const CanOpenClientDictionaryItem& entry, std::int32_t module,
                         const ZelFileInfo& file) override
    {
        // An upload is recorded by the entry's control item, a download by its data item; the ids
        // the tests expect follow from this.
        record(entry.getControlItemId());
        FileSelector selector;
        ZelFile& staged = selector.select(file);
        // Opened for writing, because here the SDO client fills the staged file with what the
        // module sends.
        if (!staged.open(ZelText::BinaryWrite)) {
            return false;
        }
        std::uint32_t size = 0;
        const bool done = CanOpenSDOFactory::instance()->getUploadClient().blockUpload(
            entry.getNet(), module, entry.getIndex(), entry.getSubIndex(), staged, size);
        staged.close();
        return done;
    }
    bool broadcastFile(const CanOpenBroadcastDictionaryItem&, const CanOpenClientDictionaryItem&, const ZelString&,
                       const ZelList<std::int32_t>&, const ZelString&) override
    {
        return false;
    }

    // Returns a copy made under the lock, since the service's thread may add items while the test
    // compares.
    std::vector<std::int32_t> items()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items;
    }

private:
    void record(std::int32_t item)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(item);
    }

    std::mutex m_mutex;
    std::vector<std::int32_t> m_items;
};

// Collects the events of the uploads, from the service's thread.
class EventCollector : public zel::events::IEventDispatcher {
public:
    // Keeping the intrusive pointer keeps the event alive after the uploader has let go of it.
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override { events.add(event); }
    actxtest::Recorder<boost::intrusive_ptr<zel::events::Event>> events;
};

// The program's side: the bridge items, the client entries of 0x2010, the
// proxy, the logs the context needs, and the service started with the
// system. The module (20 on net 0) is served by the task on net 1.
class FbdServiceSdoTest : public ::testing::Test {
protected:
    // Puts the whole chain together, with the service last, because its handlers start to work
    // once the system runs. setProcessIdent throws on a second call and nothing clears the ident,
    // so each test with this fixture needs a process of its own.
    FbdServiceSdoTest()
    {
        database.addBridgeItems();
        GlobalDataBaseFactory::instance()->setDataBase(&database);
        setSdoMutexProvider(SDOSingleModuleMutexProvider::instance());
        // The client entries must be in the dictionary before buildMaps is called on it.
        addIoFunctionBlockClientEntries(CanOpenSDOFactory::instance()->getClientDictionary());
        CanOpenSDOFactory::instance()->getClientDictionary().buildMaps();
        setCanOpenProxy(&proxy);

        // Sub-index 0 is registered for downloads, 1 and 2 for uploads, all answered by the same
        // runtime object.
        for (std::uint8_t sub = 0; sub < 3; ++sub) {
            CanOpenServerDictionaryItem entry(kSdoBlock, 1, 0x2010, sub, &runtime);
            entry.setSizeIndicated(true);
            entry.setUseCrc(true);
            (sub == 0 ? serverDictionary.addDownloadEntry(entry) : serverDictionary.addUploadEntry(entry));
        }
        server = std::make_unique<CanOpenSDOServerTask>(1, sdotest::kOwnModule, serverDictionary, &database, &disks);
        sdotest::resume(server->getTaskIndex());

        zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(actxtest::freshProcessId()),
                                                                ProcessIdent(actxtest::freshProcessId()));
        zel::log::SingletonLogService::setProcessIdent(ProcessIdent(actxtest::freshProcessId()));
        // Must come before instance(), which throws while no ident is stored.
        GlobalFunctionBlockDiagramService::setProcessIdent(ProcessIdent(actxtest::freshProcessId()));
        service = GlobalFunctionBlockDiagramService::instance();
        OSH_start();
    }
    // The proxy is a member of the fixture, so the global pointer to it is cleared before it is
    // destroyed.
    ~FbdServiceSdoTest() override { setCanOpenProxy(nullptr); }

    static boost::shared_ptr<FbdMessage> message(std::uint8_t type, std::vector<std::uint8_t> payload)
    {
        return boost::shared_ptr<FbdMessage>(new FbdMessage(type, payload.data(), payload.size()));
    }

    sdotest::SdoBus bus;
    TestDisks disks;
    sdotest::TestDataBase database;
    EngineProxy proxy;
    FbdRuntime runtime;
    CanOpenServerDictionary serverDictionary;
    // Declared after the runtime, the dictionary, the database and the disks, so it is destroyed
    // before the objects it was given.
    std::unique_ptr<CanOpenSDOServerTask> server;
    GlobalFunctionBlockDiagramService* service = nullptr;
};

} // namespace

TEST_F(FbdServiceSdoTest, DownloadsGoThroughTheFileOfTheirLocation)
{
    service->download(FbdIoAddress{0, sdotest::kServerModule}, message(3, {0x11, 0x22, 0x33}));
    // The server runs in a task of its own, so the test waits for the bytes: type 3 and then the
    // payload 11 22 33 in hex.
    EXPECT_TRUE(sdotest::eventually([&] { return runtime.downloaded() == std::string("\x03\x11\x22\x33"); }));
    // Location 0 goes through the central download file.
    EXPECT_EQ((std::vector<std::int32_t>{-110071}), proxy.items());

    // The local module answers on no net of this bus: the download fails in
    // the caller.
    try {
        service->download(FbdIoAddress{2, sdotest::kServerModule}, message(7, {1}));
        FAIL() << "no failure";
    } catch (const IoDownloadException& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find(" FBD message ( 07 ) download to IO ( 02, 020 ) failed."))
            << e.what();
    }
    // The failed download was tried through the local file, which shows that the location was
    // honoured.
    EXPECT_EQ((std::vector<std::int32_t>{-110071, -110073}), proxy.items());
}

// The first check uploads the version and the uploader of that address keeps it, so the second is
// answered from memory.
TEST_F(FbdServiceSdoTest, TheVersionIsCheckedOnce)
{
    EXPECT_TRUE(service->checkVersion(FbdIoAddress{0, sdotest::kServerModule}));
    EXPECT_TRUE(service->checkVersion(FbdIoAddress{0, sdotest::kServerModule}));
    EXPECT_EQ((std::vector<std::int32_t>{-110080}), proxy.items()) << "the second check makes no transfer";

    // A different address has its own uploader and so makes its own transfer. It fails, the
    // version stays zero, and the check is false.
    EXPECT_FALSE(service->checkVersion(FbdIoAddress{0, sdotest::kSecondServerModule})) << "a module that does not answer";
    EXPECT_EQ((std::vector<std::int32_t>{-110080, -110080}), proxy.items());
}

TEST_F(FbdServiceSdoTest, AnEnabledModuleDeliversItsMessages)
{
    // The block is set before the upload is enabled, so the first poll that asks for it finds both
    // messages.
    runtime.serveBlock(fbdtest::joined({fbdtest::timeMessage(5), fbdtest::memoryMessage(6)}));
    EventCollector collector;
    service->enableUpload(FbdIoAddress{0, sdotest::kServerModule}, &collector);
    // Delivery depends on the next timer poll, so the test waits for both events.
    ASSERT_TRUE(collector.events.waitFor(2));
    const std::vector<boost::intrusive_ptr<zel::events::Event>> events = collector.events.values();
    EXPECT_NE(nullptr, dynamic_cast<const EvUploadMsg<MsgTimeMeasurement>*>(events[0].get()));
    EXPECT_NE(nullptr, dynamic_cast<const EvUploadMsg<MsgMemoryMeasurement>*>(events[1].get()));
    // data()[0] is the type byte, so the value 6 stands at index 1.
    EXPECT_EQ(6, dynamic_cast<const MessageEvent&>(*events[1]).getMessage()->data()[1]);
    // Only the first item is compared, because further polls may have added more by now.
    EXPECT_EQ(-110076, proxy.items().front());
    service->disableUpload(FbdIoAddress{0, sdotest::kServerModule}, &collector);
}
