// The database-item commands on a stand-alone database over a small table
// of the program: values read and written by name and id, indexes,
// refused value words, vectors, 16-bit texts and the secret items.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "console/ConsoleTestSupport.h"
#include "process/OwnProcess.h"

using consoletest::run;
using Lines = std::vector<std::string>;

namespace {

enum ConsoleTestItem : std::int32_t {
    kConsoleLong = 200,
    kConsoleVector = 208,
};

std::int32_t longAt(std::int32_t id, std::int32_t index)
{
    bool ok = false;
    DataBaseAccess db;
    return db.getLong(DataBaseIdent(id, -3, index), ok);
}

// The checks, run on the console's small database in a process of their
// own: the database and the console's set-up live to the end of it.
void expectChecksPassOnSmallDataBase(const std::function<void()>& checks)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::useSmallDataBase();
        checks();
    });
}

} // namespace

TEST(ConsoleDbItemCommandsTest, SetAndGetOneElementThroughTheAccessHandle)
{
    expectChecksPassOnSmallDataBase([&] {
        const struct {
            const char* line;
            Lines printed;
        } cases[] = {
            {"setDbValue DBI_T_LONG 5", {"Old value (DBI_T_LONG) = 3", "New value (DBI_T_LONG) = 5"}},
            {"SETDBVALUE DBI_T_LONG 9 2", {"Old value (DBI_T_LONG) = 3   [2]", "New value (DBI_T_LONG) = 9   [2]"}},
            {"setdbvalue DBI_T_LONG 1 4",
             {"Error: Stated array index nr. out of bounds!", "Info: Number of array items on requested DbParam= 4"}},
            {"setdbvalue DBI_T_LONG 1 -1",
             {"Error: Stated array index nr. out of bounds!", "Info: Number of array items on requested DbParam= 4"}},
            {"setdbvalue DBI_T_BOOL 7", {"Old value (DBI_T_BOOL) = 0", "New value (DBI_T_BOOL) = 1"}},
            {"setdbvalue DBI_T_FLOAT 1.23456", {"Old value (DBI_T_FLOAT) = 0.500", "New value (DBI_T_FLOAT) = 1.235"}},
            {"setdbvalue DBI_T_DWORD -1", {"Old value (DBI_T_DWORD) = 7", "New value (DBI_T_DWORD) = 4294967295"}},
            {"setdbvalue DBI_T_TEXT xyz", {"Old value (DBI_T_TEXT) = ab", "New value (DBI_T_TEXT) = xyz"}},
            {"setdbvalue DBI_T_TEXT q 1",
             {"Error: Stated array index nr. out of bounds!", "Info: Number of array items on requested DbParam= 3"}},
            {"setdbvalue dbi_t_long 5", {"Error: Db Item (dbi_t_long) Not found"}},
            {"setdbvalue DBI_T_LONG", {"Error: To few arguments (2'nd parameter (value) is missing)"}},
            {"setdbvalue", {"Usage: SETDBVALUE DataBaseIdName NewValue [index]  [HwUnitNo]"}},
            {"getDbValue DBI_T_LONG *",
             {"Db value (DBI_T_LONG) = 5   [0]", "Db value (DBI_T_LONG) = 3   [1]", "Db value (DBI_T_LONG) = 9   [2]",
              "Db value (DBI_T_LONG) = 3   [3]"}},
            {"getdbvalue DBI_T_LONG 7",
             {"Warning: Stated array index nr. out of bounds! Set to zero (0)", "Db value (DBI_T_LONG) = 5   [0]"}},
            {"getdbvalue #200 2", {"Db value (#200) = 9   [2]"}},
            {"getdbvalue DBI_T_TEXT", {"Db value (DBI_T_TEXT) = xyz"}},
            {"getdbvalue", {"Usage: GETDBVALUE DataBaseIdName [index]  [HwUnitNo]"}},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(c.printed, run(c.line)) << c.line;
        }
    });
}

TEST(ConsoleDbItemCommandsTest, ValueWordsThatAreNoValueOfTheKindAreRefusedAndWriteNothing)
{
    expectChecksPassOnSmallDataBase([&] {
        run("setdbvalue DBI_T_LONG 11 1");
        const char* words[] = {"abc", "12x", "0x10", "99999999999", "1.5", "+", "-"};
        for (const char* word : words) {
            const std::string line = std::string("setdbvalue DBI_T_LONG ") + word + " 1";
            EXPECT_EQ(Lines{std::string("Error: Bad value (") + word + ")"}, run(line)) << line;
            EXPECT_EQ(Lines{std::string("Error: Bad value (") + word + ")"},
                      run(std::string("setdbvar DBI_T_LONG ") + word + " 1"));
        }
        EXPECT_EQ(11, longAt(kConsoleLong, 1));
        EXPECT_EQ(Lines{"Error: Bad value (nan)"}, run("setdbvalue DBI_T_FLOAT nan"));
        EXPECT_EQ(Lines{"Error: Bad value (1e999)"}, run("setdbvalue DBI_T_FLOAT 1e999"));
        EXPECT_EQ(Lines{"Error: Bad value (x)"}, run("setdbvector DBI_T_VECTOR 1,x,3"));
        EXPECT_EQ(0, longAt(kConsoleVector, 0));
    });
}

