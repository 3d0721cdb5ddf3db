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
    const std::vector<std::string> none(HW_MODULE_DESIGNATIONS, HW_MODULE_UNKNOWN_CODE);

    const HwModuleRecord* app1 = recordByName("App1");
    ASSERT_NE(app1, nullptr);
    EXPECT_EQ(app1, getHwModuleTable());
    EXPECT_EQ(app1->moduleNumber, 0);
    EXPECT_STREQ(app1->code, "BO_1");
    EXPECT_STREQ(app1->className, "App");
    EXPECT_EQ(app1->nodeNumber, 96);
    EXPECT_EQ(designationsOf(*app1), (std::vector<std::string>{"D100", "UNKN", "UNKN", "UNKN", "UNKN", "UNKN"}));
    EXPECT_STREQ(app1->description, "BOOM 1");

    const HwModuleRecord* app8 = recordByName("App8");
    ASSERT_NE(app8, nullptr);
    EXPECT_EQ(app8->moduleNumber, 8);
    EXPECT_EQ(app8->index, 7);
    EXPECT_EQ(designationsOf(*app8), none);

    const HwModuleRecord* cci = recordByName("Cci");
    ASSERT_NE(cci, nullptr);
    EXPECT_EQ(cci->moduleNumber, 7);
    EXPECT_STREQ(cci->code, "CC_I");
    EXPECT_EQ(cci->nodeNumber, 108);

    const HwModuleRecord* disp3 = recordByName("Disp3");
    ASSERT_NE(disp3, nullptr);
    EXPECT_EQ(disp3->moduleNumber, 12);
    EXPECT_EQ(disp3->moduleType, 1);
    EXPECT_EQ(disp3->index, 2);
    EXPECT_STREQ(disp3->designations[0], "D505");
    EXPECT_STREQ(disp3->description, "DISP 3");
    EXPECT_EQ(designationsOf(*recordByName("Disp4")), none);

    const HwModuleRecord* res2 = recordByName("Res2");
    ASSERT_NE(res2, nullptr);
    EXPECT_EQ(res2->moduleNumber, 31);
    EXPECT_EQ(res2->nodeNumber, 9);
    EXPECT_STREQ(res2->code, "UNKN");
    EXPECT_EQ(designationsOf(*res2), (std::vector<std::string>{"D581", "D121", "D221", "D321", "D421", "D721"}));
    EXPECT_STREQ(res2->description, "UNKNOWN");
    EXPECT_EQ(designationsOf(*recordByName("Res5")), none);

    const HwModuleRecord* io3 = recordByName("IoT2_3");
    ASSERT_NE(io3, nullptr);
    EXPECT_EQ(io3->moduleNumber, 172);
    EXPECT_STREQ(io3->alias, "Io2_3");
    EXPECT_EQ(io3->moduleType, 12);
    EXPECT_EQ(io3->index, 2);
    EXPECT_EQ(io3->nodeNumber, 34);
    EXPECT_EQ(designationsOf(*io3), (std::vector<std::string>{"D512", "D103", "D203", "D303", "D403", "D703"}));

    const HwModuleRecord* pwm5 = recordByName("PwmIo5");
    ASSERT_NE(pwm5, nullptr);
    EXPECT_EQ(pwm5->moduleNumber, 234);
    EXPECT_EQ(pwm5->moduleType, 31);
    EXPECT_EQ(pwm5->nodeNumber, 68);
    EXPECT_EQ(designationsOf(*pwm5), (std::vector<std::string>{"U024", "U124", "U224", "U324", "U424", "U924"}));

    const HwModuleRecord* mmi1 = recordByName("MmiIo1");
    ASSERT_NE(mmi1, nullptr);
    EXPECT_STREQ(mmi1->className, "Dec");
    EXPECT_EQ(mmi1->moduleType, 32);
    EXPECT_STREQ(mmi1->designations[5], "U930");

    const HwModuleRecord* ou2 = recordByName("Ou2");
    ASSERT_NE(ou2, nullptr);
    EXPECT_EQ(ou2->moduleNumber, 181);
    EXPECT_EQ(ou2->moduleType, 23);
    EXPECT_EQ(ou2->index, 0);
    EXPECT_EQ(ou2->nodeNumber, 106);

    const HwModuleRecord* np10 = recordByName("CustNP10");
    ASSERT_NE(np10, nullptr);
    EXPECT_EQ(np10->moduleNumber, 89);
    EXPECT_STREQ(np10->alias, "CustNP10");
    EXPECT_EQ(np10->moduleType, 17);
    EXPECT_EQ(np10->index, 1);
    EXPECT_EQ(np10->nodeNumber, 57);

    const HwModuleRecord* vlp8 = recordByName("CustVLP8");
    ASSERT_NE(vlp8, nullptr);
    EXPECT_EQ(vlp8, getHwModuleTable() + 117);
    EXPECT_EQ(vlp8->moduleNumber, 117);
    EXPECT_EQ(vlp8->nodeNumber, 127);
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

    const HwModuleRecord* helvik = recordByName("Helvik");
    const HwModuleRecord* opSim = recordByName("OpSim");
    ASSERT_NE(helvik, nullptr);
    ASSERT_NE(opSim, nullptr);
    EXPECT_EQ(helvik->moduleNumber, 120);
    EXPECT_EQ(helvik->nodeNumber, 105);
    EXPECT_STREQ(helvik->className, "Special");
    EXPECT_STREQ(helvik->description, "Io simulator");
    EXPECT_EQ(opSim->moduleNumber, 121);
    EXPECT_EQ(opSim->nodeNumber, 109);
    EXPECT_STREQ(opSim->className, "Special2");
    EXPECT_EQ(helvik->moduleType, 7);
    EXPECT_EQ(opSim->moduleType, 7);
    EXPECT_EQ(helvik->index, 0);
    EXPECT_EQ(opSim->index, 0);

    int cciType = 0;
    for (const HwModuleRecord* r : records()) {
        cciType += r->moduleType == 6 ? 1 : 0;
    }
    EXPECT_EQ(cciType, 1);
}
