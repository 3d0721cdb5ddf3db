// Simulated operator units on net 0 of the simulated bus: a raw peer plays
// App with NMT, SYNC, init, LED, text and GUI frames; the inputs come from
// the operator-unit database items, the module clock is manual.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelvikBase/MuDatabaseItems.h"
#include "HelvikBase/MuDataItems.h"
#include "HelvikBase/MuGuiMenuTable.h"
#include "HelvikBase/MuTexts.h"
#include "HelvikBase/OperatorUnits.h"
#include "HelvikBase/SdeMuGui.h"
#include "HelvikBase/SyncSupervision.h"
#include "ModuleTestSupport.h"
#include "ZelGeneral/can/CanMailHeader.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/MuTypeTable.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

using helviktest::advanceModuleClock;
using helviktest::eventually;

// Module 90 (type 13, unit 0) is node 0x3A; 91 and 92 (type 22, units 0
// and 1) are nodes 0x3B and 0x3C.
constexpr std::uint32_t kMu1Init = 0x53A;
// The function code stands above the seven node bits: 0x33A is code 6 and node 0x3A, 0x43A is code
// 8 and the same node.
constexpr std::uint32_t kMu1Leds = 0x33A;
constexpr std::uint32_t kMu1Text = 0x43A;

// Indexes count from 0 across the units of an item: in the MU3 test key 35 already belongs to unit
// 1.
DataBaseIdent element(const char* name, std::int32_t index)
{
    return muElement(muItemId(name), index);
}

// The ok flag is dropped in these readers, so a failed read shows up just as whatever value the
// access returns.
bool boolItem(const char* name, std::int32_t index)
{
    bool ok = false;
    return DataBaseAccess().getBool(element(name, index), ok);
}

std::int32_t wordItem(const char* name, std::int32_t index)
{
    bool ok = false;
    return DataBaseAccess().getWord(element(name, index), ok);
}

std::int32_t longItem(const char* name, std::int32_t index)
{
    bool ok = false;
    return DataBaseAccess().getLong(element(name, index), ok);
}

// The UTF-8 text is copied into the returned std::string before the local ZelString goes out of
// scope.
std::string textItem(const char* name)
{
    ZelStringUC text;
    ZelString utf8;
    bool ok = false;
    DataBaseAccess().getStringUC(element(name, 0), ok, text).toUtf8(utf8);
    return utf8.c_str();
}

// Unit and index count from 1 here, as in the item names: viewport(1, 2) reads MU1_GUI_VIEWPORT2,
// which belongs to unit 0 of the net. A name longer than 31 characters would be cut by snprintf.
std::string viewport(int unit, int index)
{
    char name[32];
    std::snprintf(name, sizeof name, "MU%d_GUI_VIEWPORT%d", unit, index);
    ZelString text;
    bool ok = false;
    return DataBaseAccess().getString(element(name, 0), ok, text).c_str();
}

ZelString labelled(const char* label, std::uint32_t value)
{
    ZelString text;
    text.format("%s=%u", label, static_cast<unsigned>(value));
    return text;
}

// A test calls install(), takes its units with unit(), and then start(), or bus.run() and
// bus.firstNmt() by hand when it looks at the time before the first NMT frame. The bus is a
// reference to one shared object, so the fixture neither creates nor destroys it.
class OperatorUnitTest : public ::testing::Test {
protected:
    OperatorUnitTest()
    {
        createMuItems();
        helviktest::startDataBase();
    }

