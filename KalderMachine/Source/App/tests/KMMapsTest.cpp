// The machine's process map and event map, built into maps of their own.
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/eventmap/EventMap.h"
#include "ZelBasicTest/FailedChecks.h"
#include "KMApp/KMEventMap.h"
#include "KMApp/KMProcessMap.h"
#include "items/TableGeneratorRun.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "config/ConfigTestSupport.h"

namespace {

// The module type of each printed entry ("id type logical name").
std::vector<std::pair<int, int>> printedEntries(const ProcessMap& map)
{
    // Must exist before print() is called and stay alive until text() has been read, since the
    // listing is taken from what it holds.
    PrintedText printed;
    map.print();
    std::vector<std::pair<int, int>> entries;
    std::istringstream in(PrintedText::text());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int id = 0;
        int type = 0;
        // A line counts only if it starts with two integers; others are skipped without an error.
        // The logical name after them is not read, so "32 0 X" gives (32, 0), and so does the same
        // line without a name.
        if (fields >> id >> type) {
            entries.emplace_back(id, type);
        }
    }
    return entries;
}

TEST(KMProcessMapTest, TwentySevenUnnamedEntries)
{
    ProcessMap map;
    // Created before the build so that a check failing inside buildKMProcessMap is recorded and
    // its file shows up in files().
    FailedChecks asserts;
    buildKMProcessMap(map);
    EXPECT_TRUE(asserts.files().empty());
    const std::vector<std::pair<int, int>> entries = printedEntries(map);
    // The size is taken from the vector, where a repeated pair still counts; the set below would
    // hide it. A wrong count ends the test here.
    ASSERT_EQ(entries.size(), 27U);
    std::set<std::pair<int, int>> set(entries.begin(), entries.end());
    for (const auto& expected : {std::make_pair(31, 1), std::make_pair(39, 6), std::make_pair(32, 0),
                                 std::make_pair(-136, 0), std::make_pair(-145, 0), std::make_pair(57, 6)}) {
        EXPECT_EQ(set.count(expected), 1U) << expected.first;
    }
}

