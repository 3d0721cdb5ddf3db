// The key map: its default tables from each source to the handler, the key
// enable flag, the console modes, the long-press mode on a manual clock and
// the reverse tables of a machine's own entries.
#include "Base/keys/IKeyMap.h"

#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "keys/RecordingKeyHandle.h"

namespace {

// Global because the key map takes its clock as a plain function. The fixture does not reset it,
// so a test that depends on the time sets it first.
std::atomic<std::uint32_t> g_keyMapNow{0};
std::uint32_t keyMapTicks() { return g_keyMapNow.load(); }

using basetest::KeyCall;
using basetest::RecordingKeyHandle;

// One log for all operations, so a comparison checks their order as well as their number.
class RecordingConsole : public IKeyConsole {
public:
    void openCommandLine() override { log += "open;"; }
    bool commandKey(std::int32_t code) override
    {
        log += "key " + std::to_string(code) + ";";
        // True for Enter ends the command mode; for other codes the mode goes on.
        return code == 13;
    }
    void enterScrollBack() override { log += "freeze;"; }
    void scrollOlder() override { log += "older;"; }
    void scrollNewer() override { log += "newer;"; }
    void leaveScrollBack() override { log += "live;"; }
    std::string log;
};

// A machine's key map: two panel codes for one number, an own table on
// panel 6, and the long-press end on panel code 23.
class MachineKeyMap : public IKeyMap {
public:
    MachineKeyMap(IKeyHandle& handler, IKeyConsole& console) : IKeyMap(handler, &console, keyMapTicks)
    {
        // Codes 40 and 41 share number 50. The reverse look-up of 50 must answer 40, the code
        // inserted first.
        panelKeys03().insert(40, 50);
        panelKeys03().insert(41, 50);
        panelKeys03().insert(2500, 51);
        panelKeys47().insert(6001, 60);
        auxiliaryKeys().insert(12, 70);
        KeyTable* own = new KeyTable(10);
        own->insert(6005, 61);
        // Panel 6 gets a table of its own in place of the one panels 4 to 7 share, so 6005 gives
        // 61 there.
        setPanelTable(kPanelKeys, 6, own);
        // Comes after the inserts, so that the reverse look-ups of 50, 60 and 70 can find 40, 6001
        // and 12.
        buildReverseTables();
    }
    std::string log;

protected:
    void onPanelLongPressStarted(std::int32_t panel) override { log += "start " + std::to_string(panel) + ";"; }
    void onPanelLongPressEnded(std::int32_t panel) override { log += "end " + std::to_string(panel) + ";"; }
    // Compares the panel code, not the key number. Code 23 is also an ordinary key with number -2,
    // so ending the mode does not use the key up.
    bool isPanelLongPressKey(std::int32_t code, std::int32_t) override { return code == 23; }
};

// The own module has index 2: the keyboard's keys come from panel 2.
class KeyMapModuleInfo : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleIndex() const override { return 2; }
};

class IKeyMapTest : public ::testing::Test {
protected:
    IKeyMapTest()
    {
        // The module information and the enable flag outlive a single test. The destructor takes
        // both back, and its body runs before info is destroyed, so no pointer to a dead member
        // stays behind.
        ModuleInfoProvider::instance()->setModuleInfo(&info);
        IKeyMap::setKeyEnable(true);
    }
    ~IKeyMapTest() override
    {
        IKeyMap::setKeyEnable(false);
        ModuleInfoProvider::instance()->setModuleInfo(nullptr);
    }

    KeyMapModuleInfo info;
    RecordingKeyHandle handler;
    RecordingConsole console;
    // Declared last because it is built with references to handler and console; members are
    // constructed in this order and destroyed in reverse.
    MachineKeyMap map{handler, console};
};

} // namespace