    // Net 0 with the operator units of one type; the kinds by unit.
    Net& install(std::int32_t typeCode, std::initializer_list<MuType> kinds)
    {
        // Units are numbered from 0 in the order of the kinds. NetUnits carries numbers without
        // kinds, so the type table is filled before the net is built.
        HwUnitNo unit = 0;
        for (MuType kind : kinds) {
            MuTypeTable::instance().set(unit, kind, 0, false);
            list.addTail(unit++);
        }
        // NetUnits points to the fixture's list; the type code decides which of its two
        // operator-unit lists that is, and the other stays unset.
        NetUnits units;
        (typeCode == OperatorUnit::kTypeCode ? units.unitsMu : units.unitsMuT2) = &list;
        return bus.install(new Net(nullptr, 0, units));
    }
    OperatorUnit& unit(Net& net, std::int32_t typeCode, HwUnitNo unitNo)
    {
        OperatorUnit* found = nullptr;
        EXPECT_TRUE(net.findMu(typeCode, unitNo, found));
        return *found;
    }
    // Runs the net and the units, then the first NMT frame.
    void start(std::initializer_list<Task*> units)
    {
        bus.run(units);
        bus.firstNmt();
    }

    ZelList<HwUnitNo> list;
    helviktest::Checks checks;
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
};

TEST_F(OperatorUnitTest, Mu3SendsItsItemsOnSyncAndTakesLedsAfterTheFirstNmt)
{
    Net& net = install(OperatorUnit::kTypeCode, {VoMu3Type});
    OperatorUnit& mu = unit(net, OperatorUnit::kTypeCode, 0);
    // The identifier is 0x700 plus the node, and CANopen state 5 means operational. The frame
    // comes with the installation, before the unit's task runs.
    EXPECT_EQ("73A: 05", bus.next());
    DataBaseAccess db;
    for (int key : {0, 8, 34}) {
        db.setBool(element("MU_KEYS", key), true);
    }
    db.setBool(element("MU_KEYS", 35), true);  // unit 1's first key
    // The axes get -3 to 4, so each byte of the joystick frame can be told apart. The last two, 3
    // and 4, do not appear in it.
    for (int axis = 0; axis < 8; ++axis) {
        db.setLong(element("MU_JOYSTICK", axis), axis - 3);
    }
    db.setWord(element("MU_STATUS_DATA", 0), 0x11);
    db.setBool(element("MU_JOYSTICK_BUTTONS", 1), true);
    db.setBool(element("MU_JOYSTICK_BUTTONS", 7), true);
    db.setWord(element("MU_STATUS_BITS", 0), 0x81);
    db.setWord(element("MU_CODE_VERSION_HIGH", 0), 2);
    db.setWord(element("MU_CODE_VERSION_LOW", 0), 7);

    // Before the first NMT frame the unit takes no LED frame and answers no
    // SYNC, even one handed to it straight.
    bus.run({&mu});
    bus.send(kMu1Leds, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 1});
    mu.post(CanMail(CanMailHeader(0, 1, true, -1)));
    EXPECT_TRUE(bus.drain().empty());
    bus.firstNmt();
    bus.send(0x80);
    // The first frame has axes 0 to 5 as signed bytes (FD is -3), then the status data 11 and the
    // buttons, where 1 and 7 give 82. Key k stands in byte k / 8 + 1 at bit k % 8: key 34 is byte
    // 5, bit 2, hence 04. Reading key 35 as well would make it 0C.
    EXPECT_EQ((std::vector<std::string>{"1BA: FD FE FF 00 01 02 11 82", "2BA: 00 01 01 00 00 04",
                                        "4BA: 81 78 02 07"}),
              bus.frames(3));
    // Byte 1 of the early frame had the bit of LED 1 set; it is still off, so that frame was
    // dropped and not kept for later.
    EXPECT_FALSE(boolItem("MU_LEDS", 1));

    // Byte 0 is 0 for an LED frame, bytes 1 to 5 hold 40 LEDs, byte 6 the flags and byte 7 the
    // shutdown time, 0x3C = 60. In byte 5, 0x40 is bit 6, so LED 4 * 8 + 6 = 38.
    bus.send(kMu1Leds, {0, 0x01, 0, 0, 0, 0x40, 0x07, 0x3C});
    // The wait is for the item of the last byte. Flags and LEDs are read after it without waiting,
    // so the unit has to write them before the shutdown time.
    ASSERT_TRUE(eventually([] { return wordItem("MU_SHUTDOWN_TIME", 0) == 60; }));
    EXPECT_EQ(7, wordItem("MU_FLAGS", 0));
    std::vector<int> on;
    for (int led = 0; led < 40; ++led) {
        if (boolItem("MU_LEDS", led)) {
            on.push_back(led);
        }
    }
    EXPECT_EQ((std::vector<int>{0, 38}), on);
    bus.send(kMu1Leds, {1, 0xFF, 0, 0, 0, 0, 0, 0});  // not an LED frame
    bus.send(0x80);
    // The SYNC was sent after the rejected frame, so once its answers are in, the unit has passed
    // that frame and the LED can be checked without a wait. This relies on frames being handled in
    // order.
    EXPECT_EQ(3u, bus.frames(3).size());
    EXPECT_FALSE(boolItem("MU_LEDS", 1));

    // An NMT stop command changes nothing.
    bus.send(0x00, {2, 0});
    bus.send(0x80);
    EXPECT_EQ(3u, bus.frames(3).size());
    EXPECT_EQ(0u, checks.count());
}