TEST(ConsoleDbItemCommandsTest, VariablesAndVectors)
{
    expectChecksPassOnSmallDataBase([&] {
        EXPECT_EQ((Lines{"Old value (DBI_T_LONG) = 3   [3]", "New value (DBI_T_LONG) = 42   [3]"}),
                  run("setdbvar DBI_T_LONG 42 3"));
        EXPECT_EQ(Lines{"Db value (DBI_T_LONG) = 42   [3]"}, run("getdbvar DBI_T_LONG 3"));
        EXPECT_TRUE(run("getdbvar DBI_T_LONG 7").empty());
        EXPECT_EQ(Lines{"Error: To few vector values."}, run("setdbvector DBI_T_VECTOR 1,2"));
        EXPECT_EQ((Lines{"Old value (DBI_T_VECTOR) = 0   [0]", "Old value (DBI_T_VECTOR) = 0   [1]",
                         "Old value (DBI_T_VECTOR) = 0   [2]", "New value (DBI_T_VECTOR) = 1   [0]",
                         "New value (DBI_T_VECTOR) = 2   [1]", "New value (DBI_T_VECTOR) = -3   [2]"}),
                  run("setDbVector DBI_T_VECTOR 1,,2,-3,99"));
        EXPECT_EQ((Lines{"Db value (#208) = 1   [0]", "Db value (#208) = 2   [1]", "Db value (#208) = -3   [2]"}),
                  run("getdbvar #208 *"));
        EXPECT_EQ(Lines{"Usage: SETDBVECTOR DataBaseIdName NewValue_1,..,NewValue_n [HwUnitNo]"}, run("setdbvector"));
        EXPECT_EQ(Lines{"Error: To few arguments (2'nd parameter (values) are missing)"},
                  run("setdbvector DBI_T_VECTOR"));
        EXPECT_TRUE(run("setdbvector DBI_T_TEXT a,b").empty()) << "no text vectors";
    });
}

TEST(ConsoleDbItemCommandsTest, SixteenBitTextsByNumberListUtf8AndHexDisplay)
{
    expectChecksPassOnSmallDataBase([&] {
        EXPECT_EQ((Lines{"Old value (DBI_T_TEXT16) = x", "New value (DBI_T_TEXT16) = AB"}),
                  run("setdbvar DBI_T_TEXT16 #0x41,abc,66"));
        EXPECT_EQ(Lines{"New value (DBI_T_TEXT16) = #A"}, Lines{run("setdbvalue DBI_T_TEXT16 ##A")[1]});
        EXPECT_EQ(Lines{"New value (DBI_T_TEXT16) = 0041,00E5"}, Lines{run("setdbvalue DBI_T_TEXT16 #65,229")[1]});
        EXPECT_EQ(Lines{"Db value (DBI_T_TEXT16) = 0041,00E5"}, run("getdbvar DBI_T_TEXT16"));
    });
}

TEST(ConsoleDbItemCommandsTest, PasswordDigestsAndWlanKeysPrintMasked)
{
    expectChecksPassOnSmallDataBase([&] {
        EXPECT_EQ(
            (Lines{"Old value (DBI_LOGIN_OP_PASSWD) = ****   [1]", "New value (DBI_LOGIN_OP_PASSWD) = ****   [1]"}),
            run("setdbvalue DBI_LOGIN_OP_PASSWD 1234 1"));
        EXPECT_EQ(1234, longAt(206, 1)) << "the value itself is written";
        EXPECT_EQ((Lines{"Db value (#206) = ****   [0]", "Db value (#206) = ****   [1]", "Db value (#206) = ****   [2]",
                         "Db value (#206) = ****   [3]"}),
                  run("getdbvalue #206 *"));
        EXPECT_EQ(Lines{"Db value (DBI_LOGIN_OP_PASSWD) = ****   [1]"}, run("getdbvar DBI_LOGIN_OP_PASSWD 1"));
        EXPECT_EQ(
            (Lines{"Old value (DBI_WLAN_ENCRYPTION_KEY_1) = ****", "New value (DBI_WLAN_ENCRYPTION_KEY_1) = ****"}),
            run("setdbvar DBI_WLAN_ENCRYPTION_KEY_1 secret"));
        EXPECT_EQ(Lines{"Db value (DBI_WLAN_ENCRYPTION_KEY_1) = ****"}, run("getdbvalue DBI_WLAN_ENCRYPTION_KEY_1"));
    });
}
