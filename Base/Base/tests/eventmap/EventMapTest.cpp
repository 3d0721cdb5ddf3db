/*
 * Exercises the event map and its base catalog: what an item holds by default, how items are
 * added, replaced, looked up by id and found by name, and what happens at the capacity limit.
 * Items go in through describe() or buildBaseEventCatalog() and come back as copies in a caller's
 * EventMapItem, which the tests then compare. Refused or failed calls show up in a FailedChecks
 * recorder, which stands before the calls whose reports it counts. The capacity setting belongs to
 * the whole program, so its test runs in a process of its own.
 */
#include "Base/eventmap/BaseEventCatalog.h"
#include "Base/eventmap/EventMap.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ZelBasicTest/FailedChecks.h"
#include "process/OwnProcess.h"

using zel::eventreport::EventMap;
using zel::eventreport::EventMapItem;
using zel::eventreport::EventMapItemParams;

namespace {

// The tests that use this item vary the id and the name alone. The other values differ from the
// defaults where those are known: the text id is -7, while an item that was never filled has -1.
EventMapItem describe(std::int32_t id, const char* name)
{
    EventMapItemParams params;
    params.id = id;
    params.name = name;
    params.level = 1;
    params.eventClass = 2;
    params.textId = -7;
    params.showToOperator = true;
    return EventMapItem(params);
}

} // namespace

// Besides the plain defaults, this covers parameters without a name: the item must take an empty
// name and still carry the other values. The flags are set as bool and read back as the numbers 0
// and 1.
TEST(EventMapTest, DefaultAndNamelessItemsCarryTheirDefaults)
{
    const EventMapItem item;
    EXPECT_EQ(-100000, item.id);
    EXPECT_EQ(-1, item.textId);
    EXPECT_EQ(0, item.detailId);
    EXPECT_EQ(0, item.detailKind);
    EXPECT_EQ(-1, item.itemIdent.id);
    EXPECT_EQ(0, item.itemIdent.index);
    EXPECT_TRUE(item.name.isEmpty());
    EXPECT_TRUE(item.text.isEmpty());

    EventMapItemParams params;
    params.id = 5;
    params.level = 1;
    params.eventClass = 2;
    params.detailKind = 1;
    params.textId = 9;
    params.showToOperator = true;
    params.detailId = -3;
    params.forwardToReceiver = true;
    params.itemIdent = DataBaseIdent::own(12);
    params.ouDisplayId = 4;
    params.userValue = 8;
    const EventMapItem nameless(params);
    EXPECT_TRUE(nameless.name.isEmpty());
    EXPECT_EQ(5, nameless.id);
    EXPECT_EQ(1, nameless.showToOperator);
    EXPECT_EQ(1, nameless.forwardToReceiver);
    EXPECT_EQ(0, nameless.logSuppressed);
    EXPECT_EQ(-3, nameless.detailId);
    EXPECT_EQ(12, nameless.itemIdent.id);
    EXPECT_EQ(4, nameless.ouDisplayId);
    EXPECT_EQ(8, nameless.userValue);
}

