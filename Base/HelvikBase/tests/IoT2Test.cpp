// A simulated IoT2 module on net 0 of the simulated bus: a raw peer plays
// App, configures it, sends NMT, SYNC and output frames and reads what the
// module answers; the module clock is manual.
#include "HelvikBase/IoT2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <atomic>
#include <string>
#include <vector>

#include "HelvikBase/IoType.h"
#include "HelvikBase/ModuleIdentity.h"
#include "HelvikBase/Observer.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "HelvikBase/SimulatorConfigurations.h"
#include "HelvikBase/SyncSupervision.h"
#include "HelvikBase/fbd/HelvikFbdInputEvents.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ModuleTestSupport.h"

namespace {

using helviktest::advanceModuleClock;

// IoT2 unit 0 is module 170, node 32.
constexpr std::uint32_t kIoT2Heartbeat = 0x720;
constexpr std::uint32_t kIoT2Commands = 0x520;
constexpr std::uint32_t kIoT2Output1 = 0x220;
constexpr std::uint32_t kIoT2Output2 = 0x320;

ItemDescriptor ioT2Item(std::int32_t ioType, std::int32_t connector)
{
    return helviktest::netZeroItem(ioType, connector, "Y1", "VALVE", "D510");
}

class CountingObserver : public Observer {
public:
    void update(Observable&) override { ++updates; }
    std::atomic<int> updates{0};
};

// The FBD events the module raises, as "kind net module number values" texts.
class RecordingDispatcher : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        using namespace helvikbase::fbd;
        std::string text;
        if (auto* single = dynamic_cast<HelvikFbdSingleInputSignalEvent*>(event.get())) {
            text = "in " + std::to_string(single->getNet()) + " " + std::to_string(single->getModuleNumber()) + " " +
                   std::to_string(single->getInput()) + " " + std::to_string(single->getValue());
        } else if (auto* multi = dynamic_cast<HelvikFbdMultiInputSignalsEvent*>(event.get())) {
            text = "multi " + std::to_string(multi->getModuleNumber()) + " " + std::to_string(multi->getFirstInput());
            for (std::int16_t value : multi->getValues()) {
                text += " " + std::to_string(value);
            }
        } else if (auto* setup = dynamic_cast<HelvikFbdSetupEvent*>(event.get())) {
            text = "setup " + std::to_string(setup->getModuleNumber()) + " " + std::to_string(setup->getOutput());
        }
        m_events.add(text);
    }
    std::vector<std::string> events() const { return m_events.values(); }

private:
    helviktest::Recorded<std::string> m_events;
};

class IoT2Test : public ::testing::Test {
protected:
    IoT2Test()
    {
        bus.units.setUnits(UnitFamily::IoT2, -1, {0});
        ModuleIdentity::setSystemVersion("2.08");
    }

    // The net with IoT2 unit 0, its task not yet running; its first
    // heartbeat has been read.
    IoT2& install()
    {
        Net& net = bus.installUnitZero(&NetUnits::unitsIoT2, &fbd);
        EXPECT_EQ("720: 05", bus.next());
        return net.get<IoT2>(0);
    }

    // The net with IoT2 unit 0, running; its first heartbeat has been read.
    IoT2& start()
    {
        IoT2& module = install();
        bus.run({&module});
        // The module takes commands once its task runs.
        EXPECT_TRUE(bus.answers(kIoT2Commands, {9}));
        bus.drain();
        return module;
    }

    // The first NMT, known to be handled once the status frame answers the
    // SYNC after it.
    void firstNmt()
    {
        bus.send(kIoT2Commands, {3, 0, 0, 0, 0, 100, 0x20, 0});
        bus.firstNmt();
        bus.send(0x80);
        ASSERT_EQ("4A0: 00 00 00 00 00 00 00", bus.next());
    }

    helviktest::Checks checks;
    // The module's task raises its events on into the next tests: the
    // dispatcher is kept with the bus.
    RecordingDispatcher& fbd = helviktest::keptForTheProcess<RecordingDispatcher>();
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
};