TEST(KMEventMapTest, NinetyTwoEventsWithTheirRouting)
{
    zel::eventreport::EventMap map(700);
    buildKMEventMap(map);
    EXPECT_EQ(map.getCount(), 92);

    // The generator test below uses this id as well: there a named line with detail -19899
    // replaces an unnamed one with -19900.
    const zel::eventreport::EventMapItem regen = map.getItem(20574);
    EXPECT_EQ(std::string(regen.name.c_str()), "EV_ECM_FILTER_REGEN_NEEDED_LOWEST_LVL");
    EXPECT_EQ(regen.textId, -207561);
    EXPECT_EQ(regen.detailId, -19899);
    // Ids and text ids rise together, so 20593 has text 100802 and 20597 has 100806.
    for (int id = 20593; id <= 20597; ++id) {
        const zel::eventreport::EventMapItem unnamed = map.getItem(id);
        EXPECT_EQ(unnamed.id, id);
        EXPECT_TRUE(unnamed.name.isEmpty()) << id;
        EXPECT_EQ(unnamed.textId, 100802 + (id - 20593));
    }

    // The members follow the field order of a line of the event table:
    // "20005,EV_A,1,100315,1,1,9,0" is id, name, type, text id, display, group flag, group id and
    // log filter. A new member must keep its place, because the rows below are filled by position.
    struct Case {
        std::int32_t id;
        const char* name;
        std::int32_t type;
        std::int32_t textId;
        int display;
        std::int32_t groupFlag;
        std::int32_t groupId;
        int logFilter;
    };
    const Case cases[] = {
        {20658, "EV_PIPELOADER_COLLISION_PROTECTION_DISABLED_GUI", 0, 100878, 0, 1, 1035, 1},
        {20659, "EV_PIPELOADER_COLLISION_PROTECTION_DISABLED_EVENTLOG", 0, 100878, 0, 1, 0, 0},
        {20005, "EV_DERRICK_ANGLE_WARNING", 1, 100315, 1, 1, 9, 0},
        {20022, "EV_SYSTEM_SHUT_DOWN_WARNING", 0, 100752, 0, 0, 0, 0},
        {20021, "EV_SYSTEM_SHUT_DOWN_ACTION", 0, -203062, 0, 0, 0, 0},
        {20030, "EV_KM_HYD_OIL_LEVEL_ERROR", 1, 3017, 1, 1, -19922, 0},
        {20602, "EV_LUBE_STARTUP_FLOW", 0, 100357, 0, 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const zel::eventreport::EventMapItem item = map.getItem(c.id);
        // Both sides are compared as text; two plain character pointers would be compared by
        // address.
        EXPECT_EQ(std::string(item.name.c_str()), c.name);
        EXPECT_EQ(item.eventClass, c.type);
        EXPECT_EQ(item.textId, c.textId);
        EXPECT_EQ(item.showToOperator, c.display);
        EXPECT_EQ(item.detailKind, c.groupFlag);
        EXPECT_EQ(item.detailId, c.groupId);
        EXPECT_EQ(item.logSuppressed, c.logFilter);
        // From here to the end of the loop the fields have no column in the table line, so the
        // same values are expected for every event.
        EXPECT_EQ(item.forwardToReceiver, 0);
        EXPECT_EQ(item.level, 1);
        EXPECT_EQ(item.userValue, -1);
        EXPECT_EQ(item.ouDisplayId, -1);
        EXPECT_EQ(item.itemIdent.id, -1);
        EXPECT_TRUE(item.text.isEmpty());
    }
}

// Hands back the finished run instead of checking it, so the caller decides which status it
// expects. The table is passed as text, with a line break after each entry.
ProgramRun runMapGenerator(const ApplicationDisk& folder, const std::string& script, const std::string& table)
{
    return runTableGenerator(folder, std::string(KM_APP_GENERATORS) + "/" + script, table);
}

// Checks both generators from two sides: each bad line must be refused, and one table with a
// repeated id must still pass.
TEST(KMMapGeneratorTest, AMalformedLineStopsTheBuild)
{
    struct Case {
        const char* script;
        const char* good;
        std::vector<std::string> bad;
    };
    // Each bad line breaks one rule. For events: seven fields instead of eight, a type or text id
    // that is no number, type 3, display 2, a name with small letters and a space, a repeated id,
    // a repeated name. "20005,EV_B", "20006,EV_A" and, for processes, "32,1" are wrong only beside
    // the good line, so changing a good line means changing these too. The repeated 20005 is
    // refused because its first entry has a name.
    const Case cases[] = {
        {"GenerateKMEventMap.cmake",
         "20005,EV_A,1,100315,1,1,9,0\n",
         {"20006,EV_B,1,100315,1,1,9\n", "20006,EV_B,x,100315,1,1,9,0\n", "20006,EV_B,1,abc,1,1,9,0\n",
          "20006,EV_B,3,1,1,1,9,0\n", "20006,EV_B,1,1,2,1,9,0\n", "20006,ev b,1,1,1,1,9,0\n",
          "20005,EV_B,1,1,1,1,9,0\n", "20006,EV_A,1,1,1,1,9,0\n"}},
        {"GenerateKMProcessMap.cmake", "32,0\n", {"31\n", "x,1\n", "31,2\n", "32,1\n", "31,1,0\n"}},
    };
    ApplicationDisk folder;
    for (const Case& c : cases) {
        expectEachLineRefused(folder, std::string(KM_APP_GENERATORS) + "/" + c.script, c.good, c.bad);
    }
    // An unnamed entry may be replaced by the next one with its id.
    EXPECT_EQ(runMapGenerator(folder, "GenerateKMEventMap.cmake", "20574,,0,-1,0,1,-19900,0\n"
                                                                  "20574,EV_A,0,-1,0,1,-19899,0\n")
                  .status,
              0);
}

} // namespace
