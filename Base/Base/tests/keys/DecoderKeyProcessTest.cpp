// The decoder key processes on a real net: a second connection plays the
// key modules and sends their key frames; the recording key map sees each
// changed key with its number, release and panel. Release timers and the MU
// shift fall-back run on the manual clock.
#include "Base/keys/DecoderKeyProcess.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/config/SystemConfiguration.h"
#include "Base/keys/IKeyMap.h"
#include "ZelGeneral/can/CanMailSubscriberProcess.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/MuTypeTable.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "config/ConfigTestSupport.h"
#include "keys/KeyProcessTestSupport.h"

namespace {

using keytest::KeyReport;
typedef std::vector<KeyReport> Reports;

std::int32_t g_decoderProcessId = 700;

KeyReport key(std::int32_t number, bool released, std::int32_t panel)
{
    return KeyReport("key", number, released, panel);
}
KeyReport muKey(std::int32_t number, bool released, std::int32_t panel)
{
    return KeyReport("mu", number, released, panel);
}
KeyReport app(std::int32_t number, bool released, std::int32_t panel)
{
    return KeyReport("app", number, released, panel);
}

class DecoderKeyProcessTest : public ConfigurationFixture {
protected:
    DecoderKeyProcessTest()
    {
        keytest::ensurePanels();
        canInit(true, true);
        cantest::startTask(0);
        cantest::startTask(1);
        (new CanMailSubscriberProcess())->resume();
    }
    ~DecoderKeyProcessTest() override { MuTypeTable::instance().set(0, VoMuType, 0, false); }

    // A process of the kind over the configuration file, running and
    // subscribed: key 0 of the node's module is pressed until the press is
    // reported (frames before the subscription are lost), then released.
    template <class Process>
    Process& start(const std::string& sysconf, std::uint32_t node, std::size_t bytes)
    {
        Configuration::resetStartup();
        writeFile(sysconf);
        m_system = std::make_unique<SystemConfiguration>(UnitStatusClient(m_status));
        Configuration::loadConfigurations();
        KeyProcessClock clock;
        clock.scheduler = &m_scheduler.scheduler();
        clock.ticks = keytest::keyTicks;
        // Processes live to the end of the program, and so does their key map.
        Process* process = new Process(proctest::localId(g_decoderProcessId++), *m_keys, *m_system, clock);
        process->resume();
        std::vector<std::uint8_t> press(bytes, 0);
        press[1] = 0x01;
        for (int attempt = 0; attempt < 200; ++attempt) {
            frame(node, press);
            if (!m_keys->take(1, 25).empty()) {
                frame(node, std::vector<std::uint8_t>(bytes, 0));
                EXPECT_EQ(1u, m_keys->take(1).size());
                m_scheduler.settle();
                return *process;
            }
        }
        ADD_FAILURE() << "the process never took its frames";
        return *process;
    }
    // A frame from the node: byte 0, then the key bytes.
    void frame(std::uint32_t node, std::vector<std::uint8_t> bytes, std::uint16_t functionCode = 5)
    {
        m_peer.send(functionCode * 128u + node, std::move(bytes));
    }
    // The time moves on once the process's timer requests so far are in
    // place. A process handles its frames in order, so a report seen means
    // every frame before it was handled.
    void pass(std::uint32_t milliseconds) { m_scheduler.advance(milliseconds); }

    cantest::Ready m_ready;
    std::string m_name = cantest::uniqueNetName();
    keytest::KeyModuleInfo m_info{m_name};
    CanNetTable m_table;
    cantest::Peer m_peer{m_name};
    keytest::ManualScheduler& m_scheduler = keytest::ManualScheduler::instance();
    UnitStatusCollection m_status;
    std::unique_ptr<SystemConfiguration> m_system;
    keytest::RecordingKeyMap* m_keys = new keytest::RecordingKeyMap();
};

// Records the keys as they reach the key handler.
class DecoderKeyHandler : public IKeyHandle {
public:
    std::int32_t handleKey(std::int32_t number, std::int32_t state, std::int32_t panel) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_keys.push_back(std::to_string(number) + "/" + std::to_string(state) + "/" + std::to_string(panel));
        return 0;
    }
    std::vector<std::string> keys()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_keys;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_keys;
};