TEST_F(IoT2Test, AnswersSyncAndCommandsOnTheBusAsConfigured)
{
    IoT2& module = start();
    module.setAnalogInput(0, 1023);
    module.setDigitalInput(0, 1);
    module.setDigitalInput(2, 1);  // configured below as an output pin

    // Configured from the start; SYNC is not answered before the first NMT.
    bus.send(kIoT2Commands, {0, 0x03, 0, 0, 0, 0, 0, 0});     // group 0 ch 0, group 1 ch 0
    bus.send(kIoT2Commands, {1, 0xED, 0, 0, 0, 0});           // inputs 0, 1 mode 1; 2, 3 mode 2
    bus.send(kIoT2Commands, {3, 0, 0, 0, 0, 200, 0x2A, 0});   // SYNC mode for all, 200 ms heartbeat
    bus.send(0x80);
    EXPECT_EQ(std::vector<std::string>{}, bus.drain());

    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"2A0: FC 00 00 00 00 00 0F 00", "2A0: 00 00 00 00 00 00 00 40",
                                        "1A0: 00 01 00 00 00", "4A0: 00 00 00 00 00 00 00"}),
              bus.frames(4));

    // Replies: module status, module information (60012, serial 101).
    module.setModuleStatusByte(6, 0x33);
    module.setModuleStatusByte(7, 0x99);  // beyond the reply: nothing
    bus.send(kIoT2Commands, {9});
    EXPECT_EQ("4A0: 01 3C 30 30 30 32 33", bus.next());
    bus.send(kIoT2Commands, {10});
    EXPECT_EQ("4A0: 02 02 08 EA 6C 00 65", bus.next());

    // The heartbeat carries the state at the next SYNC after its period.
    EXPECT_FALSE(module.setState(3));
    EXPECT_TRUE(module.setState(127));
    advanceModuleClock(201);
    bus.send(0x80);
    std::vector<std::string> frames = bus.drain();
    ASSERT_EQ(5u, frames.size());
    EXPECT_EQ("720: 7F", frames.back());

    // Stopped without the silent flag: still answering; with it: silent,
    // but the heartbeat goes on with 4.
    module.setState(4);
    bus.send(kIoT2Commands, {9});
    EXPECT_EQ("4A0: 01 3C 30 30 30 32 33", bus.next());
    bus.send(kIoT2Commands, {3, 0, 0, 0, 0, 200, 0xAA, 0});
    bus.send(kIoT2Commands, {9});
    bus.send(kIoT2Commands, {10});
    advanceModuleClock(201);
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"720: 04"}), bus.frames(1));

    // A disconnected module sends nothing; after connect it answers again.
    module.setState(5);
    module.disconnect();
    advanceModuleClock(201);
    bus.send(0x80);
    bus.send(kIoT2Commands, {9});
    EXPECT_EQ(std::vector<std::string>{}, bus.drain());
    module.connect();
    bus.send(kIoT2Commands, {9});
    frames = bus.drain();  // with the heartbeat that is due by now
    EXPECT_NE(frames.end(), std::find(frames.begin(), frames.end(), "4A0: 01 3C 30 30 30 32 33"));
    EXPECT_EQ(0u, checks.count());
}

// App may configure a module while Helvik is still building its nets: the
// command frames wait in the mailbox until the module's task runs.
TEST_F(IoT2Test, CommandsThatComeBeforeItsTaskRunsAreTakenOnceItRuns)
{
    IoT2& module = install();
    bus.send(kIoT2Commands, {3, 0, 0, 0, 0, 100, 0x20, 0});  // status frame on SYNC
    bus.send(kIoT2Commands, {9});
    EXPECT_EQ("", bus.next(300));

    bus.run({&module});
    EXPECT_EQ("4A0: 01 3C 30 30 30 32 32", bus.next());
    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ("4A0: 00 00 00 00 00 00 00", bus.next());
    EXPECT_EQ(0u, checks.count());
}

TEST_F(IoT2Test, ChannelLayoutsOfTheInputFrames)
{
    IoT2& module = start();
    module.setAnalogGroup12Bit(1);
    module.setAnalogInput(0, 1023);      // 10 bits: sent as 12 bits
    module.setAnalogInput(1, 0x2AB);
    module.setAnalogInput(6, 4095);      // group 1 channel 0, 12 bits
    module.setEncoder(0, 70000);
    module.setEncoder(1, 0x1234);        // encoder 1 not counting
    module.setEncoder(2, 0x0102);
    bus.send(kIoT2Commands, {0, 0x07, 0, 0x13, 0, 0, 0, 0});  // encoder 0 mode 3, encoder 1 mode 1
    bus.send(kIoT2Commands, {8, 1});                          // setting 1: third value sent
    bus.send(kIoT2Commands, {3, 0, 0, 0, 0, 100, 0x08, 0});   // analog and encoders on SYNC
    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"2A0: FC AB 00 00 00 00 2F 00", "2A0: FF 00 00 00 00 00 0F 40",
                                        "1A0: 01 70 11 00 00 02 01"}),
              bus.frames(3));

    // Cyclic mode sends once the period has passed, whatever the trigger.
    bus.send(kIoT2Commands, {3, 0, 5, 0, 0, 100, 0x04, 0});  // analog and encoders every 50 ms
    bus.send(0x80);
    EXPECT_EQ(std::vector<std::string>{}, bus.drain(100));
    advanceModuleClock(51);
    bus.send(0x80);
    EXPECT_EQ(3u, bus.frames(3).size());
    EXPECT_EQ(0u, checks.count());
}

