/*
 * Builds the rig event catalogue under different sets of switches and compares its rows with fixed
 * counts, texts and flag patterns. Four tests go through buildEventMap, which fills a real
 * EventMap and returns its rows keyed by id, so the expected sizes change with each row added to
 * or taken from a section. A counting map takes its place where an id added twice has to show. The
 * last test runs the catalogue on top of the base one, then repeats it to show that nothing piles
 * up.
 */
#include "RBInterface/RigEventCatalog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Base/eventmap/BaseEventCatalog.h"
#include "Base/eventmap/EventMap.h"
#include "RBInterface/RigEventIds.h"
#include "RBInterface/SymbolIds.h"

using zel::eventreport::EventMap;
using zel::eventreport::EventMapItem;

namespace {

// Named switches for the seven bools that the catalogue takes in a row, where two swapped
// arguments would still compile. With all of them off there are still 133 rows.
struct EventFlags {
    bool driveTexts = false;
    bool hydraulic = false;
    bool vf = false;
    bool pipeLoader = false;
    bool threading = false;
    bool rodRack = false;
    bool twoPumps = false;
};

// Keys the rows by id for direct look-up. motorText ends up as the text id of row 100, as
// SampleRows shows with 4711.
std::map<std::int32_t, EventMapItem> buildEventMap(const EventFlags& f, std::int32_t motorText = 100866)
{
    EventMap map(700);
    RigEventCatalog(map, f.driveTexts, f.hydraulic, f.vf, f.pipeLoader, f.threading, f.rodRack, f.twoPumps,
                    motorText);
    ZelList<EventMapItem> items;
    map.getAllItems(items);
    std::map<std::int32_t, EventMapItem> byId;
    for (const EventMapItem& item : items) {
        // emplace keeps the first of two rows with the same id, so this helper cannot reveal a
        // double add; CountingMap below can.
        byId.emplace(item.id, item);
    }
    return byId;
}

// Hydraulic on, with automatic threading as the one choice: 155 rows without it and 198 with it,
// so that section brings 43.
EventFlags startUp(bool autoThreading)
{
    EventFlags f;
    f.hydraulic = true;
    f.threading = autoThreading;
    return f;
}

} // namespace

TEST(RigEventCatalogTest, TheFlagsSwitchWholeSections)
{
    EventFlags all;
    all.driveTexts = all.hydraulic = all.vf = all.pipeLoader = all.threading = all.rodRack = all.twoPumps = true;
    EXPECT_EQ(155u, buildEventMap(startUp(false)).size());
    EXPECT_EQ(198u, buildEventMap(startUp(true)).size());
    EXPECT_EQ(297u, buildEventMap(all).size());
    EXPECT_EQ(133u, buildEventMap(EventFlags()).size());
}

TEST(RigEventCatalogTest, IdsAndNamesAreUniqueAndInTheirRange)
{
    EventFlags all;
    all.driveTexts = all.hydraulic = all.vf = all.pipeLoader = all.threading = all.rodRack = all.twoPumps = true;
    std::set<std::string> names;
    for (const auto& entry : buildEventMap(all)) {
        const EventMapItem& item = entry.second;
        EXPECT_GE(item.id, 4);
        EXPECT_LE(item.id, 601);
        // rfind with start 0 tries the first position only, so the result is 0 just when the name
        // begins with EV_.
        EXPECT_EQ(0u, std::string(item.name.c_str()).rfind("EV_", 0)) << item.id;
        EXPECT_TRUE(names.insert(item.name.c_str()).second) << item.name.c_str();
        EXPECT_EQ(1, item.level) << item.id;
        EXPECT_EQ(0, item.forwardToReceiver) << item.id;
        EXPECT_EQ(-1, item.ouDisplayId) << item.id;
        EXPECT_EQ(-1, item.userValue) << item.id;
    }
    EXPECT_EQ(60, EV_LENGTH_SENSOR_ERROR);
    EXPECT_EQ(100, EV_EMOTOR_HYD_DRIVE_MOTOR_ERROR);
}

TEST(RigEventCatalogTest, TheProfilesGiveTheirFlagsAndItems)
{
    EventFlags all;
    all.driveTexts = all.hydraulic = all.vf = all.pipeLoader = all.threading = all.rodRack = all.twoPumps = true;
    EventFlags noThrustTexts = all;
    noThrustTexts.driveTexts = false;
    std::map<std::int32_t, EventMapItem> items = buildEventMap(all);
    // Some texts depend on driveTexts, so both variants are built. emplace leaves ids that are
    // already present alone, and the expected counts add up to 297, the size of the full map:
    // switching the drive texts off brings no new id.
    for (const auto& entry : buildEventMap(noThrustTexts)) {
        items.emplace(entry.first, entry.second);
    }
    // status-bar flag, shown, not logged, status item -> rows
    std::map<std::vector<std::int32_t>, int> profiles;
    for (const auto& entry : items) {
        const EventMapItem& i = entry.second;
        ++profiles[{i.detailKind, i.showToOperator, i.logSuppressed, i.itemIdent.id, i.detailId != 0 ? 1 : 0}];
    }
    const std::map<std::vector<std::int32_t>, int> expected = {
        {{0, 1, 0, 2179, 0}, 196},  // A, ids 80, 81, 83 and 117 once
        {{0, 1, 0, 274, 0}, 46},    // B
        {{0, 1, 0, 1252, 0}, 1},    // D
        {{0, 1, 0, -1, 0}, 15},     // N
        {{1, 0, 0, -1, 1}, 14},     // S
        {{1, 1, 0, -1, 1}, 7},      // T
        {{1, 0, 1, -1, 1}, 7},      // U
        {{1, 0, 0, 1535, 1}, 5},    // V
        {{1, 0, 0, -1, 0}, 6},      // W
    };
    EXPECT_EQ(expected, profiles);
}

