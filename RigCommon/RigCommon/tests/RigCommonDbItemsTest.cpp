// The rig-common item table: the items in their order, the drill-bit
// count, the defaults vector, the string items and the memory type of the
// missed-event counters.
#include "RigCommon/RigCommonDbItems.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "items/ItemDefinitionChecks.h"

namespace {

// Fills a local table and returns copies of its rows, because the table ends with the function.
// The flag picks the memory type of the missed-event counters, and the count is the number of
// drill bits. No check may fail on the way.
std::vector<DataBaseTableItem> buildItems(bool flag, std::int32_t count)
{
    DataBaseTable table;
    FailedChecks checks;
    RigCommonDbItems(table, flag, count);
    EXPECT_EQ(0u, checks.count());
    std::vector<DataBaseTableItem> rows;
    for (const DataBaseTableItem& row : table.getItems()) {
        rows.push_back(row);
    }
    return rows;
}

// Gives access by id where the order does not matter. emplace keeps the first row of a repeated id
// and drops the others silently; the test of the item order is the one that finds duplicates.
std::map<std::int32_t, DataBaseTableItem> byId(const std::vector<DataBaseTableItem>& rows)
{
    std::map<std::int32_t, DataBaseTableItem> out;
    for (const DataBaseTableItem& row : rows) {
        out.emplace(row.id, row);
    }
    return out;
}

} // namespace

// Pins the table as a whole: the number of rows, unique ids within their range, and how many rows
// there are of each type and memory type. A new or removed item changes several of these counts at
// once.
TEST(RigCommonDbItemsTest, The286ItemsInTheirOrder)
{
    const auto rows = buildItems(false, 5);
    ASSERT_EQ(286u, rows.size());
    std::set<std::int32_t> ids;
    std::map<std::int32_t, int> types;
    std::map<std::int32_t, int> memoryTypes;
    std::size_t single = 0;
    for (const DataBaseTableItem& row : rows) {
        ++memoryTypes[row.memType];
        // Counts the rows with exactly one value, leaving out the text items.
        single += row.numberOfItems == 1 && !row.isText() ? 1 : 0;
        // insert reports false in second when the id is already there, which shows a duplicate.
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_GE(row.id, -32737);
        EXPECT_LE(row.id, -32286);
        EXPECT_EQ(0, row.storagePlace);
        EXPECT_EQ(-1, row.accessControl);
        ++types[row.type];
    }
    // The counts add up to the 286 rows: 134 + 100 + 48 + 4.
    EXPECT_EQ((std::map<std::int32_t, int>{{0, 134}, {1, 100}, {2, 48}, {3, 4}}), types);
    // Also 286 in all. The 4 of memory type 2 are the missed-event counters, which have it only
    // while the flag is false.
    EXPECT_EQ((std::map<std::int32_t, int>{{0, 145}, {1, 137}, {2, 4}}), memoryTypes);
    EXPECT_EQ(221u, single);
    EXPECT_EQ(DBI_DRI_DRILL_BIT, rows.front().id);
    EXPECT_EQ(DBI_LEVER_F_Z, rows.back().id);
    // Ordered by function, not by id.
    auto position = [&rows](std::int32_t id) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].id == id) {
                return i;
            }
        }
        return rows.size();
    };
    EXPECT_LT(position(DBI_MOVE_CALIB_SAVE_ENABLE), position(DBI_MOVE_CALIB_UNDO_ENABLE));
    EXPECT_LT(position(DBI_SIGNAL_LOGGER_COUNTER), position(DBI_SIGNAL_LOGGER_MAX));
    // These two must be direct neighbours, a stricter demand than the order checked above.
    EXPECT_EQ(position(DBI_EVENT_LOG_LAST_EXPORTED_TIMESTAMP) + 1, position(DBI_DOC_DATA_LAST_IMPORTED_TIMESTAMP));
    std::size_t configured = 0;
    for (const DataBaseTableItem& row : rows) {
        configured += row.configFlags == 1 ? 1 : 0;
    }
    EXPECT_EQ(34u, configured);
}

