// The FBD objects of a simulated IoT2 unit on the simulated bus, with the
// start-up's order of set-up steps: the unit's SDO server takes a program
// from the framework's SDO client, the unit's actor on the "FBD" context
// runs it every 10 ms of a manual clock on the inputs the unit's IoT2
// module raises (its own inputs and the output frames a bus peer playing
// App sends it), and writes the outputs that the peer's commands handed to
// the program into the net's analog output items; the upload and version
// objects answer with the queued messages and the version.
#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FbdTestSupport.h"
#include "HelvikBase/DbIdFactory.h"
#include "HelvikBase/IoT2.h"
#include "HelvikBase/fbd/EventDispatcherProxy.h"
#include "HelvikBase/fbd/FbdActors.h"
#include "HelvikBase/fbd/FbdSdoObjects.h"
#include "HelvikBase/fbd/HelvikFbdInputEvents.h"
#include "HelvikBase/fbd/HelvikFbdMessageEvents.h"
#include "ModuleTestSupport.h"
#include "TestDataBase.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/CanOpenSDOServerTask.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientDownload.h"
#include "ZelGeneral/canopen/ICanOpenSDOClientUpload.h"
#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"
#include "ZelGeneral/canopen/TextBuffer.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/event/SingleEventHandler.h"
#include "ZelGeneral/timer/MailServerTimerMailSender.h"
#include "ZelGeneral/timer/TimerScheduler.h"
#include "ZelGeneral/timer/ZelTimerFactory.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "activecxt/ContextFixture.h"
#include "canopen/SdoTestSupport.h"
#include "timer/TimerTestSupport.h"

using namespace helvikbase::fbd;
using fbdtest::Bytes;

namespace {

// IoT2 unit 0 is module 170; on net 1 it has node 0x21, which module 20
// has on net 0, so the client's requests to module 20 on net 0 reach the
// unit's server on net 1.
constexpr std::int32_t kUnitModule = 170;
constexpr std::uint16_t kUnitNet = 1;

class FbdBusModuleInfo : public sdotest::SdoModuleInfo {
public:
    explicit FbdBusModuleInfo(const std::string& netName) : SdoModuleInfo(netName)
    {
        addModule(0, sdotest::kServerModule, sdotest::kServerNode);
        addModule(kUnitNet, kUnitModule, sdotest::kServerNode);
    }
    // Uninstalled before its own parts go.
    ~FbdBusModuleInfo() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }
    FbdBusModuleInfo(const FbdBusModuleInfo&) = delete;
    FbdBusModuleInfo& operator=(const FbdBusModuleInfo&) = delete;
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        return type == IoT2::kTypeCode && index == 0 ? kUnitModule : -1;
    }
    std::int32_t getModuleTypeOf(std::int32_t module) const override
    {
        return module == kUnitModule ? IoT2::kTypeCode : -1;
    }
};

// The IoT2's frames from App: commands, output frames 1 and 2; and its
// status frame.
constexpr std::uint32_t kFbdBusIoT2Commands = 0x500 + sdotest::kServerNode;
constexpr std::uint32_t kFbdBusIoT2Output1 = 0x200 + sdotest::kServerNode;
constexpr std::uint32_t kFbdBusIoT2Output2 = 0x300 + sdotest::kServerNode;
constexpr std::uint32_t kFbdBusIoT2Status = 0x480 + sdotest::kServerNode;

// Counts the events of one type on the context, seen after the actor.
template <class E>
class FbdBusEventCounter : public zel::events::SingleEventHandler<E> {
public:
    void handle(const E&) override { ++count; }
    using zel::events::SingleEventHandler<E>::handle;

    std::atomic<int> count{0};
};

