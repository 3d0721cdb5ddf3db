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
#include "RigCommonTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

std::vector<DataBaseTableItem> buildItems(bool flag, std::int32_t count)
{
    DataBaseTable table;
    rigc::test::FailedChecks checks;
    RigCommonDbItems(table, flag, count);
    EXPECT_EQ(0u, checks.count());
    std::vector<DataBaseTableItem> rows;
    for (const DataBaseTableItem& row : table.getItems()) {
        rows.push_back(row);
    }
    return rows;
}

std::map<std::int32_t, DataBaseTableItem> byId(const std::vector<DataBaseTableItem>& rows)
{
    std::map<std::int32_t, DataBaseTableItem> out;
    for (const DataBaseTableItem& row : rows) {
        out.emplace(row.id, row);
    }
    return out;
}

} // namespace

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
        single += row.numberOfItems == 1 && !row.isText() ? 1 : 0;
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_GE(row.id, -32737);
        EXPECT_LE(row.id, -32286);
        EXPECT_EQ(0, row.storagePlace);
        EXPECT_EQ(-1, row.accessControl);
        ++types[row.type];
    }
    EXPECT_EQ((std::map<std::int32_t, int>{{0, 134}, {1, 100}, {2, 48}, {3, 4}}), types);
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
    EXPECT_EQ(position(DBI_EVENT_LOG_LAST_EXPORTED_TIMESTAMP) + 1, position(DBI_DOC_DATA_LAST_IMPORTED_TIMESTAMP));
    std::size_t configured = 0;
    for (const DataBaseTableItem& row : rows) {
        configured += row.configFlags == 1 ? 1 : 0;
    }
    EXPECT_EQ(34u, configured);
}

TEST(RigCommonDbItemsTest, TheDrillBitCountSizesThePerBitItems)
{
    for (std::int32_t count : {5, 7}) {
        const auto items = byId(buildItems(false, count));
        EXPECT_DOUBLE_EQ(count, items.at(DBI_DRI_DRILL_BIT).maxValue);
        const DataBaseTableItem& collar = items.at(DBI_DRI_FEED_FLOW_CURR_AUTO_COLLAR);
        ASSERT_EQ(count, collar.numberOfItems);
        for (long i = 0; i < collar.defaultValues.getSize(); ++i) {
            EXPECT_DOUBLE_EQ(375.0, collar.defaultValues[i]);
        }
        std::size_t perBit = 0;
        for (const auto& entry : items) {
            perBit += entry.second.numberOfItems == count && count == 7 ? 1 : 0;
        }
        if (count == 7) {
            EXPECT_EQ(16u, perBit);
        }
    }
}

TEST(RigCommonDbItemsTest, DefaultsAndMemoryTypes)
{
    const auto items = byId(buildItems(false, 5));
    const DataBaseTableItem& loggerMax = items.at(DBI_SIGNAL_LOGGER_MAX);
    ASSERT_EQ(3, loggerMax.numberOfItems);
    for (long i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(20.0, loggerMax.defaultValues[i]);
    }
    EXPECT_STREQ(" ", items.at(DBI_REGISTERED_SIGNAL_LOGGERS).defaultText.c_str());
    for (std::int32_t id : {DBI_DEAD_MODULE, DBI_ALL_DEAD_MODULES, DBI_CC_TSN_SERIAL_NUMBER}) {
        EXPECT_EQ(3, items.at(id).type);
        EXPECT_TRUE(items.at(id).defaultText.isEmpty()) << id;
    }
    EXPECT_DOUBLE_EQ(4294967295.0, items.at(DBI_CONNECTED_LEVER_ERROR).maxValue);
    EXPECT_DOUBLE_EQ(-2147483648.0, items.at(DBI_CC_TSN_ERROR_MESSAGE_ID).minValue);
    EXPECT_DOUBLE_EQ(1.0, items.at(DBI_DRI_PERC_DPCI_ON).defaultValues[0]);
    EXPECT_DOUBLE_EQ(1.0, items.at(DBI_DRI_PERC_COUNTER_PRES_CONTROL_ON).defaultValues[0]);
    EXPECT_DOUBLE_EQ(-130.0, items.at(DBI_MWD_RECEIVER_PROCESS).defaultValues[0]);
    EXPECT_EQ(4, items.at(DBI_LEVER_V_X).numberOfItems);
    EXPECT_EQ(16, items.at(DBI_LEVER_F_Y).numberOfItems);

    const std::vector<std::int32_t> counters = {DBI_PERF_IO_READ_MISSED_EVENTS, DBI_PERF_IO_WRITE_MISSED_EVENTS,
                                                DBI_PERF_RUN_EXEC_MISSED_EVENTS,
                                                DBI_PERF_POST_RUN_EXEC_MISSED_EVENTS};
    const auto flagged = byId(buildItems(true, 5));
    for (std::int32_t id : counters) {
        EXPECT_EQ(2, items.at(id).memType) << id;
        EXPECT_EQ(1, flagged.at(id).memType) << id;
    }
}