TEST_F(OperatorUnitTest, InitMessagesSetTheSupervisionAndTheSilentFlag)
{
    // Supervision is switched by a static call, not per unit, and has to be on for the unit to
    // reach the stopped state below.
    SyncSupervision::setSupervisionEnabled(true);
    Net& net = install(OperatorUnit::kTypeCode, {VoMuType});
    OperatorUnit& mu = unit(net, OperatorUnit::kTypeCode, 0);
    EXPECT_EQ("73A: 05", bus.next());
    helviktest::PrintedLines& lines = helviktest::PrintedLines::instance();
    start({&mu});

    // MU: joystick 6 bytes, keys 4 (its last key bit, 23, in byte 3 bit 7), status 4.
    DataBaseAccess db;
    db.setLong(element("MU_JOYSTICK", 3), -1);
    db.setBool(element("MU_KEYS", 23), true);
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"1BA: 00 00 00 00 FF 01", "2BA: 00 00 00 80", "4BA: 00 78 00 00"}),
              bus.frames(3));

    bus.send(kMu1Init, {2, 0, 0, 0x0A, 0, 0x80});  // no init message
    // Byte 0 selects the message: 1 is the sync message and 0 the send message. The frame with 2
    // before it carried 0x0A too, yet the supervision time stays 0.
    bus.send(kMu1Init, {1});
    ASSERT_TRUE(eventually([&] { return lines.count("D520 got Init Sync Message") == 1; }));
    EXPECT_EQ(0, mu.getSupervisionTime());
    // 100 ms of supervision, silent when stopped.
    bus.send(kMu1Init, {0, 0xEE, 0xEE, 0x0A, 0xEE, 0x80});
    ASSERT_TRUE(eventually([&] { return lines.count("D520 got Init Send Message") == 1; }));
    // The time is kept as sent in byte 3, in steps of 10 ms: 0x0A is 10, or 100 ms. The silent
    // flag is 0x80 in byte 5; the 0xEE bytes are filler that must not influence either value.
    EXPECT_EQ(10, mu.getSupervisionTime());
    bus.send(0x80);
    // Taking the three answers first makes sure the SYNC was handled before the clock moves on;
    // 101 ms is then just past the 100 ms limit.
    EXPECT_EQ(3u, bus.frames(3).size());
    advanceModuleClock(101);
    ASSERT_TRUE(eventually([&] { return mu.getState() == canopen::kStoppedState; }, 3000));
    advanceModuleClock(1001);
    bus.send(0x80);
    // State 4 is stopped in CANopen. The SYNC brings none of the three data frames, since the flag
    // makes the unit silent.
    EXPECT_EQ((std::vector<std::string>{"73A: 04"}), bus.frames(1));

    // A unit that is not silent when stopped answers in state 4.
    bus.send(kMu1Init, {0, 0, 0, 0, 0, 0});
    bus.send(0x80);
    EXPECT_EQ(3u, bus.frames(3).size());
}

