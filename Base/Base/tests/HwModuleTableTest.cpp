#include "Base/HwModuleTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<const HwModuleRecord*> records()
{
    std::vector<const HwModuleRecord*> all;
    for (const HwModuleRecord* r = getHwModuleTable(); r->moduleNumber != -1; ++r) {
        all.push_back(r);
    }
    return all;
}

const HwModuleRecord* recordByName(const std::string& name)
{
    for (const HwModuleRecord* r : records()) {
        if (name == r->name) {
            return r;
        }
    }
    return nullptr;
}

std::vector<std::string> designationsOf(const HwModuleRecord& r)
{
    return std::vector<std::string>(r.designations, r.designations + HW_MODULE_DESIGNATIONS);
}

} // namespace

TEST(HwModuleTableTest, HoldsUniqueRecordsBeforeTheTerminator)
{
    const std::vector<const HwModuleRecord*> all = records();
    ASSERT_EQ(all.size(), 118u);

    std::set<std::int32_t> numbers;
    std::set<std::string> names;
    std::set<std::int32_t> nodes;
    for (const HwModuleRecord* r : all) {
        EXPECT_TRUE(numbers.insert(r->moduleNumber).second) << r->moduleNumber;
        EXPECT_TRUE(names.insert(r->name).second) << r->name;
        EXPECT_TRUE(nodes.insert(r->nodeNumber).second) << r->name;
        EXPECT_GE(r->nodeNumber, 1) << r->name;
        EXPECT_LE(r->nodeNumber, 127) << r->name;
    }

    const HwModuleRecord& end = *(getHwModuleTable() + all.size());
    EXPECT_EQ(end.moduleNumber, -1);
    EXPECT_EQ(end.moduleType, -1);
    EXPECT_EQ(end.index, -1);
    EXPECT_EQ(end.nodeNumber, 0);
    EXPECT_STREQ(end.name, "");
    EXPECT_STREQ(end.description, "");
}

TEST(HwModuleTableTest, NumbersOutsideTheFamiliesBelongToNoRecord)
{
    const std::vector<std::pair<std::int32_t, std::int32_t>> absent = {
        {9, 9},     {14, 29},   {38, 59},   {67, 69},   {78, 79},   {93, 99},   {108, 109}, {118, 119},
        {122, 159}, {168, 169}, {178, 179}, {183, 189}, {198, 219}, {228, 229}, {238, 239}, {248, 1000}};
    std::set<std::int32_t> numbers;
    for (const HwModuleRecord* r : records()) {
        numbers.insert(r->moduleNumber);
    }
    for (const auto& range : absent) {
        for (std::int32_t n = range.first; n <= range.second; ++n) {
            EXPECT_EQ(numbers.count(n), 0u) << n;
        }
    }
    // Together with the count, every other number up to 247 is taken.
    EXPECT_EQ(*numbers.rbegin(), 247);
    EXPECT_EQ(*numbers.begin(), 0);
}