class FbdOverTheBusTest : public ::testing::Test {
protected:
    FbdOverTheBusTest()
    {
        canInit(true, true);
        cantest::startTask(0);
        cantest::startTask(kUnitNet);
        setSdoMutexProvider(zel::can_open::SDOSingleModuleMutexProvider::instance());

        units.setActiveBooms({0});
        units.setUnits(UnitFamily::IoT2, 0, {0});
        // The unit's IoT2 module raises its FBD events through the proxy.
        net = helviktest::netWithUnitZero(&NetUnits::unitsIoT2, kUnitNet, &EventDispatcherProxy::instance());
        Nets::instance()->setNet(kUnitNet, net);
        for (std::int32_t code : {128, 0, 129, 1, 3, 130, 4, 131}) {
            ItemDescriptor d;
            d.ioType = VoIoT2PWMDouble;
            d.net = kUnitNet;
            d.unit = 0;
            d.channelCode = code;
            items[code] = new SimulatedAoutItem(d);
            net->getOutputs().addAnalogOutput(items[code]);
        }

        // The start-up's steps: the FBD objects of every net, the FBD
        // context with the proxy's real dispatcher, the actors.
        firstItem = DbIdFactory::instance()->nextId() + 1;
        setUpFbdSdoObjects(0, {}, EventDispatcherProxy::instance());
        // The unit net's lists as the start-up hands them over: the decoder
        // unit runs no function blocks and gets nothing.
        ZelList<HwUnitNo> functionBlockUnits;
        functionBlockUnits.addTail(0);
        ZelList<HwUnitNo> decoderUnits;
        decoderUnits.addTail(1);
        NetUnits netUnits;
        netUnits.unitsIoT2 = &functionBlockUnits;
        netUnits.unitsDecT2 = &decoderUnits;
        setUpNetFbdSdoObjects(kUnitNet, netUnits, EventDispatcherProxy::instance());
        helviktest::startDataBase();
        context = std::make_unique<zel::activecxt::ActiveContext>(
            "FBD", ProcessIdent(actxtest::freshProcessId()),
            ProcessSetup{TaskPriority{40}, zel::activecxt::ActiveContext::kDefaultStackSize,
                         zel::activecxt::ActiveContext::kDefaultMailboxSize},
            &group, false, &factory);
        EventDispatcherProxy::instance().setTheRealEventDispatcher(context->getEventService());
        setUpFbdActors(*context->getEventService(), *context->getTimerService());
        for (zel::events::IEventHandler* counter : std::initializer_list<zel::events::IEventHandler*>{
                 &commands, &singleInputs, &multiInputs, &setups}) {
            context->getEventService()->addEventHandler(counter);
        }
        context->start();
        sdotest::resume(fbdSdoServerTasks().at(0)->getTaskIndex());
        sdotest::resume(net->get<IoT2>(0).getTaskIndex());
        sdotest::resume(net->getTaskIndex());
        run(0);
    }

    // The next frame of the identifier the peer sees (others passed over).
    bool nextOf(std::uint32_t id, std::uint32_t waitMs)
    {
        DDCanFrame frame{};
        while (peer.next(frame, waitMs)) {
            if (frame.id == id) {
                return true;
            }
        }
        return false;
    }
    // App's start of the IoT2: its transmission settings and the first NMT;
    // once the status frame answers a SYNC the module takes output frames.
    void startIoT2()
    {
        peer.send(kFbdBusIoT2Commands, {3, 0, 0, 0, 0, 100, 0x20, 0});
        peer.send(0x000, {1, 0});
        ASSERT_TRUE(sdotest::eventually([&] {
            peer.send(0x080);
            return nextOf(kFbdBusIoT2Status, 100);
        }));
    }

    // Lets the context take what is queued and the timers expire that are
    // due after the milliseconds.
    void run(std::uint32_t advanceMs)
    {
        actxtest::settle(*context);
        for (int i = 0; i < 8; ++i) {
            scheduler.step(0);
        }
        clock.advance(advanceMs);
        for (int i = 0; i < 8; ++i) {
            scheduler.step(0);
        }
        actxtest::settle(*context);
    }
    // Runs the cycles and waits until the actor has written output 7 in
    // each: the last of the outputs handed over, so every output of the
    // cycle is written (the timer's event reaches the context after the run).
    void cycles(int count)
    {
        for (int i = 0; i < count; ++i) {
            const int before = cycleWrites.load();
            run(10);
            ASSERT_TRUE(sdotest::eventually([&] { return cycleWrites.load() > before; }));
        }
    }