TEST_F(OperatorUnitTest, SafeAndSdeMuSendTheirFramesAndShowGuiMessages)
{
    // An entry gives its viewport, its number of payload bytes and its formatter. They are added
    // in reverse to show that the viewport number, not the order of adding, decides who gets the
    // first bytes.
    MuGuiMenu menu;
    menu.menuId = 5;
    menu.entries.push_back({2, 1, [](std::uint32_t value) { return labelled("B", value); }});
    menu.entries.push_back({1, 2, [](std::uint32_t value) { return labelled("A", value); }});
    MuGuiMenuTable::instance()->addMenu(0, menu);
    Net& net = install(OperatorUnit::kT2TypeCode, {VoSafeMuType, VoSdeMuType});
    OperatorUnit& safe = unit(net, OperatorUnit::kT2TypeCode, 0);
    OperatorUnit& sde = unit(net, OperatorUnit::kT2TypeCode, 1);
    EXPECT_EQ((std::vector<std::string>{"73B: 05", "73C: 05"}), bus.frames(2));
    DataBaseAccess db;
    for (int key = 45; key <= 48; ++key) {
        db.setBool(element("MU_KEYS", key), true);  // not read: the selector stands there
    }
    db.setBool(element("MU_KEYS", 51), true);
    // The selector takes the place of keys 45 to 48, one bit per position: 2 sets the bit of key
    // 47, byte 6 bit 7, hence 80 in the safe unit's key frame. The other unit's selector is at 0
    // and gives the bit of key 45, hence 20.
    db.setLong(element("MU_4WAY_SELECTOR", 0), 2);
    db.setLong(element("MU_JOYSTICK", 6), 9);
    db.setLong(element("MU_JOG_DIAL", 0), -2);
    db.setLong(element("MU_MESSAGE_COUNTER", 0), 127);
    db.setWord(element("MU_FAULT_CODE", 0), 0x33);
    // This value must not show up: the second unit's status frame ends before the place where the
    // first one sends its fault code 33.
    db.setWord(element("MU_FAULT_CODE", 1), 0x44);
    helviktest::PrintedLines& lines = helviktest::PrintedLines::instance();
    start({&safe, &sde});
    ASSERT_TRUE(eventually(
        [&] { return lines.count("Initialized MU 0!") == 1 && lines.count("Initialized MU 1!") == 1; }));

    bus.send(0x80);
    std::vector<std::string> frames = bus.drain();
    std::vector<std::string> safeFrames;
    std::vector<std::string> sdeFrames;
    // Both units answer the same SYNC from their own tasks, so their frames may mix. "B:" can
    // match just the end of an identifier, as data bytes have no colon; the order within each unit
    // is kept.
    for (const std::string& frame : frames) {
        (frame.find("B:") != std::string::npos ? safeFrames : sdeFrames).push_back(frame);
    }
    // The second joystick frame starts with 01, then has axis 6 as 09 00, the jog dial -2 as FE FF
    // and the message counter 7F, low byte first.
    EXPECT_EQ((std::vector<std::string>{"1BB: 00 00 00 00 00 00 00 01", "1BB: 01 09 00 FE FF 7F",
                                        "2BB: 00 00 00 00 00 00 80 08", "4BB: 00 78 00 00 E8 05 33"}),
              safeFrames);
    EXPECT_EQ((std::vector<std::string>{"1BC: 00 00 00 00 00 00 00 01", "1BC: 01 00 00 00 00 00",
                                        "2BC: 00 00 00 00 00 00 20 00", "4BC: 00 78 00 00 E8 05"}),
              sdeFrames);

    // LEDs 0-4 from byte 1.
    bus.send(0x33B, {0, 0x31, 0xFF});
    ASSERT_TRUE(eventually([] { return boolItem("MU_LEDS", 4); }));
    EXPECT_TRUE(boolItem("MU_LEDS", 0));
    EXPECT_FALSE(boolItem("MU_LEDS", 1));
    // Bit 5 of 0x31 and all of byte 2 were set, but this unit takes five LEDs, so LED 5 stays off.
    EXPECT_FALSE(boolItem("MU_LEDS", 5));

    // A message of two sub-frames, the second sent once out of order.
    bus.send(0x43B, {0, 0x85, 0x02, 0xFF, 0x01, 0x02, 0x03, 0x7F});
    // Sub-frame 1 is due here. This one is reported by a failed check and not counted, and the
    // message can still be completed by the right one.
    bus.send(0x43B, {2, 1, 1, 1, 1, 1, 1, 1});
    bus.send(0x43B, {1, 0, 0, 0, 0, 0, 0, 0});
    // The counter is written last: 127, then two accepted sub-frames.
    ASSERT_TRUE(eventually([] { return longItem("MU_MESSAGE_COUNTER", 0) == 1; }));
    EXPECT_EQ(5, wordItem("MU_GUI_MENU_ID", 0));
    // The payload 01 02 03 7F unpacks to 01 C1 E0 0F. Viewport 1 takes two bytes, low byte first:
    // 0xC101 = 49409. Viewport 2 takes the next one, 0xE0 = 224.
    EXPECT_EQ("A=49409", viewport(1, 1));
    EXPECT_EQ("B=224", viewport(1, 2));
    EXPECT_EQ("", viewport(1, 3));
    EXPECT_TRUE(checks.contains("Unexpected sub ID 2, wanted 1"));

    // A menu the unit does not have: its id, six empty viewports.
    bus.send(0x43B, {0, 0x07, 0, 0, 9, 9, 9, 9});
    ASSERT_TRUE(eventually([] { return longItem("MU_MESSAGE_COUNTER", 0) == 2; }));
    EXPECT_EQ(7, wordItem("MU_GUI_MENU_ID", 0));
    EXPECT_EQ("", viewport(1, 1));
    EXPECT_EQ("", viewport(1, 2));
}

