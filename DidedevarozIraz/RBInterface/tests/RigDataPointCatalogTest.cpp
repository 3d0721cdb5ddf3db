/*
 * Pins down the table that RigDataPointCatalog builds, so that a row added, lost or changed by
 * accident makes a test fail. A helper builds the catalog into a table of its own from a set of
 * flags and returns copies of the rows, and another one indexes them by name. The tests then check
 * the row count per combination of flags, uniqueness and totals by type, the rules that follow
 * from name prefixes, and the limits and defaults of selected rows. The last test reads the
 * catalog's CSV data instead. An intended change of the catalog needs the totals here changed with
 * it.
 */
#include "RBInterface/RigDataPointCatalog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssertCounter.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

// Gives the constructor's ten positional bools names. All are off by default, so a test sets just
// the options it is about.
struct DataPointFlags {
    bool autoThreading = false;
    bool autoDrilling = false;
    bool pipeLoader = false;
    bool vfDrive = false;
    bool remoteControl = false;
    bool rodRack = false;
    bool crane = false;
    bool oilLeak = false;
    bool thirdSet = false;
    bool torqueSensor = false;
};

DataPointFlags allSet()
{
    DataPointFlags f;
    f.autoThreading = f.autoDrilling = f.pipeLoader = f.vfDrive = f.remoteControl = f.rodRack = f.crane = f.oilLeak =
        f.thirdSet = f.torqueSensor = true;
    return f;
}

// The flags are passed by position, and two swapped bools would still compile, so the order has to
// match the constructor's parameters. The table is local, which keeps the tests apart from each
// other and from the global table. The catalog object is a temporary; the rows it made stay in the
// table and are copied out before that goes away.
std::vector<DataBaseTableItem> buildDataPointTable(const DataPointFlags& f, bool secondDisplay = false)
{
    DataBaseTable table;
    RigDataPointCatalog(table, secondDisplay, f.autoThreading, f.autoDrilling, f.pipeLoader, f.vfDrive,
                        f.remoteControl, f.rodRack, f.crane, f.oilLeak, f.thirdSet, f.torqueSensor);
    std::vector<DataBaseTableItem> rows;
    for (const DataBaseTableItem& row : table.getItems()) {
        rows.push_back(row);
    }
    return rows;
}

// emplace() keeps the first of two rows with the same name and drops the second silently. That
// names are unique is checked by RowsAreUniqueAndBuiltWithoutAReport, not here.
std::map<std::string, DataBaseTableItem> byName(const std::vector<DataBaseTableItem>& rows)
{
    std::map<std::string, DataBaseTableItem> out;
    for (const DataBaseTableItem& row : rows) {
        out.emplace(row.name.c_str(), row);
    }
    return out;
}

// Searching backwards from position 0 can match nowhere but at the start, so the rest of the text
// is not scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

TEST(RigDataPointCatalogTest, TheFlagsSwitchWholeSections)
{
    struct Case {
        const char* what;
        DataPointFlags flags;
        std::size_t rows;
    };
    DataPointFlags startUp;
    startUp.pipeLoader = true;
    // Copied from the start-up flags after the pipe loader is set, so the difference between the
    // two cases, 1410 - 1100 = 310 rows, comes from the three options alone.
    DataPointFlags options = startUp;
    options.autoThreading = options.autoDrilling = options.oilLeak = true;
    // The third calibration set adds nothing without the torque sensor: its count equals the one
    // without flags, 1031. The sensor alone adds 11 rows, and the third set then 2 more.
    DataPointFlags thirdAlone;
    thirdAlone.thirdSet = true;
    DataPointFlags torque;
    torque.torqueSensor = true;
    DataPointFlags torqueThree = torque;
    torqueThree.thirdSet = true;
    const std::vector<Case> cases = {
        {"every flag", allSet(), 1661},       {"no flag", DataPointFlags(), 1031},
        {"start-up", startUp, 1100},          {"start-up with its options", options, 1410},
        {"third set alone", thirdAlone, 1031}, {"torque sensor", torque, 1042},
        {"torque sensor, three sets", torqueThree, 1044},
    };
    for (const Case& c : cases) {
        // The case's description is part of the message, as the counts alone would not tell which
        // combination failed.
        EXPECT_EQ(c.rows, buildDataPointTable(c.flags).size()) << c.what;
    }
}