TEST_F(IoT2Test, OutputFramesReachTheItemsAndTheWatchdogClearsThemOnce)
{
    auto* pwm = new SimulatedAoutItem(ioT2Item(VoIoT2PWMDouble, 128));
    auto* pinA = new SimulatedDigOutItem(ioT2Item(VoIoT2DigitalOut, 110));
    auto* pinB = new SimulatedDigOutItem(ioT2Item(VoIoT2DigitalOut, 111));
    auto* pairD = new SimulatedDigOutItem(ioT2Item(VoIoT2DigitalOut, 106));
    helviktest::startDataBase();
    start();
    Net* net = nullptr;
    ASSERT_TRUE(Nets::instance()->getNet(0, net));
    helviktest::placeItems(*net, pwm, pinA, pinB, pairD);
    CountingObserver writes;
    pwm->addObserver(&writes);

    // Output 0 PWM (mode A 3), output 1 digital on both pins, D/E pair 0 pin D.
    bus.send(kIoT2Commands, {1, 0xE7, 0, 0, 0, 0});
    bus.send(kIoT2Commands, {0, 0, 0, 0, 0x06, 0, 0, 0});
    bus.send(kIoT2Output1, {100, 0, 0, 0, 0, 0x01, 0x06, 0});  // before the first NMT: not taken
    bus.send(kIoT2Commands, {9});
    ASSERT_FALSE(bus.next().empty());
    EXPECT_EQ(0, writes.updates.load());

    firstNmt();
    bus.send(kIoT2Output1, {100, 0, 0, 0, 0, 0x01, 0x06, 0});  // 356, reversed; output 1 pin A on
    bus.send(kIoT2Output2, {0, 0, 0, 0, 0, 0x01, 0, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return pairD->getValue(); }));
    EXPECT_EQ(-712, pwm->getValue());
    EXPECT_TRUE(pinA->getValue());
    EXPECT_FALSE(pinB->getValue());
    const int written = writes.updates.load();

    // 500 ms without output frame 1: its outputs fall to off once.
    advanceModuleClock(400);
    bus.send(kIoT2Output2, {0, 0, 0, 0, 0, 0x01, 0, 0});
    advanceModuleClock(101);
    bus.send(kIoT2Commands, {9});
    ASSERT_FALSE(bus.next().empty());
    ASSERT_TRUE(helviktest::eventually([&] { return writes.updates == written + 1; }));
    EXPECT_EQ(0, pwm->getValue());
    EXPECT_FALSE(pinA->getValue());
    EXPECT_TRUE(pairD->getValue());
    advanceModuleClock(1000);
    bus.send(kIoT2Commands, {9});
    ASSERT_FALSE(bus.next().empty());
    ASSERT_TRUE(helviktest::eventually([&] { return !pairD->getValue(); }));  // frame 2's watchdog
    EXPECT_EQ(written + 1, writes.updates.load());
    EXPECT_EQ(0u, checks.count());
}

