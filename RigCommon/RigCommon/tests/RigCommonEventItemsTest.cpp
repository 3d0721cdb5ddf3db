// The rig-common event catalogs as the start-up builds them into an event
// map: counts and uniqueness, the second pass, the engine catalog and the
// telling rows.
#include "RigCommon/RigCommonEventItems.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Base/eventmap/EventMap.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommon/RigCommonEventIds.h"

using zel::eventreport::EventMap;
using zel::eventreport::EventMapItem;

namespace {

// Copies the map's items into a map ordered by id. A repeated id fails the check here, so the
// sizes that the tests compare count distinct events.
std::map<std::int32_t, EventMapItem> itemsOf(const EventMap& map)
{
    ZelList<EventMapItem> items;
    map.getAllItems(items);
    std::map<std::int32_t, EventMapItem> byId;
    for (const EventMapItem& item : items) {
        EXPECT_TRUE(byId.emplace(item.id, item).second) << item.id;
    }
    return byId;
}

// The start-up: the catalog, later once more, and the engine catalog only
// for diesel engine type 2.
std::map<std::int32_t, EventMapItem> startUp(std::int32_t dieselEngineType)
{
    EventMap map(700);
    // The constructors do the filling; the objects are not used afterwards. The second pass must
    // leave the items as they are, which the counts in the tests confirm.
    RigCommonEventItems first(map);
    RigCommonEventItems second(map);
    if (dieselEngineType == 2) {
        RigCommonEngineEventItems engine(map);
    }
    return itemsOf(map);
}

} // namespace

// The two passes give 82 events for each engine type. Type 2 adds the engine catalog, 82 + 13 =
// 95.
TEST(RigCommonEventItemsTest, EachEventOnceAfterTwoPassesAndTheEngineEventsOnlyForType2)
{
    for (std::int32_t type : {0, 1, 2}) {
        const auto items = startUp(type);
        EXPECT_EQ(type == 2 ? 95u : 82u, items.size()) << type;
        std::size_t engine = 0;
        for (const auto& entry : items) {
            EXPECT_GE(entry.first, -200000);
            EXPECT_LE(entry.first, -198714);
            // The ids of the engine catalog; with both ends included the range holds 13.
            if (entry.first >= -198746 && entry.first <= -198734) {
                ++engine;
            }
        }
        EXPECT_EQ(type == 2 ? 13u : 0u, engine) << type;
    }
}

// Built for engine type 2, because some of the rows below exist only in the engine catalog.
TEST(RigCommonEventItemsTest, TellingRows)
{
    const auto items = startUp(2);
    const EventMapItem& contact = items.at(EV_ERR_NO_CONTACT);
    EXPECT_EQ(-199900, contact.id);
    // This event points to the item that names the dead module. The icon event shares its text and
    // detail but has no item, shown by -1.
    EXPECT_EQ(DBI_DEAD_MODULE, contact.itemIdent.id);
    EXPECT_EQ(0, contact.itemIdent.index);
    const EventMapItem& icon = items.at(EV_ERR_NO_CONTACT_ICON);
    EXPECT_EQ(-1, icon.itemIdent.id);
    EXPECT_EQ(contact.textId, icon.textId);
    EXPECT_EQ(contact.detailId, icon.detailId);

    // Two events with different ids may share one text.
    EXPECT_EQ(-201500, items.at(EV_MOVE_IN_ABORT).textId);
    EXPECT_EQ(-201500, items.at(EV_IN_ABORT).textId);
    const EventMapItem& warning = items.at(EV_HYD_TEMP_HIGH_WARNING);
    const EventMapItem& error = items.at(EV_HYD_TEMP_HIGH_ERROR);
    // Warning and error show the same detail text and differ in class and in being forwarded to
    // the receiver.
    EXPECT_EQ(-19931, warning.detailId);
    EXPECT_EQ(-19931, error.detailId);
    EXPECT_EQ(0, warning.eventClass);
    EXPECT_EQ(1, error.eventClass);
    EXPECT_EQ(0, warning.forwardToReceiver);
    EXPECT_EQ(1, error.forwardToReceiver);
    for (std::int32_t id : {EV_INF_HYD_PUMP_STARTED, EV_INF_ELECTRIC_ENGINE_STARTED, EV_INF_IMPACT_STARTED}) {
        EXPECT_EQ(-1, items.at(id).textId) << id;
    }
    EXPECT_EQ(-713, items.at(EV_ECM_RC_WRN_CHECK_ENGINE).ouDisplayId);

    // An unnamed entry of the argument-list form and the last named one.
    const EventMapItem& unnamed = items.at(-198720);
    EXPECT_TRUE(unnamed.name.isEmpty());
    EXPECT_EQ(1, unnamed.level);
    EXPECT_EQ(1, unnamed.eventClass);
    EXPECT_EQ(-207011, unnamed.textId);
    EXPECT_EQ(1, unnamed.showToOperator);
    EXPECT_EQ(1, unnamed.logSuppressed);
    EXPECT_STREQ("NoCardInSlot1", items.at(NoCardInSlot1).name.c_str());
    EXPECT_EQ(-37, items.at(-198714).textId);

    std::size_t named = 0;
    std::size_t others = 0;
    for (const auto& entry : items) {
        named += entry.second.name.isEmpty() ? 0 : 1;
        // The contact event is the only one allowed to refer to a database item, so it is left out
        // and the sum of the rest must be 0.
        if (entry.first != EV_ERR_NO_CONTACT) {
            others += entry.second.itemIdent.id == -1 ? 0 : 1;
        }
        EXPECT_EQ(-1, entry.second.userValue);
    }
    // Out of 95 events, which leaves 21 without a name. An event added with a name changes this
    // count as well as the total.
    EXPECT_EQ(74u, named);
    EXPECT_EQ(0u, others);
    // The upper end of the engine range, missing for any other engine type.
    const EventMapItem& engine = items.at(-198734);
    EXPECT_EQ(-207567, engine.textId);
    EXPECT_EQ(-19888, engine.detailId);
}