// Pins the catalog as a whole first, then single entries by id. A deliberate change of the catalog
// has to change the counts and values here too.
TEST(EventMapTest, BaseCatalogHoldsItsDescriptions)
{
    EventMap map(700);
    zel::eventreport::buildBaseEventCatalog(map);
    ASSERT_EQ(44, map.getCount());

    ZelList<EventMapItem> all;
    ASSERT_TRUE(map.getAllItems(all));
    std::set<std::int32_t> ids;
    std::set<std::string> names;
    for (const EventMapItem& item : all) {
        ids.insert(item.id);
        names.insert(item.name.c_str());
        EXPECT_EQ(-1, item.userValue);
        EXPECT_EQ(-1, item.ouDisplayId);
        EXPECT_EQ(0, item.logSuppressed);
        EXPECT_EQ(0, item.forwardToReceiver);
        EXPECT_TRUE(item.text.isEmpty());
        // One entry is tied to an item, EV_ACL_CHANGED with -370; the others keep the default
        // ident -1.
        EXPECT_EQ(item.name == "EV_ACL_CHANGED" ? -370 : -1, item.itemIdent.id) << item.name.c_str();
    }
    // A set drops duplicates, so 44 ids and 44 names from 44 items prove that both are unique. A
    // repeated name would not show in the map's count, since the map replaces by id.
    EXPECT_EQ(44u, ids.size());
    EXPECT_EQ(44u, names.size());
    // These two numbers are gaps in the id range and must stay unused.
    EXPECT_EQ(0u, ids.count(-99940));
    EXPECT_EQ(0u, ids.count(-99932));
    // Insertion order, not id order.
    EXPECT_EQ(-99970, all.begin()->id);

    EventMapItem item;
    map.lookup(-99951, item);
    EXPECT_EQ("EV_CHECKSUM_ERROR_CONF_FILE", std::string(item.name.c_str()));
    EXPECT_EQ(-51, item.textId);
    EXPECT_EQ(1, item.showToOperator);
    map.lookup(zel::eventreport::kEvFileCleared, item);
    EXPECT_EQ("EV_FILE_CLEARED", std::string(item.name.c_str()));

    // The same item is reused for the following lookups. An unknown id leaves it as it was, so if
    // -99939 were not in the catalog, the detail id would still be -9989 and the next check would
    // fail.
    map.lookup(-99946, item);
    EXPECT_EQ(0, item.eventClass);
    EXPECT_EQ(1, item.detailKind);
    EXPECT_EQ(-9989, item.detailId);
    map.lookup(-99939, item);
    EXPECT_EQ(-9968, item.detailId);
    EXPECT_EQ(-365, item.textId);
    map.lookup(-99927, item);
    EXPECT_EQ(-1412, item.textId);
    map.lookup(-99937, item);
    EXPECT_EQ(2, item.level);
}

// Pairs each name ending in _LOG_ONLY with the name before that suffix and compares the two items.
TEST(EventMapTest, LogOnlyEventsDifferFromTheirSiblingOnlyInShowing)
{
    EventMap map(700);
    zel::eventreport::buildBaseEventCatalog(map);
    ZelList<EventMapItem> all;
    map.getAllItems(all);
    int siblings = 0;
    for (const EventMapItem& logOnly : all) {
        std::string name = logOnly.name.c_str();
        const std::string suffix = "_LOG_ONLY";
        // The length test comes first because the subtraction is unsigned: a name shorter than the
        // nine characters of the suffix would wrap to a huge position, and compare() would throw.
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        EventMapItem sibling;
        ASSERT_TRUE(map.findByName(name.substr(0, name.size() - suffix.size()).c_str(), sibling)) << name;
        EXPECT_EQ(0, logOnly.showToOperator);
        EXPECT_EQ(1, sibling.showToOperator);
        EXPECT_EQ(sibling.eventClass, logOnly.eventClass);
        EXPECT_EQ(sibling.level, logOnly.level);
        EXPECT_EQ(sibling.textId, logOnly.textId);
        ++siblings;
    }
    // Without this count the test would also pass if no name had the suffix and the loop compared
    // nothing.
    EXPECT_EQ(5, siblings);
}

// Neither a prefix of a name nor the same name in other case may match.
TEST(EventMapTest, FindByNameComparesExactly)
{
    EventMap map(700);
    zel::eventreport::buildBaseEventCatalog(map);
    EventMapItem item;
    ASSERT_TRUE(map.findByName("EV_ASSERT", item));
    EXPECT_EQ(-99964, item.id);
    EXPECT_FALSE(map.findByName("EV_ASSER", item));
    EXPECT_FALSE(map.findByName("ev_assert", item));
}