TEST_F(IoT2Test, InputsAndOutputFramesReachTheFunctionBlockProgram)
{
    auto* pwm = new SimulatedAoutItem(ioT2Item(VoIoT2PWMDouble, 128));
    helviktest::startDataBase();
    IoT2& module = start();
    Net* net = nullptr;
    ASSERT_TRUE(Nets::instance()->getNet(0, net));
    helviktest::placeItems(*net, pwm);
    module.setDigitalInput(3, 0x101);
    module.setAnalogInput(1, 500);
    module.setAnalogInput(6, 600);
    module.setEncoder(1, 7);
    module.setEncoder(2, 9);  // the third value is no FBD input
    EXPECT_EQ((std::vector<std::string>{"in 0 170 17 1", "in 0 170 2 500", "in 0 170 1 600", "in 0 170 13 7"}),
              fbd.events());

    // Output 0 PWM, then handed to the program: its item is no longer written.
    bus.send(kIoT2Commands, {1, 0x07, 0, 0, 0, 0});
    bus.send(kIoT2Commands, {3, 0, 0, 0, 0, 100, 0x20, 0});
    bus.firstNmt();
    bus.send(0x80);
    ASSERT_FALSE(bus.next().empty());
    bus.send(kIoT2Output1, {10, 20, 30, 40, 50, 0, 0, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return pwm->getValue() == 20; }));
    bus.send(kIoT2Commands, {1, 0x07, 0, 0x02, 0, 0});
    bus.send(kIoT2Commands, {2, 0, 0, 0x10, 0, 0});  // output 7 as well
    bus.send(kIoT2Output1, {11, 0, 0, 0, 0, 0, 0, 0});
    bus.send(kIoT2Output2, {1, 2, 3, 0, 0, 0, 0, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return fbd.events().size() == 9; }));
    const std::vector<std::string> events = fbd.events();
    EXPECT_EQ((std::vector<std::string>{"multi 170 44 10 20 30 40 50", "setup 170 0", "setup 170 7",
                                        "multi 170 44 11 0 0 0 0", "multi 170 49 1 2 3"}),
              std::vector<std::string>(events.begin() + 4, events.end()));
    EXPECT_EQ(20, pwm->getValue());
}

TEST_F(IoT2Test, BadFramesChangeNothingAndTheModuleKeepsAnswering)
{
    IoT2& module = start();
    module.setAnalogInput(12, 1);   // failed check, nothing set
    module.setDigitalInput(30, 1);
    module.setEncoder(3, 1);
    EXPECT_EQ(3u, checks.count());
    checks.clear();
    module.setStatusByte(7, 0x55);  // beyond the frame: nothing
    firstNmt();
    bus.send(kIoT2Commands, {});                // no bytes: command 0 with nothing enabled
    for (std::uint8_t command : {4, 5, 6, 7, 11, 0xFF}) {
        bus.send(kIoT2Commands, {command, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    }
    bus.send(0x7A0, {1, 2, 3});                 // a function code the module does not take
    bus.send(kIoT2Output1, {1});                // short output frames
    bus.send(kIoT2Output2, {});
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"4A0: 00 00 00 00 00 00 00"}), bus.frames(1));
    EXPECT_EQ(0u, checks.count());
}

TEST_F(IoT2Test, SyncSupervisionStopsAModuleThatMissesSync)
{
    SyncSupervision::setSupervisionEnabled(true);
    IoT2& module = start();
    firstNmt();
    bus.send(kIoT2Commands, {3, 0, 0, 0, 50, 100, 0x20, 0});  // supervision 500 ms
    bus.send(kIoT2Commands, {9});
    ASSERT_FALSE(bus.next().empty());
    bus.send(0x80);  // arms it
    ASSERT_EQ("4A0: 00 00 00 00 00 00 00", bus.next());
    bus.send(kIoT2Commands, {9});  // answered once the SYNC is handled to its end
    ASSERT_FALSE(bus.next().empty());
    helviktest::advanceModuleClock(499);
    bus.send(kIoT2Commands, {9});
    ASSERT_FALSE(bus.next().empty());
    EXPECT_EQ(5, module.getState());
    helviktest::advanceModuleClock(2);
    bus.send(kIoT2Commands, {9});
    ASSERT_TRUE(helviktest::eventually([&] { return module.getState() == 4; }));
    SyncSupervision::setSupervisionEnabled(false);
}

TEST(IoT2MailboxTest, AFullMailboxDropsTheFrameWithAFailedCheck)
{
    helviktest::Shell shell;
    UnitNumber unit{0};
    HelvikModuleInfo info{unit, ""};
    helviktest::Checks checks;
    IoT2 module;
    module.post(CanMail());  // not started: no mailbox, nothing happens
    module.start(0, 0);      // its task never runs here
    CanMail sync(CanMailHeader(0, 1, true, -1));
    for (int frame = 0; frame < IoT2::kMailboxSize; ++frame) {
        module.post(sync);
    }
    EXPECT_EQ(0u, checks.count());
    module.post(sync);
    EXPECT_EQ((std::vector<std::string>{"IoT2(170)@146"}), checks.texts());
}

