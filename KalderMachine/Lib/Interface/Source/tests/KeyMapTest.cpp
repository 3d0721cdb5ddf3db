// The machine's key map: the machine key code of every decoder key, the
// function keys of the keyboard and the console, and the reverse table.
#include "KMInterface/KeyMap.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "keys/RecordingKeyHandle.h"

namespace {

using basetest::KeyCall;
using basetest::RecordingKeyHandle;

// Does nothing and answers false to every command key, which leaves the handler's record as the
// only thing the tests look at.
class SilentConsole : public IKeyConsole {
public:
    void openCommandLine() override {}
    bool commandKey(std::int32_t) override { return false; }
    void enterScrollBack() override {}
    void scrollOlder() override {}
    void scrollNewer() override {}
    void leaveScrollBack() override {}
};

// Time stands still at 0, so the results cannot depend on how fast a test runs.
std::uint32_t machineKeyTicks()
{
    return 0;
}

class KeyMapTest : public ::testing::Test {
protected:
    // The enable is static and thus shared by all key maps. It is switched on for each test and
    // off again afterwards, so it does not stay on for later tests in the same program.
    KeyMapTest() { IKeyMap::setKeyEnable(true); }
    ~KeyMapTest() override { IKeyMap::setKeyEnable(false); }

    RecordingKeyHandle handler;
    SilentConsole console;
    // Must stay below the handler and the console: members are built in declaration order and
    // destroyed in reverse, so both outlive the map that is given them.
    KeyMap map{handler, &console, machineKeyTicks};
};

// Key number -> machine key code, the whole decoder table.
const std::vector<std::pair<std::int32_t, std::int32_t>> kExpectedDecoderKeys = {
    {0, 32},     {1, 33},     {2, 34},     {3, 35},     {4, 36},     {5, 37},     {6, 99},     {7, -1},
    {8, -1},     {9, 38},     {10, 46},    {11, 47},    {12, 56},    {13, 41},    {14, 52},    {15, 53},
    {16, 57},    {17, 42},    {18, 50},    {19, 51},    {20, 60},    {21, -1},    {22, 63},    {23, 64},
    {24, 61},    {1000, 71},  {1001, -1},  {1002, -1},  {1003, 76},  {1004, 78},  {1005, 89},  {1006, 72},
    {1007, 73},  {1008, 77},  {1009, 79},  {1010, 81},  {1011, 75},  {1012, 83},  {1013, 82},  {1014, 92},
    {1015, 84},  {1016, 105}, {1017, 95},  {1018, 101}, {1019, 97},  {1020, 102}, {1021, 98},  {1022, 106},
    {1023, 86},  {3000, -2},  {3001, -7},  {3002, -3},  {3003, 111}, {3004, 113}, {3007, 114}, {3008, 112},
    {3009, -6},  {3010, -4},  {3011, -5},
};

} // namespace

TEST_F(KeyMapTest, DecoderKeysGiveTheirMachineCodes)
{
    for (std::int32_t panel : {0, 3}) {
        for (const auto& entry : kExpectedDecoderKeys) {
            map.appKeyEvent(entry.first, 0, panel);
            // One event must give exactly one call, with the panel number passed through
            // unchanged. This also holds for keys without a code of their own: key 7 arrives as -1
            // and is not dropped.
            EXPECT_EQ(std::vector<KeyCall>{KeyCall(entry.second, 0, panel)}, handler.take())
                << entry.first << " on panel " << panel;
        }
    }
}

TEST_F(KeyMapTest, FunctionKeysOfEverySourceGiveTheSameCodes)
{
    const struct {
        // In the first row, function key 112, console key 1059 and decoder key 3003 must all
        // arrive as code 111.
        std::int32_t function, console, decoder, code;
    } rows[] = {{112, 1059, 3003, 111}, {113, 1060, 3008, 112}, {114, 1061, 3004, 113}, {115, 1062, 3007, 114}};
    for (const auto& row : rows) {
        map.virtualKeyEvent(row.function, 0);
        map.keyboardKeyEvent(row.console, 0);
        map.appKeyEvent(row.decoder, 0, 1);
        const std::vector<KeyCall> calls = handler.take();
        ASSERT_EQ(3u, calls.size()) << row.code;
        for (const KeyCall& call : calls) {
            // Only the code is compared, since just one of the three events carries a panel
            // number.
            EXPECT_EQ(row.code, std::get<0>(call)) << row.function;
        }
    }
}

TEST_F(KeyMapTest, ReverseTableNamesTheFirstDecoderKeyBelow2000)
{
    // Where several keys share a code, the lowest wins: -1 belongs to 7, 8, 21, 1001 and 1002, and
    // 7 is the answer. Codes 111, 112 and 114 come only from keys 3003, 3008 and 3007, so they are
    // not found.
    const struct {
        std::int32_t number;
        bool found;
        std::int32_t key;
    } rows[] = {
        {32, true, 0}, {61, true, 24}, {-1, true, 7}, {71, true, 1000}, {86, true, 1023}, {105, true, 1016},
        {111, false, 0}, {114, false, 0}, {112, false, 0},
    };
    for (const auto& row : rows) {
        // A value that no key has, so an answer of found that leaves the key unset fails below.
        std::int32_t key = -12345;
        EXPECT_EQ(row.found, map.panelKeyCodeOf(row.number, key, 0)) << row.number;
        if (row.found) {
            EXPECT_EQ(row.key, key) << row.number;
        }
    }
}