TEST_F(IKeyMapTest, EachSourceReachesTheHandlerThroughItsTable)
{
    struct Case {
        const char* what;
        std::int32_t (*call)(IKeyMap&);
        std::vector<KeyCall> expected;
    };
    // An expected call is number, state (0 press, 1 release) and panel; an empty list means the
    // handler must not be called. For example, appKeyEvent(6001, 0, 4) finds 60 in the table of
    // panels 4 to 7 and arrives as (60, 0, 4). Keyboard and virtual keys carry no panel and arrive
    // with module index 2.
    const Case cases[] = {
        {"panel 18", [](IKeyMap& m) { return m.keyEvent(18, 0, 2); }, {KeyCall(-4, 0, 2)}},
        {"panel 3001 released", [](IKeyMap& m) { return m.keyEvent(3001, 1, 0); }, {KeyCall(-7, 1, 0)}},
        {"panel 3005 is -13", [](IKeyMap& m) { return m.keyEvent(3005, 0, 0); }, {}},
        {"panel 3006 is -14", [](IKeyMap& m) { return m.keyEvent(3006, 0, 1); }, {}},
        {"unknown panel code", [](IKeyMap& m) { return m.keyEvent(999, 0, 0); }, {}},
        {"panels 4-7 have their table", [](IKeyMap& m) { return m.appKeyEvent(6001, 0, 4); }, {KeyCall(60, 0, 4)}},
        {"central codes not on 4", [](IKeyMap& m) { return m.appKeyEvent(18, 0, 4); }, {}},
        {"own table of panel 6", [](IKeyMap& m) { return m.appKeyEvent(6005, 0, 6); }, {KeyCall(61, 0, 6)}},
        {"auxiliary 43", [](IKeyMap& m) { return m.muKeyEvent(43, 0, 1); }, {KeyCall(-3, 0, 1)}},
        {"keyboard 'A'", [](IKeyMap& m) { return m.keyboardKeyDown(65); }, {KeyCall(-467, 0, 2)}},
        {"keyboard Enter", [](IKeyMap& m) { return m.keyboardKeyEvent(13, 1); }, {KeyCall(-2, 1, 2)}},
        {"keyboard 200", [](IKeyMap& m) { return m.keyboardKeyDown(200); }, {}},
        {"virtual F2", [](IKeyMap& m) { return m.virtualKeyEvent(113, 0); }, {KeyCall(-9, 0, 2)}},
        {"virtual 'A' is not in table A", [](IKeyMap& m) { return m.virtualKeyEvent(65, 0); }, {}},
        {"virtual press Caps Lock", [](IKeyMap& m) { return m.virtualKeyPress(20); }, {KeyCall(-29, 0, 2)}},
        {"virtual press 148", [](IKeyMap& m) { return m.virtualKeyPress(148); }, {KeyCall(-384, 0, 2)}},
    };
    for (const Case& c : cases) {
        // The results are not compared, only what reached the handler. take() has to empty the
        // record, or a call would leak into the next case.
        c.call(map);
        EXPECT_EQ(c.expected, handler.take()) << c.what;
    }
    EXPECT_EQ(200, map.virtualKeyPress(200)) << "a code that names no key comes back";
    EXPECT_TRUE(handler.take().empty());

    FailedChecks checks;
    // Panel 9 has no table: a check fails, yet the key still goes through and keeps its panel
    // number.
    map.keyEvent(18, 0, 9);
    EXPECT_EQ(std::vector<KeyCall>{KeyCall(-4, 0, 9)}, handler.take()) << "the default table";
    EXPECT_TRUE(checks.contains("IKeyMap(9)@"));
}

TEST_F(IKeyMapTest, NothingPassesBeforeTheKeysAreEnabled)
{
    IKeyMap::setKeyEnable(false);
    EXPECT_EQ(0, map.keyEvent(18, 0, 0));
    EXPECT_EQ(0, map.appKeyEvent(6001, 0, 4));
    EXPECT_EQ(0, map.muKeyEvent(43, 0, 0));
    // Code 17 would open the command line if the keys were enabled, hence the look at the command
    // mode below.
    EXPECT_EQ(0, map.keyboardKeyDown(17));
    EXPECT_EQ(0, map.virtualKeyEvent(13, 0));
    EXPECT_EQ(0, map.virtualKeyPress(13));
    EXPECT_TRUE(handler.take().empty());
    EXPECT_FALSE(map.isConsoleCommandMode());
    IKeyMap::setKeyEnable(true);
    // The same call now answers 1, which shows that the zeros above came from the flag.
    EXPECT_EQ(1, map.keyEvent(18, 0, 0));
}