    class CycleCounter : public Observer {
    public:
        explicit CycleCounter(std::atomic<int>& count) : m_count(count) {}
        void update(Observable&) override { ++m_count; }

    private:
        std::atomic<int>& m_count;
    };

    bool download(const Bytes& command)
    {
        zel::can_open::TextBuffer source(70000);
        for (std::uint8_t b : command) {
            source.writeChar(static_cast<char>(b));
        }
        const std::uint32_t size = static_cast<std::uint32_t>(command.size());
        const int before = commands.count.load();
        const bool done = zel::can_open::CanOpenSDOFactory::instance()->getDownloadClient().blockDownload(
            0, sdotest::kServerModule, kFbdObjectIndex, 0, source, &size);
        // The observer dispatches once the server has ended the transfer.
        return done && sdotest::eventually([&] { return commands.count.load() > before; });
    }
    // The server tells the object's reply item done (1) once it has ended
    // the transfer, after the client has the bytes.
    bool upload(std::uint8_t subIndex, Bytes& bytes)
    {
        const DataBaseIdent reply = DataBaseIdent::own(firstItem + 2 * subIndex + 1);
        DataBaseAccess().setLong(reply, 0);
        zel::can_open::TextBuffer target(4096);
        std::uint32_t size = 0;
        const bool done = zel::can_open::CanOpenSDOFactory::instance()->getUploadClient().blockUpload(
            0, sdotest::kServerModule, kFbdObjectIndex, subIndex, target, size);
        const std::string text = sdotest::readAll(target);
        bytes.assign(text.begin(), text.end());
        return done && sdotest::eventually([&] {
                   bool ok = false;
                   return DataBaseAccess().getLong(reply, ok) == 1;
               });
    }

    cantest::Ready ready;
    sdotest::ShortTimeouts timeouts;
    std::string name = cantest::uniqueNetName();
    FbdBusModuleInfo info{name};
    CanNetTable table;
    cantest::Peer peer{name};
    Net* net = nullptr;
    helviktest::TestUnits units;
    ManualTicks clock{1000};
    zel::thread::MailServerTimerMailSender mailSender;
    zel::thread::TimerScheduler scheduler{clock, mailSender};
    zel::thread::ZelTimerFactory factory{scheduler};
    actxtest::RecordingLogGroup group;
    std::map<std::int32_t, SimulatedAoutItem*> items;
    std::int32_t firstItem = 0;
    std::atomic<int> cycleWrites{0};
    FbdBusEventCounter<HelvikFbdCommandEvent> commands;
    FbdBusEventCounter<HelvikFbdSingleInputSignalEvent> singleInputs;
    FbdBusEventCounter<HelvikFbdMultiInputSignalsEvent> multiInputs;
    FbdBusEventCounter<HelvikFbdSetupEvent> setups;
    CycleCounter cycleCounter{cycleWrites};
    std::unique_ptr<zel::activecxt::ActiveContext> context;
};

TEST_F(FbdOverTheBusTest, TheSetUpGivesEachUnitItsItemsServerAndActor)
{
    const char* names[] = {"PUT_CMD_1_12_0", "PUT_REPLY_1_12_0", "GET_CMD_1_12_0",
                           "GET_REPLY_1_12_0", "VER_CMD_1_12_0", "VER_REPLY_1_12_0"};
    for (std::int32_t i = 0; i < 6; ++i) {
        std::int32_t id = 0;
        ASSERT_TRUE(DataBaseTable::instance()->findId(ZelString(names[i]), id)) << names[i];
        EXPECT_EQ(id, firstItem + i) << names[i];
        std::int32_t type = -1;
        DataBaseTable::instance()->getItemType(id, type);
        EXPECT_EQ(type, i % 2 == 0 ? DB_KIND_STRING : DB_KIND_LONG) << names[i];
    }
    bool ok = false;
    ZelString text;
    DataBaseAccess().getString(DataBaseIdent::own(firstItem), ok, text);
    ZelFileInfo named;
    named.serializeText(text, false);
    EXPECT_EQ(named.getFileType(), FILE_TYPE_RAM);
    EXPECT_STREQ(named.getName().c_str(), "PUT_CMD_1_12_0");

    EXPECT_TRUE(fbdSdoUnitsByNet().at(0).empty());
    EXPECT_TRUE(fbdUploadPreparatorsByNet().at(0).empty());
    EXPECT_EQ(fbdSdoUnitsByNet().at(kUnitNet), std::vector<std::int32_t>{0});
    ASSERT_EQ(fbdUploadPreparatorsByNet().at(kUnitNet).size(), 1u);
    EXPECT_EQ(fbdUploadPreparatorsByNet().at(kUnitNet)[0]->getModuleNumber(), kUnitModule);
    EXPECT_EQ(fbdSdoServerTasks().size(), 1u);
    ASSERT_EQ(fbdActors().size(), 1u);
    EXPECT_EQ(fbdActors()[0]->getNet(), kUnitNet);
    EXPECT_EQ(fbdActors()[0]->getModuleNumber(), kUnitModule);

    Bytes version;
    ASSERT_TRUE(upload(2, version));
    EXPECT_EQ(version, (Bytes{1, 0, 0, 0, 0, 0}));
}