// Payload byte n adds its low seven bits at bit 7 * n of the message. For 01 02 03 7F the sum is
// 0x0FE0C101, read out from the low byte. The result has bits / 8 + 1 bytes, so 28 bits give 4 and
// 56 bits give 8.
TEST(MuGuiPayloadTest, SevenBitsOfEachByteMakeTheBytesOfAMessage)
{
    const struct {
        std::vector<std::uint8_t> payload;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        // 28 bits: three bytes and one of four bits.
        {{0x01, 0x02, 0x03, 0x7F}, {0x01, 0xC1, 0xE0, 0x0F}},
        // The high bit of each payload byte is no data.
        {{0x81, 0x82, 0x83, 0xFF}, {0x01, 0xC1, 0xE0, 0x0F}},
        // 56 bits end on a byte boundary: a last 0 byte.
        {{0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bytes, unpackMuGuiPayload(c.payload));
    }
}

// The text item straight on the bus: App's answers come from the item.
class MuTextsTest : public ::testing::Test {
protected:
    MuTextsTest()
    {
        createMuItems();
        helviktest::startDataBase();
        texts.setUp(0, 90);
    }
    // The text item's answer, "" when none comes.
    std::string take(std::vector<std::uint8_t> bytes)
    {
        // Function code 8 is that of the text frames. The item is called directly, without a unit
        // or its mailbox, and a CAN frame holds at most eight bytes.
        CanMail frame;
        frame.functionCode = 8;
        frame.length = static_cast<std::uint16_t>(bytes.size());
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            frame.data[at] = bytes[at];
        }
        texts.take(frame);
        return bus.next(300);
    }

    helviktest::Checks checks;
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
    MuTexts texts;
};