// Compares chosen rows field by field, so that a shifted or swapped column in the item table shows
// up even when the counts still agree.
TEST(RigCommonDbItemsTest, TellingRows)
{
    struct Row {
        std::int32_t id;
        itemtest::ItemDefinition definition;
    };
    // The fifth value is the default, such as -130 for DBI_MWD_RECEIVER_PROCESS, and the third the
    // number of items, such as 4 for DBI_SIGNAL_LOGGER_COUNTER.
    const Row rows[] = {
        {DBI_DRI_FEED_FLOW_CURR_MIN, {0, 0, 1, 0, 100, 2047, 0}},
        {DBI_DRI_HIGH_FEED_FLOW_ACTIVE, {2, 1, 1, 0, 0, 1, 0}},
        {DBI_DRI_FEED_PRES_COLLAR, {1, 0, 5, 0, 50, 200, 0}},
        {DBI_DRI_FEED_PRES_INT_TIME, {1, 0, 1, 1, 250, 1000, 0}},
        {DBI_DRI_FEED_PRES_DRILL_CURR_TAB, {0, 0, 5, 0, 225, 2047, 0}},
        {DBI_DRI_FEED_PRES_COLLAR_CURR_TAB, {0, 0, 4, 0, 175, 2047, 0}},
        {DBI_DRI_ROTA_PRES_IDLE, {1, 1, 1, 0, 30, 90, 0}},
        {DBI_DRI_PERC_PRES_PROP_CONST, {1, 0, 1, 0.1, 10, 100, 0}},
        {DBI_DRI_TIME_COLLAR_MIN, {0, 0, 1, 0, 4000, 30000, 0}},
        {DBI_DRI_HOLE_LENGTH, {1, 1, 1, 0, 0, 180, 0}},
        {DBI_DRI_WATERMIST_ON, {2, 0, 1, 0, 0, 1, 1}},
        {DBI_DRI_MAX_PERC_COUNTER_PRES, {1, 0, 1, 5, 20, 20, 0}},
        {DBI_MWD_DRILL_SITE_NO, {0, 1, 1, -2000, 0, 999999999, 0}},
        {DBI_MWD_SAMPLE_DISTANCE, {1, 0, 1, 0.02, 0.02, 1, 0}},
        {DBI_MWD_RECEIVER_PROCESS, {0, 0, 1, -100000, -130, 100000, 1}},
        {DBI_MOVE_LINK_INT_FACT, {1, 0, 12, 0, 1000000, 1000000, 0}},
        {DBI_MOVE_SELECTED_CYLINDER_TEXT_1, {0, 1, 1, -1000000, -202515, 1000000, 0}},
        {DBI_MOVE_CALIB_STATUS, {0, 1, 1, -1000000, -1, 1000000, 0}},
        {DBI_RIG_HYDOIL_LOWEST_TEMP, {0, 0, 1, 35, 40, 45, 1}},
        {DBI_RIG_ALLOCATION_TIMEOUT, {0, 0, 1, 100, 10000, 200000, 1}},
        {DBI_AUTO_STATUS, {0, 1, 1, -1000000, -201012, 1000000, 0}},
        {DBI_FEEDER_POS, {1, 1, 6, -100, 0, 100, 0}},
        {DBI_SIGNAL_LOGGER_COUNTER, {0, 1, 4, 0, 0, 120, 0}},
        {DBI_PERF_IO_TIMES, {0, 1, 21, 0, 0, 100000000, 0}},
        {DBI_INP_K_PERC_COUNTER_PRES, {1, 0, 1, 0, 0.061, 2.047, 0}},
        {DBI_INP_V_PERC_PRES, {1, 1, 1, 0, 0, 350, 0}},
        {DBI_OUT_R_FEED_PRES_CURR, {0, 1, 1, -2047, 0, 2047, 0}},
        {DBI_MOVE_CYL_POS_MAX_CURR, {0, 0, 12, 0, 550, 2047, 0}},
        {DBI_PERF_RUN_EXEC_CPU_LOAD, {1, 1, 3, 0, 1, 100, 0}},
    };
    // Built for five drill bits, so a row sized by the bit count has to expect 5 items here.
    const auto items = byId(buildItems(false, 5));
    for (const Row& r : rows) {
        // at() throws for an unknown id, so a missing item ends the test instead of comparing an
        // empty row.
        const DataBaseTableItem& item = items.at(r.id);
        // Adds the item name to a failure, since the row itself shows only numbers.
        SCOPED_TRACE(item.name.c_str());
        itemtest::expectDefinition(item, r.definition);
    }
}