TEST_F(FbdOverTheBusTest, ADownloadedProgramRunsEveryTenMillisecondsOnTheModulesInputs)
{
    // Outputs 0 and 1 follow digital input 0, outputs 2 to 4 values of App's
    // output frame 1, outputs 5 and 6 values of output frame 2 and output 7
    // analog input 1 (FBD input 2). Every output but 1 is handed over.
    const std::vector<fbdtest::Copy> copies = {{14, 0}, {14, 1}, {44, 2}, {46, 3},
                                               {48, 4}, {49, 5}, {51, 6}, {2, 7}};
    ASSERT_TRUE(download(fbdtest::copyProgram(copies)));
    ASSERT_TRUE(download(fbdtest::copyParameters(copies)));
    ASSERT_TRUE(download({1}));
    ASSERT_TRUE(download({5}));

    startIoT2();
    peer.send(kFbdBusIoT2Commands, {1, 0, 0, 0x1A, 0, 0, 0, 0});  // outputs 0, 2, 3
    peer.send(kFbdBusIoT2Commands, {2, 0, 0, 0x1E, 0, 0, 0, 0});  // outputs 4 to 7
    peer.send(kFbdBusIoT2Output1, {10, 20, 30, 40, 50, 0, 0, 0});
    peer.send(kFbdBusIoT2Output2, {60, 70, 80, 0, 0, 0, 0, 0});
    IoT2& module = net->get<IoT2>(0);
    module.setDigitalInput(0, 1);
    module.setAnalogInput(1, -700);
    ASSERT_TRUE(sdotest::eventually(
        [&] { return setups.count.load() == 7 && multiInputs.count.load() == 2 && singleInputs.count.load() == 2; }));

    items[131]->addObserver(&cycleCounter);
    run(9);
    EXPECT_EQ(cycleWrites.load(), 0);
    cycles(1);  // the tenth millisecond
    const std::map<std::int32_t, std::int32_t> written = {{128, 1}, {0, 0},   {129, 10}, {1, 30},
                                                          {3, 50},  {130, 60}, {4, 80},  {131, -700}};
    for (const auto& item : written) {
        EXPECT_EQ(items[item.first]->getValue(), item.second) << "code " << item.first;
    }
    peer.send(kFbdBusIoT2Output1, {99, 20, 30, 40, 50, 0, 0, 0});
    ASSERT_TRUE(sdotest::eventually([&] { return multiInputs.count.load() == 3; }));
    cycles(1);
    EXPECT_EQ(items[129]->getValue(), 99);

    // Enabled at the download of 05: the memory message, then a time
    // message after nine steps.
    cycles(7);
    Bytes messages;
    ASSERT_TRUE(upload(1, messages));
    ASSERT_EQ(messages.size(), 38u);
    EXPECT_EQ(messages[0], 8);
    EXPECT_EQ(Bytes(messages.begin() + 19, messages.end()), fbdtest::Bytes({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                          0, 0, 0, 0}));
    ASSERT_TRUE(upload(1, messages));
    EXPECT_TRUE(messages.empty());
}

} // namespace