// The cases build on each other: lines and sequence number carry over, so their order matters. A
// first frame is 0, sequence number, length L, position P, mode and up to three characters; a
// continuation is 1 and up to seven more, which is why L ends at 10. The two lines are 20
// characters each, with P counted through both. The refused L of 11 does not use up sequence
// number 2, which the next text takes. Escape bytes count in L: HELLO, two escaped pairs and "!"
// make 10.
TEST_F(MuTextsTest, MessagesWriteTheLinesAndAreAnswered)
{
    const std::string blanks(20, ' ');
    const std::string a19 = blanks.substr(0, 19) + "A";
    const std::string cd = "CD" + blanks.substr(2);
    const struct {
        const char* what;
        std::vector<std::vector<std::uint8_t>> frames;
        std::string answer;
        std::string line1;
        std::string line2;
    } cases[] = {
        {"P 19: the second character is beyond line 1",
         {{0, 0, 2, 19, 0, 'A', 'B'}},
         "3BA: 00 00",
         a19,
         blanks},
        {"P 20: line 2", {{0, 1, 2, 20, 0, 'C', 'D'}}, "3BA: 00 01", a19, cd},
        {"a repeated sequence number", {{0, 1, 2, 0, 0, 'X', 'Y'}}, "", a19, cd},
        {"a continuation without first frame", {{1, 'X', 'Y'}}, "", a19, cd},
        {"L above 10", {{0, 2, 11, 0, 0, 'X', 'Y', 'Z'}, {1, 'X', 'Y', 'Z', 'X', 'Y', 'Z', 'X'}}, "", a19, cd},
        {"two frames with an escaped character and one the set lacks",
         {{0, 2, 10, 2, 0, 'H', 'E', 'L'}, {1, 'L', 'O', 34, 0x44, 34, 0x28, '!'}},
         "3BA: 00 02",
         "  HELLO\u00C4!" + blanks.substr(0, 10) + "A",
         cd},
        {"mode 4 with L 0 clears both lines", {{0, 3, 0, 0, 4}}, "3BA: 00 03", blanks, blanks},
        {"an escape at the end of the text", {{0, 4, 2, 5, 0, 'Q', 34}}, "3BA: 00 04", "     Q" + blanks.substr(6),
         blanks},
    };
    for (const auto& c : cases) {
        std::string answer;
        for (const auto& frame : c.frames) {
            const std::string got = take(frame);
            // A frame without an answer leaves the earlier one standing, so the case compares the
            // last answer that came.
            answer = got.empty() ? answer : got;
        }
        EXPECT_EQ(c.answer, answer) << c.what;
        EXPECT_EQ(c.line1, textItem("MU1_TEXT1")) << c.what;
        EXPECT_EQ(c.line2, textItem("MU1_TEXT2")) << c.what;
    }
    EXPECT_TRUE(checks.contains("ZelStringUC"));
}

} // namespace

TEST(OperatorUnitMailboxTest, AFullMailboxDropsTheFrameUnderTheUnitsSourceName)
{
    helviktest::Shell shell;
    UnitNumber unitNumber{0};
    HelvikModuleInfo info{unitNumber, ""};
    helviktest::Checks checks;
    // Their tasks never run here.
    MU mu(OperatorUnit::kTypeCode);
    MU3 mu3(OperatorUnit::kT2TypeCode);
    SafeMu safe(OperatorUnit::kT2TypeCode);
    SdeMu sde(OperatorUnit::kTypeCode);
    mu.start(0, 0);
    mu3.start(0, 0);
    safe.start(0, 1);
    sde.start(0, 0);
    CanMail sync(CanMailHeader(0, 1, true, -1));
    for (IMu* unit : std::initializer_list<IMu*>{&mu, &mu3, &safe, &sde}) {
        // The loop posts one frame more than the mailbox holds. As no task empties it, just the
        // last one is dropped, which gives one report per unit.
        for (int frame = 0; frame <= SimulatedCanModule::kMailboxSize; ++frame) {
            unit->post(sync);
        }
    }
    // The reports follow the order of the posting loop and are compared whole, including the
    // number after the @.
    EXPECT_EQ((std::vector<std::string>{"MU(90)@59", "MU3(91)@59", "SafeMu(92)@38", "SdeMu(90)@38"}),
              checks.texts());
}
