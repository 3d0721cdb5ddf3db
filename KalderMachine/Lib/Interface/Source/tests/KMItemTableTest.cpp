// The machine's item table: the generated rows, the table built for each
// engine type, and the items of a stand-alone database over the NV-RAM file
// of a temporary folder across restarts.
#include "KMInterface/KMItemTable.h"

#include <unistd.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/DDNVRam.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell.h"
#include "ZelBasicTest/FailedChecks.h"
#include "KMTableFixture.h"
#include "database/KeyModuleInfo.h"
#include "items/ItemDefinitionChecks.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/database/StandAloneDataBase.h"

namespace {

// Copies the generated rows as they are, without asking a configuration, so the engine-dependent
// rows are included and the count is the full 681.
std::vector<KMItemRow> generatedRows()
{
    std::size_t count = 0;
    const KMItemRow* rows = getKMItemRows(count);
    return std::vector<KMItemRow>(rows, rows + count);
}

// The order in which the machine adds its items: ranges of ids, each
// standing for the table's ids within it in ascending order.
const char kKMItemOrder[] =
    "20041-20067 20761-20763 20069-20079 20096 20081-20093 20103 20097-20101 20104-20302 20312 20304-20310 "
    "20315-20400 20403 20406 20402 20405 20409-20424 20429-20438 20456-20460 20444-20454 20462-20468 20471 20469 "
    "20472-20485 20493-20503 20426 20441 20427 20442 20505-20514 20573-20610 20629-20630 20616-20618 20612-20614 "
    "20632 20620-20627 20634-20670 20673 20671 20676 20517-20535 20570 20541 20544-20545 20542-20543 20675 "
    "20679-20739 20491 20487-20490 20741-20759 20765-20811 20833-20840 20877 20843 20857-20869 20872-20873 "
    "20870-20871 20874-20876 20878-20893 20903-20924 20816-20830 20854 20926-20933 20898-20901 20894-20896 "
    "20936-20970";

// Checks the generated data alone, before any table is involved: unique ids and names, limits, the
// engine rows, the totals per kind and memory type, and the order.
TEST(KMItemRowsTest, GeneratedRowsHoldTheMachineItems)
{
    const std::vector<KMItemRow> rows = generatedRows();
    ASSERT_EQ(rows.size(), KMItemTable::kRowCount);
    std::map<std::int32_t, int> byType;
    std::map<std::int32_t, int> byMem;
    std::set<std::int32_t> ids;
    std::set<std::string> names;
    std::size_t engineRows = 0;
    for (const KMItemRow& r : rows) {
        SCOPED_TRACE(r.row.id);
        ++byType[r.row.type];
        ++byMem[r.row.memType];
        // Inserting a value that is already there returns false, so a repeated id fails here and a
        // repeated name on the next line.
        EXPECT_TRUE(ids.insert(r.row.id).second);
        EXPECT_TRUE(names.insert(r.row.name).second);
        EXPECT_EQ(std::string(r.row.name).rfind("DBI_", 0), 0U);
        EXPECT_GE(r.row.id, 20041);
        EXPECT_LE(r.row.id, 20970);
        EXPECT_EQ(r.row.storagePlace, 0);
        EXPECT_EQ(r.row.accessControl, -1);
        // Kind 3 is text, with a default text in place of a number, so the numeric limits say
        // nothing about it.
        if (r.row.type != 3) {
            EXPECT_LE(r.row.minValue, r.row.defaultValue);
            EXPECT_LE(r.row.defaultValue, r.row.maxValue);
        }
        if (r.engineType2Only) {
            ++engineRows;
            // The two ranges hold 8 and 4 ids, which together make the 12 engine-dependent rows.
            EXPECT_TRUE((r.row.id >= 20926 && r.row.id <= 20933) || (r.row.id >= 20898 && r.row.id <= 20901));
        }
    }
    EXPECT_EQ(engineRows, KMItemTable::kEngineType2RowCount);
    // The kinds add up to the whole table, 171 + 172 + 337 + 1 = 681, and so do the memory types,
    // 227 + 454 = 681. A new row changes one number in each group.
    EXPECT_EQ(byType[0], 171);
    EXPECT_EQ(byType[1], 172);
    EXPECT_EQ(byType[2], 337);
    EXPECT_EQ(byType[3], 1);
    EXPECT_EQ(byMem[0], 227);
    EXPECT_EQ(byMem[1], 454);

    std::vector<std::int32_t> expected;
    std::istringstream ranges(kKMItemOrder);
    std::string range;
    while (ranges >> range) {
        const std::size_t dash = range.find('-');
        // For "20761-20763" this gives 20761 and 20763. A single id such as "20096" has no dash,
        // so the whole word is the first id and also the last one.
        const std::int32_t first = std::stoi(range.substr(0, dash));
        const std::int32_t last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
        for (std::int32_t id = first; id <= last; ++id) {
            // A range may run across ids that the table does not have; these are left out, so the
            // ranges state the order and not which ids exist.
            if (ids.count(id) != 0) {
                expected.push_back(id);
            }
        }
    }
    std::vector<std::int32_t> actual;
    for (const KMItemRow& r : rows) {
        actual.push_back(r.row.id);
    }
    // Compares order and content together: an item that no range covers makes the actual list
    // longer and fails as well.
    EXPECT_EQ(actual, expected);
}

class KMItemTableTest : public KMTableFixture {
protected:
    // A missing item is reported but does not end the test: the caller then gets a default row,
    // and its own comparisons fail too.
    DataBaseTableItem find(DataBaseTable& table, std::int32_t id)
    {
        DataBaseTableItem row;
        EXPECT_TRUE(table.findItem(id, row)) << id;
        return row;
    }
};

TEST_F(KMItemTableTest, EngineType2AddsItsTwelveItems)
{
    struct Case {
        const char* content;
        std::int32_t count;
    };
    // No option at all and engine type 1 both leave out the 12 rows (681 - 12 = 669); only type 2
    // brings them in.
    for (const Case& c : {Case{"", 669}, Case{"DIESEL_ENGINE_TYPE 1\n", 669}, Case{"DIESEL_ENGINE_TYPE 2\n", 681}}) {
        SCOPED_TRACE(c.content);
        DataBaseTable table;
        FailedChecks asserts;
        KMItemTable builder(configure(c.content), table);
        EXPECT_TRUE(asserts.files().empty());
        EXPECT_EQ(table.getItemCount(), c.count);
        DataBaseTableItem row;
        // The first and last id of both engine-dependent ranges, so a row that lost its flag at
        // either end is noticed.
        for (std::int32_t id : {20898, 20901, 20926, 20933}) {
            EXPECT_EQ(table.findItem(id, row), c.count == 681) << id;
        }
        // An item outside those ranges has to be there whatever the engine type.
        EXPECT_TRUE(table.findItem(20877, row));
    }
}

// Compares chosen rows as they stand in the finished item table, so the conversion from a
// generated row to a table item is tested too. Engine type 2 is set because items 20899, 20900 and
// 20933 are among them.
TEST_F(KMItemTableTest, SampleRows)
{
    DataBaseTable table;
    KMItemTable builder(configure("DIESEL_ENGINE_TYPE 2\n"), table);
    struct Case {
        std::int32_t id;
        const char* name;
        itemtest::ItemDefinition definition;
    };
    // The numbers are kind, memory type, number of values, minimum, default, maximum and flags.
    // Item 20113 thus reads: kind 1, memory type 0, one value, from 0 to 2.047 with default 0.293,
    // no flags.
    const Case cases[] = {
        {20112, "DBI_INP_R_CARRIER_PUMP_PRESSURE", {0, 1, 1, 0, 0, 2047, 0}},
        {20113, "DBI_INP_K_CARRIER_PUMP_PRESSURE", {1, 0, 1, 0, 0.293, 2.047, 0}},
        {20114, "DBI_INP_L_CARRIER_PUMP_PRESSURE", {0, 0, 1, 0, 170, 2047, 0}},
        {20115, "DBI_INP_V_CARRIER_PUMP_PRESSURE", {1, 1, 1, 0, 0, 1000, 0}},
        {20116, "DBI_INP_OK_CARRIER_PUMP_PRESSURE", {2, 1, 1, 0, 0, 1, 0}},
        {20293, "DBI_INP_K_LUBE_OIL_PRESSURE_SENSOR", {1, 0, 1, 0, 0.0134, 2.047, 0}},
        {20292, "DBI_INP_R_LUBE_OIL_PRESSURE", {0, 1, 1, 0, 0, 2047, 0}},
        {20161, "DBI_INP_I_DRAIN_PUMP_STARTED", {0, 1, 1, 0, 0, 1, 0}},
        {20829, "DBI_INP_V_DH_FUEL_LEVEL", {1, 1, 1, 0, 0, 100, 1}},
        {20060, "DBI_INP_I_THRUST_OIL_LEVEL_LOW", {2, 0, 1, 0, 0, 1, 0}},
        {20164, "DBI_INP_I_DRAIN_PUMP_OVERLOAD", {2, 1, 1, 0, 0, 1, 0}},
        {20817, "DBI_INP_I_DH_COOLANT_LEVEL", {2, 1, 1, 0, 1, 1, 0}},
        {20818, "DBI_INP_V_DH_COOLANT_LEVEL", {2, 1, 1, 0, 0, 1, 1}},
        {20899, "DBI_INP_I_DH_GEAR_ACTIVE", {2, 1, 1, 0, 1, 1, 0}},
        {20783, "DBI_INP_OK_CRANE_PLUNGE_GRIPER_CLOSE", {2, 1, 1, 0, 0, 1, 0}},
        {20962, "DBI_OUT__R_LED_OP2_LEFT_LED", {2, 1, 25, 0, 0, 1, 0}},
        {20963, "DBI_OUT_OK_LED_OP2_LEFT_LED", {2, 1, 25, 0, 0, 1, 0}},
        {20965, "DBI_OUT_OK_LED_OP2_RIGHT_LED", {2, 1, 25, 0, 0, 1, 0}},
        {20969, "DBI_OUT__R_LED_OP2_RIGHT_LEDFEED", {2, 1, 1, 0, 1, 1, 0}},
        {20153, "DBI_OUT_F_AIR_PRESSURE_REGULATOR", {0, 1, 2, 0, 0, 2047, 0}},
        {20079, "DBI_OUT_R_WATER_PUMP_PRES_CURR", {0, 1, 1, -1500, 0, 1500, 0}},
        {20833, "DBI_OUT_R_DH_DIESEL_STOP_ON", {2, 1, 1, 0, 0, 1, 1}},
        {20542, "DBI_ABS_SWING_YOKE_ANGLE_ENC_FACTOR", {1, 1, 1, -10, 0.001440829918032787, 10, 0}},
        {20541, "DBI_INP_R_SWING_YOKE_ANGLE", {0, 1, 1, -2147483648.0, 0, 2147483647.0, 0}},
        {20759, "DBI_MAX_DERRICK_ROTATION_ANGLE", {1, 0, 1, 0, 1.3962634015954636, 1.6231562043547265, 0}},
        {20590, "DBI_PRESSURE_REG_MAX_ALOUD_OUTPUT_CURRENT", {0, 0, 1, 0, 590, 590, 0}},
        {20533, "DBI_TRAVERSE_POS_SDO_DATA", {0, 1, 8, 0, 0, 255, 0}},
        {20671, "DBI_STINGERS_SAVE_DEVLOG", {2, 1, 1, 0, 1, 1, 0}},
        {20880, "DBI_ECM_ENG_ALL_ACCUM_HOURS", {1, 0, 1, 0, 0, 999999999, 1}},
        {20933, "DBI_ECM_MENU_TEMP_RED", {1, 1, 1, 0, 120, 5000, 0}},
        {20900, "DBI_INP_V_DH_GEAR_ACTIVE", {2, 1, 1, 0, 0, 1, 0}},
        {20884, "DBI_ECM_CANID_ENG_SPEED_INP_OK             ", {2, 1, 1, 0, 0, 1, 1}},
        {20893, "DBI_ECM_CANID_ENG_ACCUM_HOURS_INP_OK       ", {2, 1, 1, 0, 0, 1, 1}},
        {20889, "DBI_ECM_CANID_ENG_INLET_EXHAUST_COND_INP_OK", {2, 1, 1, 0, 0, 1, 1}},
        {20624, "DBI_TOP_STINGER_ACTIVE_PRESSURE_LOW_WARN_KN", {1, 1, 1, 0, 0, 500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const DataBaseTableItem row = find(table, c.id);
        // The names are compared exactly. The blanks at the end of 20884 and 20893 are part of
        // their names and must not be trimmed in the data.
        EXPECT_EQ(std::string(row.name.c_str()), c.name);
        itemtest::expectDefinition(row, c.definition);
    }
    // The one text item is checked on its own, because its default is a text and does not fit the
    // numeric definition above.
    const DataBaseTableItem text = find(table, 20911);
    EXPECT_EQ(std::string(text.name.c_str()), "DBI_ECM_SOFTWARE_ID");
    EXPECT_EQ(text.type, 3);
    EXPECT_EQ(text.memType, 1);
    EXPECT_EQ(text.numberOfItems, 3);
    EXPECT_EQ(std::string(text.defaultText.c_str()), "-");
    EXPECT_EQ(text.configFlags, 1);
}

// A definition changed by a whole unit changes the database's signature, a
// change below one unit does not.
TEST_F(KMItemTableTest, SignatureFollowsWholeUnitChanges)
{
    DataBaseTable original;
    KMItemTable builder(configure(""), original);

    // Builds a copy of the original table in which one item has another default. All other rows
    // keep their content and place, so a different signature can come only from that default. The
    // default text is passed as null, so the helper suits numeric items only.
    auto changed = [&](std::int32_t id, double defaultValue) {
        auto table = std::make_unique<DataBaseTable>();
        for (const DataBaseTableItem& row : original.getItems()) {
            if (row.id != id) {
                table->addItem(row);
                continue;
            }
            table->addItem(DataBaseTableItem(row.id, row.name.c_str(), row.type, row.memType, row.storagePlace,
                                             row.numberOfItems, row.minValue, defaultValue, row.maxValue,
                                             row.configFlags, nullptr, row.accessControl));
        }
        return table;
    };
    // Item 20945 is tried with both 16 and 15: the first changes the signature and the second
    // leaves it as it was.
    EXPECT_NE(changed(20945, 16)->getCheckSum(), original.getCheckSum());
    EXPECT_EQ(changed(20945, 15)->getCheckSum(), original.getCheckSum());
    // The default goes from 0.293 to 0.5; the whole part stays 0, so the signature stays too.
    EXPECT_EQ(changed(20113, 0.5)->getCheckSum(), original.getCheckSum());
}

// Program starts of a stand-alone database over the NV-RAM file in a
// temporary folder.
class KMItemDataBaseTest : public KMItemTableTest {
protected:
    // Prepares what a start needs: the installed module information, the OS shell, a temporary
    // working folder and the item table. The table is built once and used for each start, so the
    // signature is the same and the stored values still fit.
    KMItemDataBaseTest() : installed(info)
    {
        OSH_setQuiet(true);
        // The shell belongs to the whole process, so it is set up only if no earlier test has done
        // so.
        if (!OSH_isInitialised()) {
            OSH_init("KMItemTests", false);
        }
        char buffer[4096];
        previous = ::getcwd(buffer, sizeof buffer) != nullptr ? buffer : ".";
        // Changed before the first start, because the NV-RAM file is opened without a path here
        // and has to land in the temporary folder. The previous folder is kept for the destructor.
        EXPECT_EQ(::chdir(disk.native("").c_str()), 0);
        KMItemTable builder(configure(""), table);
    }
    ~KMItemDataBaseTest() override
    {
        // Closes the database and its file while the temporary folder is still the working folder.
        stop();
        EXPECT_EQ(::chdir(previous.c_str()), 0);
    }

    StandAloneDataBase& start()
    {
        // The previous start has to let go of the NV-RAM file before it is opened again. This also
        // ends the reference that the last call returned.
        stop();
        // Built from the bottom up: the database works on the NV-RAM, which works on a device of
        // the file object.
        file = std::make_unique<DDNVRam>();
        nvRam = std::make_unique<NvRam>(file->getDevice(0));
        db = std::make_unique<StandAloneDataBase>(&table, nvRam.get());
        return *db;
    }
    void stop()
    {
        // The reverse of the order in start(), so that no layer is destroyed while one above it
        // still uses it.
        db.reset();
        nvRam.reset();
        file.reset();
    }

    KeyModuleInfo info{0, 0};
    // Declared after info, since members are initialised in this order and it is constructed from
    // info.
    InstalledModuleInfo installed;
    std::string previous;
    DataBaseTable table;
    std::unique_ptr<DDNVRam> file;
    std::unique_ptr<NvRam> nvRam;
    std::unique_ptr<StandAloneDataBase> db;
};

// Reads the defaults at a first start, changes one item of each memory type and starts again over
// the same file.
TEST_F(KMItemDataBaseTest, NvItemsSurviveARestartAndRamItemsStartAgain)
{
    const DataBaseIdent k(20042, -1, 0);
    const DataBaseIdent r(20041, -1, 0);
    const DataBaseIdent led(20962, -1, 0);
    StandAloneDataBase& first = start();
    int error = -1;
    float gain = 0;
    EXPECT_TRUE(first.getFloat(gain, k, error));
    EXPECT_FLOAT_EQ(gain, 1.0f);
    // Starts as 25 times true, so the false values found below must have come from the database.
    ZelVector<bool> leds(25, true);
    EXPECT_TRUE(first.getBoolVector(leds, led, error));
    EXPECT_EQ(leds.getSize(), 25);
    for (bool on : leds) {
        EXPECT_FALSE(on);
    }
    ZelString software;
    EXPECT_TRUE(first.getString(software, DataBaseIdent(20911, -1, 0), error));
    EXPECT_EQ(std::string(software.c_str()), "-");
    // Both values are changed, but only 20042 is kept in the NV-RAM; the raw value 20041 lives in
    // ordinary memory.
    first.setFloat(1.75f, k);
    first.setLong(1234, r);

    // Destroys the first database, so the reference named first must not be used from here on.
    StandAloneDataBase& second = start();
    EXPECT_TRUE(second.getFloat(gain, k, error));
    EXPECT_FLOAT_EQ(gain, 1.75f);
    // Starts at -1, so the 0 expected below is a value that was really read: the default, with the
    // 1234 of the first run gone.
    std::int32_t raw = -1;
    EXPECT_TRUE(second.getLong(raw, r, error));
    EXPECT_EQ(raw, 0);
}

} // namespace