TEST(RigDataPointCatalogTest, RowsAreUniqueAndBuiltWithoutAReport)
{
    // Has to be installed before the table is built, because the row constructors report violated
    // limits while they run.
    AssertCounter asserts;
    const std::vector<DataBaseTableItem> rows = buildDataPointTable(allSet());
    EXPECT_EQ(0, asserts.count()) << "every row lies inside the constructors' limits";
    std::set<std::int32_t> ids;
    std::set<std::string> names;
    std::map<std::int32_t, int> types;
    std::map<std::int32_t, int> memTypes;
    int configured = 0;
    for (const DataBaseTableItem& row : rows) {
        // insert() returns false in second for a value that is already in the set, so a duplicate
        // is reported at the row that repeats it.
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_TRUE(names.insert(row.name.c_str()).second) << row.name.c_str();
        EXPECT_TRUE(startsWith(row.name.c_str(), "DBI_")) << row.name.c_str();
        EXPECT_EQ(0, row.storagePlace) << row.name.c_str();
        ++types[row.type];
        ++memTypes[row.memType];
        configured += row.configFlags == 1 ? 1 : 0;
        // The expected value is chosen by name: a single row has access control 0x1133, the others
        // must have -1.
        EXPECT_EQ(std::string(row.name.c_str()) == "DBI_PIPELOADER_FORCED_OUTPUT" ? 0x1133 : -1, row.accessControl)
            << row.name.c_str();
    }
    // The set is sorted, so its first and last elements are the lowest and highest id. From 41 to
    // 2202 there are 2162 numbers for 1661 rows, so 501 ids are unused and the ids must not be
    // taken as consecutive.
    EXPECT_EQ(41, *ids.begin());
    EXPECT_EQ(2202, *ids.rbegin());
    // The whole maps are compared, so a type that is not listed, such as 5, fails as well. The
    // counts add up to the 1661 rows: changing the type of one row alters two of them, adding a
    // row alters one and the total.
    EXPECT_EQ((std::map<std::int32_t, int>{{0, 404}, {1, 530}, {2, 696}, {3, 2}, {4, 24}, {6, 1}, {7, 4}}), types);
    EXPECT_EQ((std::map<std::int32_t, int>{{0, 793}, {1, 863}, {2, 5}}), memTypes);
    EXPECT_EQ(68, configured);
    // Ties the constant from the id header to the lowest id found in the table, so the two cannot
    // drift apart unnoticed.
    EXPECT_EQ(41, DBI_INP_R_USED_CURRENT);
    EXPECT_EQ(2202, *ids.rbegin());
}

