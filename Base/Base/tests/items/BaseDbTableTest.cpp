#include "Base/items/BaseDbTable.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "items/ItemDefinitionChecks.h"

namespace {

std::map<std::string, DataBaseTableItem> itemsByName(DataBaseTable& table)
{
    std::map<std::string, DataBaseTableItem> rows;
    for (const DataBaseTableItem& item : table.getItems()) {
        rows.emplace(item.name.c_str(), item);
    }
    return rows;
}

TEST(BaseDbTableTest, EntersThe419RowsInOrderWithoutAReport)
{
    DataBaseTable table;
    FailedChecks asserts;
    BaseDbTable builder(table);
    EXPECT_TRUE(asserts.files().empty());
    EXPECT_EQ(table.getItemCount(), 419);

    std::set<std::int32_t> ids;
    std::set<std::string> names;
    std::map<std::int32_t, int> kinds;
    std::map<std::int32_t, int> memTypes;
    int mirrored = 0;
    const DataBaseTableItem* last = nullptr;
    for (const DataBaseTableItem& item : table.getItems()) {
        EXPECT_TRUE(ids.insert(item.id).second) << item.id;
        EXPECT_TRUE(names.insert(item.name.c_str()).second) << item.name.c_str();
        EXPECT_EQ(item.storagePlace, 0);
        ++kinds[item.type];
        ++memTypes[item.memType];
        mirrored += item.configFlags == 1 ? 1 : 0;
        if (!item.isText()) {
            EXPECT_LE(item.numberOfItems, item.type == 7 ? 128 : 256) << item.name.c_str();
            for (long e = 0; e < item.defaultValues.getSize(); ++e) {
                EXPECT_GE(item.defaultValues[e], item.minValue) << item.name.c_str();
                EXPECT_LE(item.defaultValues[e], item.maxValue) << item.name.c_str();
            }
        }
        last = &item;
    }
    EXPECT_EQ(kinds, (std::map<std::int32_t, int>{{0, 74}, {1, 13}, {2, 155}, {3, 86}, {4, 9}, {5, 3}, {6, 77}, {7, 2}}));
    EXPECT_EQ(memTypes, (std::map<std::int32_t, int>{{0, 113}, {1, 304}, {2, 2}}));
    EXPECT_EQ(mirrored, 190);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->id, -532);
    EXPECT_STREQ(last->name.c_str(), "DBI_DATABASE_LOAD_DELAY");
    EXPECT_EQ(table.getItems().getHead()->value.id, -29);
}