TEST(RigCommonDbItemsTest, TheDrillBitCountSizesThePerBitItems)
{
    // Two counts are needed to show that the sizes follow the argument and are not fixed at 5.
    for (std::int32_t count : {5, 7}) {
        const auto items = byId(buildItems(false, count));
        // The selected bit cannot exceed the number of bits, so the count is also the upper limit
        // of this item.
        EXPECT_DOUBLE_EQ(count, items.at(DBI_DRI_DRILL_BIT).maxValue);
        const DataBaseTableItem& collar = items.at(DBI_DRI_FEED_FLOW_CURR_AUTO_COLLAR);
        ASSERT_EQ(count, collar.numberOfItems);
        // The default has to be repeated for each bit, including the sixth and seventh when the
        // count is 7.
        for (long i = 0; i < collar.defaultValues.getSize(); ++i) {
            EXPECT_DOUBLE_EQ(375.0, collar.defaultValues[i]);
        }
        std::size_t perBit = 0;
        for (const auto& entry : items) {
            // Adds 1 only in the run with 7, where 16 rows must have seven items. In the run with
            // 5 the sum stays 0 and is not checked.
            perBit += entry.second.numberOfItems == count && count == 7 ? 1 : 0;
        }
        if (count == 7) {
            EXPECT_EQ(16u, perBit);
        }
    }
}

// Covers what the comparison of rows leaves out: every element of a default vector, default texts,
// limits at the edge of 32 bits, and the effect of the flag.
TEST(RigCommonDbItemsTest, DefaultsAndMemoryTypes)
{
    const auto items = byId(buildItems(false, 5));
    const DataBaseTableItem& loggerMax = items.at(DBI_SIGNAL_LOGGER_MAX);
    ASSERT_EQ(3, loggerMax.numberOfItems);
    for (long i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(20.0, loggerMax.defaultValues[i]);
    }
    // The default is a single blank, not an empty text as for the three items below.
    EXPECT_STREQ(" ", items.at(DBI_REGISTERED_SIGNAL_LOGGERS).defaultText.c_str());
    for (std::int32_t id : {DBI_DEAD_MODULE, DBI_ALL_DEAD_MODULES, DBI_CC_TSN_SERIAL_NUMBER}) {
        EXPECT_EQ(3, items.at(id).type);
        EXPECT_TRUE(items.at(id).defaultText.isEmpty()) << id;
    }
    // 2^32 - 1 leaves room for all four error bytes of the levers, which LeverData takes apart as
    // an unsigned word.
    EXPECT_DOUBLE_EQ(4294967295.0, items.at(DBI_CONNECTED_LEVER_ERROR).maxValue);
    // -2^31 is the lowest 32-bit signed value, so any message id of that width fits.
    EXPECT_DOUBLE_EQ(-2147483648.0, items.at(DBI_CC_TSN_ERROR_MESSAGE_ID).minValue);
    EXPECT_DOUBLE_EQ(1.0, items.at(DBI_DRI_PERC_DPCI_ON).defaultValues[0]);
    EXPECT_DOUBLE_EQ(1.0, items.at(DBI_DRI_PERC_COUNTER_PRES_CONTROL_ON).defaultValues[0]);
    EXPECT_DOUBLE_EQ(-130.0, items.at(DBI_MWD_RECEIVER_PROCESS).defaultValues[0]);
    // One value for each lever unit, 0 to 3.
    EXPECT_EQ(4, items.at(DBI_LEVER_V_X).numberOfItems);
    EXPECT_EQ(16, items.at(DBI_LEVER_F_Y).numberOfItems);

    const std::vector<std::int32_t> counters = {DBI_PERF_IO_READ_MISSED_EVENTS, DBI_PERF_IO_WRITE_MISSED_EVENTS,
                                                DBI_PERF_RUN_EXEC_MISSED_EVENTS,
                                                DBI_PERF_POST_RUN_EXEC_MISSED_EVENTS};
    // The same table with the flag set: the four counters move from memory type 2 to 1.
    const auto flagged = byId(buildItems(true, 5));
    for (std::int32_t id : counters) {
        EXPECT_EQ(2, items.at(id).memType) << id;
        EXPECT_EQ(1, flagged.at(id).memType) << id;
    }
}