// The prefix of a signal's name decides which type, memory type and limits its row must have and
// which partner rows must exist. It runs with all flags set, so the optional sections are held to
// the same rules.
TEST(RigDataPointCatalogTest, SignalFamiliesFollowTheirRules)
{
    const std::map<std::string, DataBaseTableItem> rows = byName(buildDataPointTable(allSet()));
    int analogFamilies = 0;
    int digitalFamilies = 0;
    for (const auto& entry : rows) {
        const std::string& name = entry.first;
        const DataBaseTableItem& row = entry.second;
        const bool input = startsWith(name, "DBI_INP_");
        // Other names that begin with DBI_OUT_ are not part of these families and are skipped
        // below.
        const bool output = startsWith(name, "DBI_OUT_") && (startsWith(name, "DBI_OUT_R_") || startsWith(name, "DBI_OUT_OK_"));
        if (!input && !output) {
            continue;
        }
        EXPECT_EQ(0, row.configFlags) << name;
        // The ok flags of inputs and outputs share one rule: a value from 0 to 1 that starts at 0,
        // so a signal counts as not ok until something sets it.
        if (startsWith(name, "DBI_INP_OK_") || startsWith(name, "DBI_OUT_OK_")) {
            EXPECT_EQ(2, row.type) << name;
            EXPECT_EQ(1, row.memType) << name;
            EXPECT_EQ(0.0, row.minValue) << name;
            EXPECT_EQ(1.0, row.maxValue) << name;
            EXPECT_EQ(0.0, row.defaultValues[0]) << name;
        } else if (startsWith(name, "DBI_INP_K_")) {
            ++analogFamilies;
            EXPECT_EQ(1, row.type) << name;
            EXPECT_EQ(0, row.memType) << name;
            // Removes the ten characters of the prefix. A row DBI_INP_K_X thus demands DBI_INP_R_X
            // and DBI_INP_V_X. The check goes one way: an R or V row without its K row is not
            // reported here.
            const std::string base = name.substr(10);
            for (const char* member : {"DBI_INP_R_", "DBI_INP_V_"}) {
                EXPECT_EQ(1u, rows.count(member + base)) << member << base;
            }
        } else if (startsWith(name, "DBI_INP_I_")) {
            ++digitalFamilies;
            EXPECT_EQ(2, row.type) << name;
            // A digital input needs its R row as a partner but no V row, unlike the analog ones.
            EXPECT_EQ(1u, rows.count("DBI_INP_R_" + name.substr(10))) << name;
        } else if (startsWith(name, "DBI_INP_R_")) {
            EXPECT_EQ(1, row.memType) << name;
        }
    }
    // Without these totals the test would also pass if a whole family vanished or a prefix were
    // renamed, as the loop would then find nothing to check.
    EXPECT_EQ(45, analogFamilies);
    EXPECT_EQ(69, digitalFamilies);
}