TEST(BaseDbTableTest, SampleRowsOfEachKind)
{
    DataBaseTable table;
    BaseDbTable builder(table);
    const auto rows = itemsByName(table);
    struct Sample {
        const char* name;
        std::int32_t id;
        itemtest::ItemDefinition definition;
    };
    const Sample samples[] = {
        {"DBI_ALLOC_BY_OP_NO", -29, {0, 1, 1, -2, -2, 7, 0}},
        {"DBI_MU_TEXT_REPLY", -38, {5, 1, 2, 0, 255, 255, 0}},
        {"DBI_OU_SHUTDOWN_TIME", -43, {0, 0, 2, 0, 1, 30, 0}},
        {"DBI_DB_IS_PARAM_LOADED", -89, {2, 2, 1, 0, 0, 1, 0}},
        {"DBI_CPU_RELATIVE_LOAD", -137, {7, 1, 1, 0, 0, 4294967295.0, 0}},
        {"DBI_LS_STAT_B", -154, {2, 0, 1, 0, 1, 1, 1}},
        {"DBI_LS_STAT_A", -153, {2, 0, 1, 0, 0, 1, 1}},
        {"DBI_TCPIP_ETHERNET_INTERFACE1_NET_MASK", -203, {6, 0, 20, 0, 4294967040.0, 4294967295.0, 1}},
        {"DBI_LOGIN_OP_PASSWD", -317, {0, 0, 4, -4294967295.0, 0, 4294967295.0, 1}},
        {"DBI_ACL_STRING_ID", -370, {0, 1, 1, -50058, -50050, -50050, 1}},
        {"DBI_OP_DECT2_ANA_LEV_UL", -469, {1, 1, 96, 0.04, 0.04, 0.04, 0}},
        {"DBI_OP_DECT2_ANA_LEV_MP__I", -478, {2, 1, 96, 0, 0, 0, 0}},
        {"DBI_OP_DECT2_BUTTON_I", -489, {2, 1, 256, 0, 0, 0, 0}},
        {"DBI_OP_DECT2_BUTTON_OK", -491, {2, 1, 256, 0, 0, 1, 0}},
        {"DBI_OP_LEVERS_DEADZONE", -496, {1, 0, 3, 0, 10, 100, 1}},
        {"DBI_MENU_EVENT_INFO_TIMER_FINE_RESOLUTION", -501, {7, 1, 1, 0, 0, 9999, 0}},
        {"DBI_SUPPLY_VOLTAGE_LOW_ERROR", -506, {1, 0, 1, 0, 18, 99, 0}},
        {"DBI_DATABASE_LOAD_DELAY", -532, {0, 0, 1, 0, 5, 5, 0}},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(rows.count(s.name), 1U);
        const DataBaseTableItem& item = rows.at(s.name);
        EXPECT_EQ(item.id, s.id);
        itemtest::expectDefinition(item, s.definition);
        EXPECT_EQ(item.accessControl, -1);
    }
    struct Text {
        const char* name;
        std::int32_t type;
        std::int32_t memType;
        std::int32_t length;
        std::int32_t elements;
        const char* text;
    };
    const Text texts[] = {
        {"DB_BOOT_LOADED_APP_VERSION_STRING_0", 3, 1, 40, 11, "-.-"},
        {"DBI_WLAN_STATION_NAME_OID", 3, 0, 40, 11, "1.3.6.1.2.1.1.5.0"},
        {"DBT_TEXT1", 3, 1, 10, 3, "HEJ"},
        {"DBI_DFTT_MACHINE_TYPE", 3, 0, 32, 9, "Unknown"},
        {"DBI_HWMODINFO_SERIALNUMBER_CCI", 3, 1, 20, 6, ""},
        {"DBU_TEXT1", 4, 1, 10, 6, "HEJ"},
        {"DBI_WLAN_STATION_NAME", 4, 0, 32, 17, "3Com ECB"},
        {"DBI_WLAN_ENCRYPTION_KEY_3", 4, 0, 28, 15, "0x"},
        {"DBI_TCPIP_WLAN_INTERFACE1_SSID", 4, 0, 32, 17, ""},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        ASSERT_EQ(rows.count(t.name), 1U);
        const DataBaseTableItem& item = rows.at(t.name);
        EXPECT_EQ(item.type, t.type);
        EXPECT_EQ(item.memType, t.memType);
        EXPECT_DOUBLE_EQ(item.maxValue, t.length);
        EXPECT_EQ(item.numberOfItems, t.elements);
        ZelString text = item.defaultText;
        if (t.type == 4) {
            item.defaultTextUC.toLatin1(text);
        }
        EXPECT_STREQ(text.c_str(), t.text);
    }
    const struct {
        const char* name;
        std::int32_t access;
    } access[] = {{"DBI_HWMODINFO_ARTICLENUMBER_APP1", 0x1113}, {"DBI_HWMODINFO_SERIALNUMBER_APP4", 0x1113},
                  {"DBI_HWMODINFO_ARTICLENUMBER_DISP3", 0x1131}, {"DBI_HWMODINFO_SERIALNUMBER_DISP1", 0x1131},
                  {"DBI_HWMODINFO_ARTICLENUMBER_CCI", 0x1311}, {"DBI_HWMODINFO_SERIALNUMBER_CCI", 0x1311}};
    int restricted = 0;
    for (const auto& row : rows) {
        restricted += row.second.accessControl != -1 ? 1 : 0;
    }
    EXPECT_EQ(restricted, 16);
    for (const auto& a : access) {
        EXPECT_EQ(rows.at(a.name).accessControl, a.access) << a.name;
    }
}

// The ids the other functions name are the rows of those names.
TEST(BaseDbTableTest, NamedIdsAreTheRowsOfTheirNames)
{
    DataBaseTable table;
    BaseDbTable builder(table);
    const auto rows = itemsByName(table);
    const std::pair<const char*, std::int32_t> named[] = {
        {"DBI_ALLOC_BY_OP_NO", BaseDbTable::DBI_ALLOC_BY_OP_NO},
        {"DBI_OPT_1_ALLOC_BY_OP_NO", BaseDbTable::DBI_OPT_1_ALLOC_BY_OP_NO},
        {"DBI_OPT_2_ALLOC_BY_OP_NO", BaseDbTable::DBI_OPT_2_ALLOC_BY_OP_NO},
        {"DBI_MU_STATUS_STATUS", BaseDbTable::DBI_MU_STATUS_STATUS},
        {"DBI_MU_STATUS_LAYOUT_ID", BaseDbTable::DBI_MU_STATUS_LAYOUT_ID},
        {"DBI_DB_LOADING_PARAMETERS", BaseDbTable::DBI_DB_LOADING_PARAMETERS},
        {"DB_CODE_REVISION", BaseDbTable::DB_CODE_REVISION},
    };
    for (const auto& [name, id] : named) {
        ASSERT_EQ(rows.count(name), 1U) << name;
        EXPECT_EQ(rows.at(name).id, id) << name;
    }
}

} // namespace