TEST(RigEventCatalogTest, SampleRows)
{
    EventFlags f = startUp(false);
    std::map<std::int32_t, EventMapItem> items = buildEventMap(f, 4711);
    EXPECT_EQ(4711, items.at(100).textId);
    // These ids exist without the drive texts too, under other texts: row 80 has 3016 here and
    // 3250 further down, where driveTexts, twoPumps and pipeLoader are on.
    EXPECT_EQ(3016, items.at(80).textId);
    EXPECT_EQ(3017, items.at(81).textId);
    EXPECT_EQ(3019, items.at(83).textId);
    EXPECT_EQ(3273, items.at(117).textId);
    EXPECT_EQ(0u, items.count(118));

    const EventMapItem& length = items.at(60);
    EXPECT_EQ("EV_LENGTH_SENSOR_ERROR", std::string(length.name.c_str()));
    EXPECT_EQ(1, length.eventClass);
    EXPECT_EQ(1, length.detailKind);
    EXPECT_EQ(1, length.showToOperator);
    EXPECT_EQ(RIG_SYMB_70, length.detailId);
    EXPECT_EQ(-19930, length.detailId);
    EXPECT_EQ(RB_SYMB_12, items.at(46).detailId);

    f.driveTexts = true;
    f.twoPumps = true;
    f.pipeLoader = true;
    items = buildEventMap(f);
    EXPECT_EQ(3250, items.at(80).textId);
    EXPECT_EQ(3271, items.at(117).textId);
    EXPECT_EQ(3272, items.at(118).textId);
    const EventMapItem& autoOn = items.at(223);
    EXPECT_EQ(-1, autoOn.textId);
    EXPECT_EQ(RB_SYMB_17, autoOn.detailId);

    EventFlags pumpsAlone;
    // Row 117 is there with hydraulic alone, but not with twoPumps alone; 118 is missing with
    // either flag alone.
    pumpsAlone.twoPumps = true;
    items = buildEventMap(pumpsAlone);
    EXPECT_EQ(0u, items.count(117));
    EXPECT_EQ(0u, items.count(118));
}

namespace {

// Counts the adds of every id.
class CountingMap : public zel::eventreport::IEventMap {
public:
    bool getAllItems(ZelList<EventMapItem>&) const override { return false; }
    std::int32_t getCapacity() const override { return 700; }
    std::int32_t getCount() const override { return static_cast<std::int32_t>(adds.size()); }
    bool findByName(const ZelString&, EventMapItem&) const override { return false; }
    EventMapItem getItem(std::int32_t) override { return EventMapItem(); }
    void lookup(std::int32_t, EventMapItem&) override {}
    void addItem(const EventMapItem& item) override { ++adds[item.id]; }
    std::map<std::int32_t, int> adds;
};

} // namespace

TEST(RigEventCatalogTest, EveryIdIsAddedOncePerRun)
{
    for (bool flag : {false, true}) {
        CountingMap map;
        // hydraulic stays on in both passes so that row 117 exists each time. The other flags
        // swing together, which covers both choices of its text.
        RigEventCatalog(map, flag, true, flag, flag, flag, flag, flag, 100866);
        for (const auto& entry : map.adds) {
            EXPECT_EQ(1, entry.second) << entry.first;
        }
        EXPECT_EQ(1, map.adds.count(117));
    }
}

TEST(RigEventCatalogTest, ARepeatedRunReplacesItsRows)
{
    EventMap map(700);
    zel::eventreport::buildBaseEventCatalog(map);
    RigEventCatalog(map, false, true, false, false, false, false, false, 100866);
    // 44 base rows and 155 rig rows make 199 only if the two catalogues share no id. The same sum
    // after the second run shows that rows are overwritten, not appended.
    EXPECT_EQ(44 + 155, map.getCount());
    RigEventCatalog(map, false, true, false, false, false, false, false, 100866);
    EXPECT_EQ(44 + 155, map.getCount());
    EventMapItem file;
    map.lookup(206, file);
    EXPECT_EQ("EV_FILE_ERROR", std::string(file.name.c_str()));
    EXPECT_EQ(0, file.eventClass);
    EXPECT_EQ(1, file.logSuppressed);
    EXPECT_EQ(12, file.detailId);
}