// Ids 3, 1 and 3 again leave two items, and the later EV_C has taken the place of EV_A.
TEST(EventMapTest, AddItemReplacesAnItemOfTheSameId)
{
    EventMap map(10);
    map.addItem(describe(3, "EV_A"));
    map.addItem(describe(1, "EV_B"));
    map.addItem(describe(3, "EV_C"));
    EXPECT_EQ(2, map.getCount());
    EventMapItem item;
    map.lookup(3, item);
    EXPECT_EQ("EV_C", std::string(item.name.c_str()));
}

TEST(EventMapTest, LookupOfAnUnknownIdLeavesTheItemAndReports)
{
    FailedChecks asserts;
    EventMap map(10);
    map.addItem(describe(3, "EV_A"));
    // Filled with values of its own beforehand, so that a lookup which overwrote it, even with
    // defaults, would be noticed.
    EventMapItem item = describe(77, "EV_MINE");
    map.lookup(-5, item);
    EXPECT_EQ(77, item.id);
    EXPECT_EQ("EV_MINE", std::string(item.name.c_str()));
    EXPECT_EQ("Unknown event id: -5", std::string(map.getText().c_str()));
    ASSERT_EQ(1u, asserts.files().size());
    EXPECT_EQ("EventMap.cpp(-5)", asserts.files()[0]);
}

// Unlike lookup(), getItem() changes the map: asking for id 42 in an empty map raises the count to
// 1.
TEST(EventMapTest, GetItemInsertsAMissingIdWithDefaults)
{
    EventMap map(10);
    const EventMapItem item = map.getItem(42);
    EXPECT_EQ(1, map.getCount());
    EXPECT_EQ(42, item.id);
    EXPECT_EQ(-1, item.textId);
    EXPECT_TRUE(item.name.isEmpty());
}

TEST(EventMapTest, AFullMapLosesNewIds)
{
    FailedChecks asserts;
    EventMap map(700);
    // Ids 0 to 699 fill the map exactly and must raise no failed check; the next new id is the
    // first to be dropped.
    for (std::int32_t id = 0; id < 700; ++id) {
        map.addItem(describe(id, "EV_X"));
    }
    EXPECT_TRUE(asserts.files().empty());
    map.addItem(describe(5000, "EV_LOST"));
    EXPECT_EQ(700, map.getCount());
    EXPECT_EQ(1u, asserts.files().size());
    EventMapItem item;
    EXPECT_FALSE(map.findByName("EV_LOST", item));
    // An id already present is still replaced.
    map.addItem(describe(699, "EV_KEPT"));
    EXPECT_TRUE(map.findByName("EV_KEPT", item));
}

TEST(EventMapTest, AZeroCapacityMapRefusesEveryInsert)
{
    FailedChecks asserts;
    EventMap map(0);
    ZelList<EventMapItem> all;
    // The item already in the list shows that a refused getAllItems() neither clears the list nor
    // appends to it.
    all.addTail(EventMapItem());
    EXPECT_FALSE(map.getAllItems(all));
    EXPECT_EQ(1, all.count());
    map.addItem(describe(1, "EV_A"));
    EXPECT_EQ(0, map.getCount());
    EXPECT_EQ(1u, asserts.files().size());
}

// The program's map is made at its first use, which any earlier test of the
// program may have been: the checks run in a process of their own.
TEST(EventMapTest, TheProgramMapTakesTheCapacitySetting)
{
    basetest::expectChecksPassInOwnProcess([&] {
        FailedChecks asserts;
        // The capacity has to be set before the first instance() call, which makes the map with
        // it. The later attempt to set 10 is reported as one failed check and the map stays at
        // 700.
        zel::eventreport::setEventMapCapacity(700);
        EventMap* map = EventMap::instance();
        EXPECT_EQ(map, EventMap::instance());
        EXPECT_EQ(700, map->getCapacity());
        zel::eventreport::setEventMapCapacity(10);
        EXPECT_EQ(1u, asserts.files().size());
        EXPECT_EQ(700, map->getCapacity());
    });
}