TEST_F(IKeyMapTest, ReverseTablesKeepTheFirstCodeOfANumber)
{
    struct Case {
        std::int32_t number, panel;
        bool found;
        std::int32_t code;
    };
    // Number 51 is not found because its code 2500 is not below 2000, and -24 because its panel
    // code is 3012. Number 50 is known on panel 0 but not on panel 4, which uses the other table.
    const Case cases[] = {
        {50, 0, true, 40}, {51, 3, false, 0}, {-4, 0, true, 18}, {-24, 0, false, 0},
        {60, 5, true, 6001}, {50, 4, false, 0},
    };
    for (const Case& c : cases) {
        std::int32_t code = 0;
        EXPECT_EQ(c.found, map.ledKeyNumberOf(c.number, code, c.panel)) << c.number;
        if (c.found) {
            EXPECT_EQ(c.code, code) << c.number;
        }
    }
    std::int32_t code = 0;
    EXPECT_TRUE(map.muKeyNumberOf(-24, code, 0));
    EXPECT_EQ(15, code) << "the default entry, before the built one";
    EXPECT_TRUE(map.muLedKeyNumberOf(70, code, 7));
    EXPECT_EQ(12, code);
    EXPECT_TRUE(map.findPanelKeyCode(51, code, 3));
    EXPECT_EQ(2500, code) << "codes from 2000 up have no reverse entry";
    EXPECT_TRUE(map.findPanelKeyCode(-24, code, 0));
    EXPECT_EQ(3012, code) << "codes from 3000 up are found by search only";
    // The search goes through the forward entries and answers 17, where the reverse table answered
    // 15 for the same number.
    EXPECT_TRUE(map.findMuKeyCode(-24, code, 2));
    EXPECT_EQ(17, code);
}

TEST_F(IKeyMapTest, TheConsoleCommandLineAndTheScrollBackView)
{
    // The opening key itself is not handed to commandKey: the log starts with open and then key
    // 65.
    map.keyboardKeyDown(17);
    EXPECT_TRUE(map.isConsoleCommandMode());
    map.keyboardKeyEvent(65, 0);
    // The release leaves no entry in the log; only presses reach the command line.
    map.keyboardKeyEvent(65, 1);
    // A virtual key arrives as its key number, here -4 for 38, while the keyboard's 65 arrives
    // unchanged.
    map.virtualKeyEvent(38, 0);
    map.keyboardKeyDown(13);
    EXPECT_FALSE(map.isConsoleCommandMode());
    EXPECT_EQ("open;key 65;key -4;key 13;", console.log);
    EXPECT_TRUE(handler.take().empty()) << "command keys never reach the handler";

    console.log.clear();
    map.keyboardKeyDown(18);
    map.keyboardKeyDown(0x430);
    map.virtualKeyEvent(40, 0);
    // Swallowed by the scroll-back view, with neither a log entry nor a handler call. After 27 has
    // left the view, the second 65 is the one call the handler sees.
    map.keyboardKeyDown(65);
    map.keyboardKeyDown(27);
    map.keyboardKeyDown(65);
    EXPECT_EQ("freeze;older;newer;live;", console.log);
    EXPECT_EQ(std::vector<KeyCall>{KeyCall(-467, 0, 2)}, handler.take());
}

TEST_F(IKeyMapTest, TheLongPressModeHoldsItsKeyAndEndsByKeyOrTime)
{
    g_keyMapNow = 1000;
    // Code 3012 has the number -24, which starts the long-press mode on this panel.
    map.keyEvent(3012, 0, 1);
    map.keyEvent(3012, 1, 1);
    EXPECT_EQ("start 1;", map.log);
    EXPECT_TRUE(handler.take().empty()) << "the -24 presses are held back";
    map.keyEvent(23, 0, 1);
    map.keyEvent(23, 1, 1);
    EXPECT_EQ("start 1;end 1;", map.log);
    EXPECT_EQ((std::vector<KeyCall>{KeyCall(-2, 0, 1), KeyCall(-2, 1, 1)}), handler.take());

    map.keyEvent(3012, 0, 1);
    map.keyEvent(3012, 1, 1);
    // The mode started at 1000, so 4000 is exactly 3000 ms later and still inside the limit; at
    // 4001 it is over. Key 18 reaches the handler in both states, so the mode holds back its own
    // key and not the others.
    g_keyMapNow = 4000;
    map.keyEvent(18, 0, 1);
    EXPECT_EQ("start 1;end 1;start 1;", map.log) << "3000 ms are not over";
    g_keyMapNow = 4001;
    map.keyEvent(18, 1, 1);
    EXPECT_EQ("start 1;end 1;start 1;end 1;", map.log);
    EXPECT_EQ((std::vector<KeyCall>{KeyCall(-4, 0, 1), KeyCall(-4, 1, 1)}), handler.take());
}