// Checks single rows whose values do not follow from a general rule, and the one property that
// depends on the second display.
TEST(RigDataPointCatalogTest, EdgeRows)
{
    for (bool secondDisplay : {false, true}) {
        const std::map<std::string, DataBaseTableItem> rows = byName(buildDataPointTable(allSet(), secondDisplay));
        int levers = 0;
        for (const auto& entry : rows) {
            const std::string& name = entry.first;
            // DBI_LEV_OP_ rows begin like lever rows but are left out because the rule on the
            // number of items is not claimed for them. DBI_LEVER_ names do not match at all, as
            // the prefix ends in an underscore; DBI_LEVER_R_X has 16 items.
            if ((startsWith(name, "DBI_LEV_") && !startsWith(name, "DBI_LEV_OP_")) || startsWith(name, "DBI_DIGLEV_")) {
                ++levers;
                EXPECT_EQ(secondDisplay ? 8 : 4, entry.second.numberOfItems) << name;
            }
        }
        // The second display changes how many items a lever row has, not how many lever rows there
        // are.
        EXPECT_EQ(75, levers);
    }

    // Built without the second display. A name missing from this map makes at() throw, which ends
    // the test there, so the later expectations are not run.
    const std::map<std::string, DataBaseTableItem> rows = byName(buildDataPointTable(allSet()));
    const DataBaseTableItem& level = rows.at("DBI_INP_L_THRUST_OIL_LEVEL");
    EXPECT_EQ(0, level.type);
    EXPECT_EQ(14.5, level.defaultValues[0]);
    const DataBaseTableItem& table = rows.at("DBI_DRI_PEN_RATE_FLOW_CALIB_TABLE");
    // Stops the test on a wrong size, because the comparison below reads the elements 0 to 4.
    ASSERT_EQ(5, table.numberOfItems);
    EXPECT_EQ((std::vector<double>{1.0, 2.5, 7.0, 11.0, 59.0}),
              (std::vector<double>{table.defaultValues[0], table.defaultValues[1], table.defaultValues[2],
                                   table.defaultValues[3], table.defaultValues[4]}));
    EXPECT_EQ(100.0, table.maxValue);
    // The lower limit is above zero and the default equals it, so the row starts at its limit and
    // not at 0.
    EXPECT_EQ(0.04, rows.at("DBI_LEV_UL_X").minValue);
    EXPECT_EQ(0.04, rows.at("DBI_LEV_UL_X").defaultValues[0]);
    EXPECT_EQ(0.0, rows.at("DBI_LEV_LL_X").minValue);
    EXPECT_EQ(0.0, rows.at("DBI_LEV_MP_I__X").maxValue);
    EXPECT_EQ(50.0, rows.at("DBI_LEV_ZZ_Y").defaultValues[0]);
    // This is 2 to the power of 31, one more than the largest signed 32-bit value.
    EXPECT_EQ(2147483648.0, rows.at("DBI_MWD_BIN_FILE_CHECKSUM").maxValue);
    EXPECT_EQ(101.0, rows.at("DBI_M_LOG_HYD_TEMP_LIM_HIGH").maxValue);
    // Limits and defaults that the items' owners give.
    EXPECT_EQ(9999.0, rows.at("DBI_MACHINE_CAP_END_AREA").maxValue);
    // 2027.7 has no exact binary form, so the comparison allows for float rounding. The whole
    // numbers and halves around it can be compared exactly.
    EXPECT_FLOAT_EQ(2027.7, rows.at("DBI_MACHINE_CAP_END_AREA").defaultValues[0]);
    EXPECT_EQ(10.0, rows.at("DBI_OIL_LEAK_THRUST_FILTER_PERIODS").defaultValues[0]);
    EXPECT_EQ(100.0, rows.at("DBI_OIL_LEAK_THRUST_FILTER_PERIODS").maxValue);
    EXPECT_EQ(250.0, rows.at("DBI_CURRENT_LIMIT").defaultValues[0]);
    EXPECT_EQ(999.0, rows.at("DBI_DRI_NUMBERS_OF_PIPES").maxValue);
    // The dual-pulse speed sensor's: a fresh machine counts 372 pulses a
    // revolution, backwards, over 3 cycles; the automatic drilling's state
    // shows -1 before its first state. The torque supervision's: the
    // drilling's torque limits are never negative, a torque jam stops the
    // rotation on a ramp of 5 s, and its supervision and the anti-jam
    // retries wait their times instead of none. The drill parameters':
    // the feed ramps down over 2.5 s, the stop watch shows up to 10 h, the
    // automatic traverse and the drive's speed ramp are on on a fresh
    // machine. The automatic shutdown's times, back-off and feed, and its
    // steps are shown. The position's brake zones and automatic stops (a
    // zone of 0 lets an automatic traverse run up to the stop), the feed's
    // percentages and forces, the rotation switch, the display's force
    // scale, and the functions that are on on a fresh machine.
    const struct {
        const char* name;
        double minimum, initial, maximum;
    } owned[] = {
        {"DBI_DUAL_PULSE_RPM_SENSOR_DIRECTION", -1, -1, 1},
        {"DBI_DUAL_PULSE_RPM_SENSOR_PULSE_PER_LAP", 1, 372, 2147483647},
        {"DBI_DUAL_PULSE_RPM_SENSOR_SAMPLE_CYCLES", 1, 3, 2147483647},
        {"DBI_CYCLES_WITHOUT_PULSES_AT_ZERO_RPM", 1, 10, 33554432},
        {"DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT", -2147483648.0, -1, 2147483647},
        {"DBI_DRILL_MAX_RUN_TORQUE_GEAR_1", 0, 8, 900000},
        {"DBI_DRILL_MAX_RUN_TORQUE_GEAR_2", 0, 8, 900000},
        {"DBI_DRILL_MAX_RUN_TORQUE_GEAR_3", 0, 8, 900000},
        {"DBI_DRILL_MAX_RUN_TORQUE_VIEW", 0, 8, 900000},
        {"DBI_DRI_TORQUE_LIMIT_STOP_RAMP_TIME", 0, 5, 300},
        {"DBI_DRI_TORQUE_LIMIT_DWELL_TIME", 0, 5, 60},
        {"DBI_DRI_ANTI_JAM_DWELL_TIME", 0, 1, 60},
        {"DBI_DRI_ANTI_JAM_FEED_MAX_STOP_TIME", 0, 5, 60},
        {"DBI_DRI_ANTI_JAM_BACK_OFF_TIME", 0, 10, 60},
        {"DBI_DRI_FLOW_RAMP_DOWN_TIME", 0, 2.5, 300},
        {"DBI_DRI_PRESSURE_RAMP_DOWN_TIME", 0, 2.5, 300},
        {"DBI_CHECK_DRILL_STRING_THRUST_LIMIT", 0, 0, 999999},
        {"DBI_JOG_AUTO_TRAVERSE_FEED_CURRENT", -1500, 500, 1500},
        {"DBI_JOG_AUTO_TRAVERSE_RPM", -1500, 3, 1500},
        {"DBI_JOG_AUTO_TRAVERSE_LENGTH_ACCURACY", 0, 10000, 1000000},
        {"DBI_JOG_AUTO_TRAVERSE_LENGTH_CHANGE_MAX_TIME", 0, 5, 1500},
        {"DBI_DRI_STOP_WATCH", 0, 0, 100000},
        {"DBI_DRI_AUTO_TRAVERSE_ON", 0, 1, 1},
        {"DBI_DRIVE_RPM_RAMP_ACTIVE", 0, 1, 1},
        {"DBI_AUTO_SHUTDOWN_EXCAVATE_ROCK_TIME", 0, 30, 600},
        {"DBI_AUTO_SHUTDOWN_AFTER_FLUSH_TIME", 0, 60, 1800},
        {"DBI_AUTO_SHUTDOWN_TURN_OFF_PUMPS_WAIT_TIME", 0, 30, 1800},
        {"DBI_AUTO_SHUTDOWN_BACK_OFF_DISTANCE", 0, 50, 1500},
        {"DBI_AUTO_SHUTDOWN_FEED_AT_BACK_OFF", 0, 50, 100},
        {"DBI_AUTO_SHUTDOWN_SHOW_INFO_MESSAGES", 0, 1, 1},
        {"DBI_UPPER_BREAK_DISTANCE", 0, 200, 9999},
        {"DBI_LOWER_BREAK_DISTANCE", 0, 200, 9999},
        {"DBI_DRI_AUTO_STOP_LIMIT_UPWARDS_DRILLING", 0, 1700, 900000},
        {"DBI_DRI_AUTO_STOP_LIMIT_DOWNWARDS_DRILLING", 0, 0, 900000},
        {"DBI_USED_FEED_FLOW", 0, 0, 100},
        {"DBI_THRUST_LEVER_FEED_PRES", 0, 0, 100},
        {"DBI_DRI_SIGNED_NET_FORCE_IN_KN", -900000, 0, 999999},
        {"DBI_SW_ROTATION", 0, 0, 2},
        {"DBI_MWD_DESTINATION", 0, 0, 20},
        {"DBI_GUI_MAX_FORCE", 0, 600, 10000},
        {"DBI_GUI_YELLOW_LINE_FORCE", 0, 300, 10000},
        {"DBI_GUI_GREEN_LINE_FORCE", 0, 200, 10000},
        {"DBI_DRI_ANTI_JAM_ON", 0, 1, 1},
        {"DBI_HLM_ON", 0, 1, 1},
    };
    for (const auto& o : owned) {
        // A reference into the map, which stays valid as the map is not changed after it is built.
        const DataBaseTableItem& row = rows.at(o.name);
        EXPECT_EQ(o.minimum, row.minValue) << o.name;
        EXPECT_EQ(o.initial, row.defaultValues[0]) << o.name;
        EXPECT_EQ(o.maximum, row.maxValue) << o.name;
    }
    const DataBaseTableItem& ramp = rows.at("DBI_BFC_USE_RAMP_SETPOINT_AT_RESTART");
    // Defaults are held per item, so the first two are checked separately.
    EXPECT_EQ(1.0, ramp.defaultValues[0]);
    EXPECT_EQ(1.0, ramp.defaultValues[1]);
    // The gearbox's: a fresh machine starts in gear 1 with its ratios.
    EXPECT_EQ(1.0, rows.at("DBI_HYD_GEAR_ENABLED").defaultValues[0]);
    // The upper limit of 2 shows that this row takes more than on and off, despite its name.
    EXPECT_EQ(2.0, rows.at("DBI_HYD_GEAR_ENABLED").maxValue);
    EXPECT_EQ(100.0, rows.at("DBI_MACHINE_GEAR_RATIO_GEAR_1").defaultValues[0]);
    EXPECT_EQ(30.0, rows.at("DBI_MACHINE_GEAR_RATIO_GEAR_2").defaultValues[0]);
    EXPECT_FLOAT_EQ(4.5, rows.at("DBI_HYD_PLANET_GEAR_RATIO").defaultValues[0]);
    // The pressure valve's: the drive's maximum pressure and the valve's
    // currents.
    EXPECT_EQ(320.0, rows.at("DBI_HYD_DRIVE_MAX_PRESSURE").defaultValues[0]);
    EXPECT_EQ(0.0, rows.at("DBI_HYD_DRIVE_MAX_PRESSURE").minValue);
    EXPECT_EQ(270.0, rows.at("DBI_HYDD_VALVE_CHAR_TORQUE_MIN").defaultValues[0]);
    EXPECT_EQ(1500.0, rows.at("DBI_HYDD_VALVE_CHAR_TORQUE_MAX").maxValue);
    EXPECT_EQ(16, rows.at("DBI_LEVER_R_X").numberOfItems);
    EXPECT_EQ(21, rows.at("DBI_COMP_TABLE_UPWARDS_POS_VALUES").numberOfItems);
    // One of just five rows with memory type 2 in the full table.
    EXPECT_EQ(2, rows.at("DBI_OVERRIDE_VF_TEMP_WIND1").memType);
    // These spellings are what the rows are looked up by. Tidying CHOISE, the double underscore or
    // TILTR in the catalog would break code that uses the names.
    EXPECT_EQ(1, rows.count("DBI_USER_CHOISE"));
    EXPECT_EQ(1, rows.count("DBI_INP_V_GREASE_LEVEL__IN_CONTAINER"));
    EXPECT_EQ(1, rows.count("DBI_OUT_R_PIPELOADER_TILTR"));
    EXPECT_EQ(1, rows.count("DBI_OUT_OK_PIPELOADER_TILT"));

    const DataBaseTableItem& serial = rows.at("DBI_VARDEN_SERIAL_NUMBER");
    EXPECT_EQ(3, serial.type);
    // Text takes several characters per item, so the number of items is smaller than the text
    // length: 21 / 4 = 5.25 needs 6 items.
    EXPECT_EQ(6, serial.numberOfItems) << "(20 + 1) / 4 rounded up";
    EXPECT_EQ("0000", std::string(serial.defaultText.c_str()));
    const DataBaseTableItem& choice = rows.at("DBI_USER_CHOISE");
    EXPECT_EQ(4, choice.type);
    // This type packs two per item instead of four: 26 / 2 = 13, with nothing to round up.
    EXPECT_EQ(13, choice.numberOfItems) << "(25 + 1) / 2";

    // All flags are off here, not just the remote control's. The FK11 row is there regardless,
    // while its neighbours FK10 and FK12 are missing, so the three must not be treated as one
    // group.
    const std::map<std::string, DataBaseTableItem> withoutRemote = byName(buildDataPointTable(DataPointFlags()));
    EXPECT_EQ(1u, withoutRemote.count("DBI_REMOTE_OUT_FK11"));
    EXPECT_EQ(0u, withoutRemote.count("DBI_REMOTE_OUT_FK10"));
    EXPECT_EQ(0u, withoutRemote.count("DBI_REMOTE_OUT_FK12"));
}

// Reads the data file directly and builds no catalog. The path comes from the build through the
// macro, and a file that cannot be opened stops the test instead of giving counts of 0.
TEST(RigDataPointCatalogTest, RowsWithOpenLimitsAreMarked)
{
    std::ifstream data(RIG_DATA_POINT_CATALOG_CSV);
    ASSERT_TRUE(data.is_open());
    std::string line;
    int open = 0;
    int rows = 0;
    while (std::getline(data, line)) {
        ++rows;
        // The mark is the last column, taken after the last comma. It has to be exactly 1: a
        // trailing blank or carriage return would make the row count as not open.
        open += line.substr(line.rfind(',') + 1) == "1" ? 1 : 0;
    }
    // The same total as with all flags set. The file has no heading line, and a blank line would
    // be counted as a row.
    EXPECT_EQ(1661, rows);
    EXPECT_EQ(482, open);
}