TEST(HwModuleTableTest, SampleRowsFollowTheirFamilies)
{
    const HwModuleRecord samples[] = {
        {0, "App1", "App1", "BO_1", "App", 0, 0, 96, {"D100", "UNKN", "UNKN", "UNKN", "UNKN", "UNKN"}, "BOOM 1"},
        {8, "App8", "App8", "BO_8", "App", 0, 7, 103, {"UNKN", "UNKN", "UNKN", "UNKN", "UNKN", "UNKN"}, "BOOM 8"},
        {7, "Cci", "Cci", "CC_I", "Cci", 6, 0, 108, {"D700", "UNKN", "UNKN", "UNKN", "UNKN", "UNKN"}, "CCI"},
        {12, "Disp3", "Disp3", "DI_3", "Disp", 1, 2, 114, {"D505", "UNKN", "UNKN", "UNKN", "UNKN", "UNKN"}, "DISP 3"},
        {31, "Res2", "Res2", "UNKN", "Res", 3, 1, 9, {"D581", "D121", "D221", "D321", "D421", "D721"}, "UNKNOWN"},
        {172, "IoT2_3", "Io2_3", "UNKN", "Io", 12, 2, 34, {"D512", "D103", "D203", "D303", "D403", "D703"}, "UNKNOWN"},
        {234, "PwmIo5", "PwmIo5", "UNKN", "Io", 31, 4, 68, {"U024", "U124", "U224", "U324", "U424", "U924"}, "UNKNOWN"},
        {240, "MmiIo1", "MmiIo1", "UNKN", "Dec", 32, 0, 72, {"U030", "U130", "U230", "U330", "U430", "U930"}, "UNKNOWN"},
        {181, "Ou2", "Ou2", "UNKN", "Ou", 23, 0, 106, {"UNKN", "UNKN", "UNKN", "UNKN", "UNKN", "UNKN"}, "UNKNOWN"},
        {89, "CustNP10", "CustNP10", "UNKN", "Custom", 17, 1, 57, {"UNKN", "UNKN", "UNKN", "UNKN", "UNKN", "UNKN"},
         "UNKNOWN"},
        {117, "CustVLP8", "CustVLP8", "UNKN", "Custom", 19, 7, 127, {"UNKN", "UNKN", "UNKN", "UNKN", "UNKN", "UNKN"},
         "UNKNOWN"},
        {120, "Helvik", "Helvik", "Helvik", "Special", 7, 0, 105, {"UNKN", "UNKN", "UNKN", "UNKN", "UNKN", "UNKN"},
         "Io simulator"},
        {121, "OpSim", "OpSim", "OpSim", "Special2", 7, 0, 109, {"UNKN", "UNKN", "UNKN", "UNKN", "UNKN", "UNKN"},
         "Op panel simulator"},
    };
    for (const HwModuleRecord& want : samples) {
        SCOPED_TRACE(want.name);
        const HwModuleRecord* r = recordByName(want.name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->moduleNumber, want.moduleNumber);
        EXPECT_STREQ(r->alias, want.alias);
        EXPECT_STREQ(r->code, want.code);
        EXPECT_STREQ(r->className, want.className);
        EXPECT_EQ(r->moduleType, want.moduleType);
        EXPECT_EQ(r->index, want.index);
        EXPECT_EQ(r->nodeNumber, want.nodeNumber);
        EXPECT_EQ(designationsOf(*r), designationsOf(want));
        EXPECT_STREQ(r->description, want.description);
    }
    EXPECT_EQ(recordByName("App1"), getHwModuleTable());
    EXPECT_EQ(recordByName("CustVLP8"), getHwModuleTable() + 117);
    const std::vector<std::string> none(HW_MODULE_DESIGNATIONS, HW_MODULE_UNKNOWN_CODE);
    EXPECT_EQ(designationsOf(*recordByName("Disp4")), none);
    EXPECT_EQ(designationsOf(*recordByName("Res5")), none);
}

TEST(HwModuleTableTest, SharedDesignationsAndKeys)
{
    for (int n = 1; n <= 8; ++n) {
        const HwModuleRecord* dec2 = recordByName("DecT2_" + std::to_string(n));
        const HwModuleRecord* dec3 = recordByName("DecT3_" + std::to_string(n));
        ASSERT_NE(dec2, nullptr);
        ASSERT_NE(dec3, nullptr);
        EXPECT_EQ(designationsOf(*dec2), designationsOf(*dec3)) << n;
        EXPECT_STREQ(dec2->designations[0], ("D54" + std::to_string(n - 1)).c_str());
    }
    EXPECT_STREQ(recordByName("Mu1")->designations[0], "D520");
    EXPECT_STREQ(recordByName("Mu2_1")->designations[0], "D520");

    int cciType = 0;
    for (const HwModuleRecord* r : records()) {
        cciType += r->moduleType == 6 ? 1 : 0;
    }
    EXPECT_EQ(cciType, 1);
}