// The system version is read as decimal numbers, a module's firmware
// version with the automatic base.
TEST(ModuleIdentityTest, VersionTexts)
{
    struct Case {
        const char* text;
        int major;
        int minor;
        int firmwareMajor;
        int firmwareMinor;
    };
    const Case cases[] = {
        {"2.08", 2, 8, 2, 0},       {"2.10", 2, 10, 2, 10}, {"2.010", 2, 10, 2, 8}, {"0x10.0x1F", 0, 0, 16, 31},
        {" 3.5", 0, 0, 3, 5},       {"+4.-1", 0, 0, 4, 255}, {"3", 3, 0, 3, 0},     {"x.5", 0, 0, 0, 0},
        {"4.a", 4, 0, 4, 0},        {"", 0, 0, 0, 0},       {"300.1", 44, 1, 44, 1},
    };
    for (const Case& c : cases) {
        const ModuleIdentity::Version system = ModuleIdentity::parseVersion(c.text);
        const ModuleIdentity::Version firmware = ModuleIdentity::parseFirmwareVersion(c.text);
        EXPECT_EQ(c.major, system.major) << c.text;
        EXPECT_EQ(c.minor, system.minor) << c.text;
        EXPECT_EQ(c.firmwareMajor, firmware.major) << c.text;
        EXPECT_EQ(c.firmwareMinor, firmware.minor) << c.text;
    }
}

TEST(ModuleIdentityTest, ArticleAndSerialNumbers)
{
    helviktest::Shell shell;
    UnitNumber unit{0};
    HelvikModuleInfo info{unit, ""};
    EXPECT_EQ(60011, ModuleIdentity::articleNumber(160));
    EXPECT_EQ(101, ModuleIdentity::serialNumber(160, 0));
    EXPECT_EQ(202, ModuleIdentity::serialNumber(161, 1));
    EXPECT_EQ(60012, ModuleIdentity::articleNumber(171));
}

// The versions that App's configuration frames bring become the modules'
// version numbers, each module type its own.
TEST(ModuleIdentityTest, ConfiguredVersionsReachTheModules)
{
    BaseConfigurationSet& set = simulatorConfigurations();
    struct Case {
        int cfgId;
        const char* text;
        std::int32_t typeCode;  // -1: the system version
        int major;
        int minor;
    };
    const Case cases[] = {
        {SystemSW_Version::kCfgId, "7.4", -1, 7, 4},   {ResolverSW_Version::kCfgId, "1.5", 3, 1, 5},
        {DecT2SW_Version::kCfgId, "2.10", 11, 2, 10},  {DecT3SW_Version::kCfgId, "3.07", 21, 3, 7},
        {MUSW_Version::kCfgId, "2.13", 13, 2, 13},     {PowIoSW_Version::kCfgId, "4.1", 30, 4, 1},
        {PwmIoSW_Version::kCfgId, "5.2", 31, 5, 2},    {MmiIoSW_Version::kCfgId, "6.3", 32, 6, 3},
        {IoT2SW_Version::kCfgId, "9.9", 12, 0, 0},
    };
    for (const Case& c : cases) {
        std::uint8_t frame[8] = {static_cast<std::uint8_t>(c.cfgId)};
        std::strncpy(reinterpret_cast<char*>(frame + 1), c.text, 7);
        for (auto& version : set.versions) {
            version->decode(frame);
        }
    }
    installConfiguredVersions(set);
    for (const Case& c : cases) {
        const ModuleIdentity::Version version =
            c.typeCode < 0 ? ModuleIdentity::systemVersion() : ModuleIdentity::moduleVersion(c.typeCode);
        EXPECT_EQ(c.major, version.major) << c.text;
        EXPECT_EQ(c.minor, version.minor) << c.text;
    }
}

// The version texts of the CCI and the resolver are the configured ones,
// read afresh each time.
TEST(SimulatorVersionTextTest, CciAndResolverTextsFollowTheirConfigurations)
{
    BaseConfigurationSet& set = simulatorConfigurations();
    const auto configure = [&set](int cfgId, const char* text) {
        std::uint8_t frame[8] = {static_cast<std::uint8_t>(cfgId)};
        std::strncpy(reinterpret_cast<char*>(frame + 1), text, 7);
        for (auto& version : set.versions) {
            version->decode(frame);
        }
    };
    configure(CciSW_Version::kCfgId, "12.34");
    configure(ResolverSW_Version::kCfgId, "1.5");
    ZelString text;
    EXPECT_STREQ(getCciVersionText(text).c_str(), "12.34");
    EXPECT_STREQ(getResolverVersionText(text).c_str(), "1.5");
    configure(ResolverSW_Version::kCfgId, "2.01");
    EXPECT_STREQ(getResolverVersionText(text).c_str(), "2.01");
    EXPECT_STREQ(getCciVersionText(text).c_str(), "12.34");
}

} // namespace