// Hands the decoder keys on to a key map and records them: a key the test
// has taken has reached the key map's handler.
class ForwardingKeyMap : public keytest::RecordingKeyMap {
public:
    explicit ForwardingKeyMap(IKeyMapBase& keyMap) : m_keyMap(keyMap) {}
    std::int32_t keyEvent(std::int32_t code, std::int32_t state, std::int32_t panel) override
    {
        const std::int32_t result = m_keyMap.keyEvent(code, state, panel);
        keytest::RecordingKeyMap::keyEvent(code, state, panel);
        return result;
    }

private:
    IKeyMapBase& m_keyMap;
};

const char kCentralDecoders[] = "CENTRAL_DECT2_1 1\nCENTRAL_DECT2_2 1\nCENTRAL_DECT3_1 1\nCENTRAL_DECT2_7 1\n";

} // namespace

TEST_F(DecoderKeyProcessTest, DecT2KeysAreReportedOnceForEachChange)
{
    start<DecoderKeyProcess>(kCentralDecoders, 0x20, 6);
    frame(0x20, {0, 0x01, 0, 0, 0, 0x04});
    EXPECT_EQ((Reports{key(0, false, 0), key(34, false, 0)}), m_keys->take(2));
    // The same frame again, byte 5 bits 3..7 and a frame with byte 0 = 1
    // report nothing; the release of key 0 shows they were handled first.
    frame(0x20, {0, 0x01, 0, 0, 0, 0x04});
    frame(0x20, {0, 0x01, 0, 0, 0, 0xFC});
    frame(0x20, {1, 0x00, 0, 0, 0, 0x00});
    frame(0x20, {0, 0x00, 0, 0, 0, 0x04});
    EXPECT_EQ((Reports{key(0, true, 0)}), m_keys->take(1));
    // The second module of the panel has key base 1000; all keys up releases
    // what was down.
    frame(0x21, {0, 0x00, 0x80, 0, 0x80, 0x01});
    EXPECT_EQ((Reports{key(1015, false, 0), key(1031, false, 0), key(1032, false, 0)}), m_keys->take(3));
    frame(0x21, {0, 0, 0, 0, 0, 0});
    frame(0x20, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ((Reports{key(1015, true, 0), key(1031, true, 0), key(1032, true, 0), key(34, true, 0)}),
              m_keys->take(4));
}

TEST_F(DecoderKeyProcessTest, HeldKeysAreReleased400MsAfterTheLastFrame)
{
    start<DecoderKeyProcess>(kCentralDecoders, 0x20, 6);
    frame(0x20, {0, 0x06, 0, 0, 0, 0});
    EXPECT_EQ((Reports{key(1, false, 0), key(2, false, 0)}), m_keys->take(2));
    // Frames every 200 ms keep the keys down.
    for (int i = 0; i < 3; ++i) {
        pass(200);
        frame(0x20, {0, 0x06, 0, 0, 0, 0});
        frame(0x21, {0, 0x01, 0, 0, 0, 0});
        EXPECT_EQ((Reports{key(1000, false, 0)}), m_keys->take(1));
        frame(0x21, {0, 0, 0, 0, 0, 0});
        EXPECT_EQ((Reports{key(1000, true, 0)}), m_keys->take(1));
    }
    pass(399);
    frame(0x21, {0, 0x01, 0, 0, 0, 0});
    EXPECT_EQ((Reports{key(1000, false, 0)}), m_keys->take(1)) << "not yet released";
    frame(0x21, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ((Reports{key(1000, true, 0)}), m_keys->take(1));
    pass(1);
    EXPECT_EQ((Reports{key(1, true, 0), key(2, true, 0)}), m_keys->take(2));
    pass(1000);
    frame(0x21, {0, 0x01, 0, 0, 0, 0});
    EXPECT_EQ((Reports{key(1000, false, 0)}), m_keys->take(1)) << "released once";
}

TEST_F(DecoderKeyProcessTest, DecT3KeysUpTo49AndKeys50To55Silent)
{
    start<DecoderKeyProcess>(kCentralDecoders, 0x20, 6);
    frame(0x30, {0, 0x01, 0, 0, 0, 0x01, 0, 0xFF});
    EXPECT_EQ((Reports{key(0, false, 1), key(32, false, 1), key(48, false, 1), key(49, false, 1)}),
              m_keys->take(4));
    frame(0x30, {0, 0x01, 0, 0, 0, 0x01, 0, 0x03});
    frame(0x30, {0, 0x00, 0, 0, 0, 0x01, 0, 0x03});
    EXPECT_EQ((Reports{key(0, true, 1)}), m_keys->take(1));
}

TEST_F(DecoderKeyProcessTest, BadFramesAreReportedOnceAndDropped)
{
    keytest::KeyChecks checks;
    start<DecoderKeyProcess>(kCentralDecoders, 0x20, 6);
    // A short DecT2 frame, a DecT3 frame without its last byte, and DecT2
    // unit 6, present but on no panel: all dropped.
    frame(0x20, {0, 0x01, 0, 0});
    frame(0x30, {0, 0x01, 0, 0, 0, 0, 0});
    frame(0x26, {0, 0x01, 0, 0, 0, 0});
    frame(0x26, {0, 0x02, 0, 0, 0, 0});
    frame(0x20, {0, 0x08, 0, 0, 0, 0});
    EXPECT_EQ((Reports{key(3, false, 0)}), m_keys->take(1));
    EXPECT_EQ(3u, checks.count("KeyFrameProcess.cpp(")) << checks.joined();
}

TEST_F(DecoderKeyProcessTest, TheMuShiftKeySwitchesTheBankAndFallsBackAfter30s)
{
    MuTypeTable::instance().set(0, VoMuType, 0, false);
    start<DecoderKeyProcess>("CENTRAL_MU_1 1\n", 0x40, 4);
    // Key 3 down, then the shift key (bit 15): its press, key 3 released in
    // the old bank; later keys 32 higher.
    frame(0x40, {0, 0x08, 0, 0});
    EXPECT_EQ((Reports{muKey(3, false, 2)}), m_keys->take(1));
    frame(0x40, {0, 0x08, 0x80, 0});
    EXPECT_EQ((Reports{muKey(15, false, 2), muKey(3, true, 2)}), m_keys->take(2));
    frame(0x40, {0, 0x04, 0x80, 0});
    EXPECT_EQ((Reports{muKey(32 + 2, false, 2)}), m_keys->take(1)) << "key 3 stays cleared";
    frame(0x40, {0, 0, 0, 0});
    EXPECT_EQ((Reports{muKey(32 + 2, true, 2), muKey(32 + 15, true, 2)}), m_keys->take(2));
    // The bank stays while keys change within 30 s of each other.
    pass(29000);
    frame(0x40, {0, 0x01, 0, 0});
    frame(0x40, {0, 0, 0, 0});
    EXPECT_EQ((Reports{muKey(32 + 0, false, 2), muKey(32 + 0, true, 2)}), m_keys->take(2));
    // 30 s without a change: after the next mail (here the release timer
    // of the held key) the bank falls back.
    frame(0x40, {0, 0x02, 0, 0});
    EXPECT_EQ((Reports{muKey(32 + 1, false, 2)}), m_keys->take(1));
    pass(30001);
    EXPECT_EQ((Reports{muKey(32 + 1, true, 2)}), m_keys->take(1));
    frame(0x40, {0, 0x02, 0, 0});
    EXPECT_EQ((Reports{muKey(1, false, 2)}), m_keys->take(1));
}

TEST_F(DecoderKeyProcessTest, AType3MuShiftsOnlyByItsKey)
{
    MuTypeTable::instance().set(0, VoMu3Type, 0, false);
    start<DecoderKeyProcess>("CENTRAL_MU_1 1\n", 0x40, 6);
    frame(0x40, {0, 0x00, 0x80, 0, 0, 0xF8});
    EXPECT_EQ((Reports{muKey(15, false, 2)}), m_keys->take(1)) << "byte 5 bits 3..7 are no keys";
    frame(0x40, {0, 0x00, 0x00, 0, 0, 0x00});
    EXPECT_EQ((Reports{muKey(32 + 15, true, 2)}), m_keys->take(1));
    pass(60000);
    frame(0x40, {0, 0x01, 0x00, 0, 0, 0x00});
    EXPECT_EQ((Reports{muKey(32 + 0, false, 2)}), m_keys->take(1)) << "no fall-back by time";
}

TEST_F(DecoderKeyProcessTest, AType1MuHas52KeysAndNoShift)
{
    MuTypeTable::instance().set(0, VoSdeMuType, 0, false);
    start<DecoderKeyProcess>("CENTRAL_MU_1 1\n", 0x40, 8);
    frame(0x40, {0, 0x00, 0x80, 0, 0, 0, 0, 0x08});
    EXPECT_EQ((Reports{muKey(15, false, 2), muKey(51, false, 2)}), m_keys->take(2));
    frame(0x40, {0, 0x01, 0x80, 0, 0, 0, 0, 0xF8});
    EXPECT_EQ((Reports{muKey(0, false, 2)}), m_keys->take(1)) << "no shift, and byte 7 bits 4..7 are no keys";
}

TEST_F(DecoderKeyProcessTest, TheBoomProcessTellsItsDecT2AndDecT3UnitsApart)
{
    start<AppDecoderKeyProcess>("BOOM1_DECT2_1 1\nBOOM1_DECT3_1 1\n", 0x20, 6);
    frame(0x20, {0, 0x01, 0, 0, 0, 0});
    EXPECT_EQ((Reports{app(6000, false, 4)}), m_keys->take(1));
    pass(300);
    frame(0x30, {0, 0x02, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ((Reports{app(7001, false, 4)}), m_keys->take(1));
    // The DecT2 unit's timer runs out first and releases its key alone.
    pass(100);
    EXPECT_EQ((Reports{app(6000, true, 4)}), m_keys->take(1));
    pass(300);
    EXPECT_EQ((Reports{app(7001, true, 4)}), m_keys->take(1));
}

TEST_F(DecoderKeyProcessTest, PanelKeysReachTheKeyHandlerThroughTheKeyMap)
{
    // The key map and its handler live to the end of the program, as the
    // process does.
    DecoderKeyHandler* handler = new DecoderKeyHandler();
    IKeyMap* keyMap = new IKeyMap(*handler);
    delete m_keys;
    m_keys = new ForwardingKeyMap(*keyMap);
    IKeyMap::setKeyEnable(true);
    start<DecoderKeyProcess>(kCentralDecoders, 0x20, 6);
    EXPECT_TRUE(handler->keys().empty()) << "panel code 0 has no key number";
    // Keys 18 and 22 of panel 0's first decoder are the panel codes of -4
    // and -5; key 18 of its second decoder is code 1018, which has none.
    frame(0x20, {0, 0, 0, 0x44, 0, 0});
    frame(0x21, {0, 0, 0, 0x04, 0, 0});
    frame(0x20, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(5u, m_keys->take(5).size());
    EXPECT_EQ((std::vector<std::string>{"-4/0/0", "-5/0/0", "-4/1/0", "-5/1/0"}), handler->keys());
    IKeyMap::setKeyEnable(false);
}
