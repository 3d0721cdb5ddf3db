#include "Base/BaseModuleInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Base/HwModuleTable.h"
#include "module/FixedIdentity.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

std::string moduleInfoText(const ZelString& s)
{
    return s.c_str();
}

std::vector<std::int32_t> keysOf(const ZelList<std::int32_t>& list)
{
    std::vector<std::int32_t> keys;
    for (std::int32_t key : list) {
        keys.push_back(key);
    }
    return keys;
}

// A boom module with switch 0 and no "-cannet".
class BaseModuleInfoTest : public ::testing::Test {
protected:
    BaseModuleInfoTest() : identity(0, 0), info(0, &identity, "") { asserts.clear(); }

    FailedChecks asserts;
    basetest::FixedIdentity identity;
    BaseModuleInfo info;
};

} // namespace

TEST(BaseModuleInfoChoiceTest, CurrentModuleFollowsTypeAndSwitch)
{
    const struct {
        std::int32_t type;
        std::uint32_t switchSetting;
        std::int32_t number;
        std::int32_t index;
        bool reported;
    } cases[] = {
        {0, 0, 0, 0, false},   {0, 1, 1, 1, false},  {0, 3, 3, 3, false},    {0, 4, 0, 0, true},
        {0, 7, 0, 0, true},    {0, 8, 0, 0, false},  {0, 10, 2, 2, false},   {1, 0, 10, 0, false},
        {1, 2, 12, 2, false},  {1, 3, 13, 3, false}, {1, 5, 10, 0, true},    {6, 0, 7, 0, false},
        {6, 3, 7, 0, false},   {6, 7, 7, 0, false},  {7, 0, 120, 0, false},  {7, 1, 121, 0, false},
        {7, 2, 120, 0, false}, {7, 9, 121, 0, false},
    };
    for (const auto& c : cases) {
        const std::string name = "type " + std::to_string(c.type) + " switch " + std::to_string(c.switchSetting);
        FailedChecks asserts;
        const basetest::FixedIdentity identity(c.switchSetting, 0);
        const BaseModuleInfo info(c.type, &identity, "");
        EXPECT_EQ(info.getModuleType(), c.type) << name;
        EXPECT_EQ(info.getModuleNumber(), c.number) << name;
        EXPECT_EQ(info.getModuleIndex(), c.index) << name;
        const std::vector<std::string> expected =
            c.reported ? std::vector<std::string>{"BaseModuleInfo(" + std::to_string(c.switchSetting & 7) + ")"}
                       : std::vector<std::string>{};
        EXPECT_EQ(asserts.files(), expected) << name;
    }
}

TEST(BaseModuleInfoChoiceTest, UnsupportedTypeSetsNoCurrentModule)
{
    FailedChecks asserts;
    const basetest::FixedIdentity identity(1, 0);
    const BaseModuleInfo info(5, &identity, "");
    EXPECT_EQ(asserts.files(), std::vector<std::string>{"BaseModuleInfo(5)"});
    EXPECT_EQ(info.getModuleNumber(), -1);
    EXPECT_EQ(info.getModuleType(), -1);
    EXPECT_EQ(info.getModuleIndex(), -1);
    EXPECT_FALSE(info.isModuleType1Or6());
    asserts.clear();
    EXPECT_EQ(moduleInfoText(info.getOwnText()), "UNKNOWN");
    EXPECT_EQ(moduleInfoText(info.getOwnSecondText()), "UNKN");
    EXPECT_EQ(moduleInfoText(info.getCurrentNetName()), "UNKNOWN");
    EXPECT_EQ(asserts.files().size(), 3u);
}

TEST(BaseModuleInfoChoiceTest, NetNameSetFromIdentityAndCannet)
{
    const struct {
        std::uint16_t identity;
        const char* commandLine;
        const char* mainNet;
        const char* ownNet;
    } cases[] = {
        {0, "", "MAIN/0", "BOOM/1"},
        {0, "0 -cannet 1", "REM/0", "RBOOM/1"},
        {0, "0 -cannet: 3", "MAIN_2/0", "BOOM_2/1"},
        {0, "0 -cannet 0x4", "MAIN_3/0", "BOOM_3/1"},
        {255, "-cannet 2", "MAIN_1/0", "BOOM_1/1"},
        {0, "0 -cannet 5", "MAIN/0", "BOOM/1"},
        {0, "0 -cannet 0", "MAIN/0", "BOOM/1"},
        {0, "0 -cannet -1", "MAIN/0", "BOOM/1"},
        {256, "", "REM/0", "RBOOM/1"},
        {300, "0 -cannet 3", "REM/0", "RBOOM/1"},
        {65535, "0 -cannet 4", "REM/0", "RBOOM/1"},
    };
    for (const auto& c : cases) {
        const basetest::FixedIdentity identity(1, c.identity);
        const BaseModuleInfo info(0, &identity, c.commandLine);
        EXPECT_EQ(moduleInfoText(info.getMainNetName()), c.mainNet) << c.identity << " " << c.commandLine;
        EXPECT_EQ(moduleInfoText(info.getCurrentNetName()), c.ownNet) << c.identity << " " << c.commandLine;
    }
}

TEST(BaseModuleInfoChoiceTest, WithoutIdentitySourceTheCommandLineChooses)
{
    {
        FailedChecks asserts;
        const BaseModuleInfo info(0, nullptr, "");
        EXPECT_EQ(info.getModuleNumber(), 0);
        EXPECT_EQ(info.getModuleIndex(), 0);
        EXPECT_EQ(moduleInfoText(info.getOwnText()), "BOOM 1");
        EXPECT_EQ(moduleInfoText(info.getOwnSecondText()), "BO_1");
        EXPECT_EQ(moduleInfoText(info.getMainNetName()), "MAIN/0");
        EXPECT_EQ(moduleInfoText(info.getCurrentNetName()), "BOOM/0");
        EXPECT_TRUE(asserts.files().empty());
    }
    {
        const BaseModuleInfo info(0, nullptr, "2 -cannet 3");
        EXPECT_EQ(info.getModuleNumber(), 2);
        EXPECT_EQ(info.getModuleIndex(), 2);
        EXPECT_EQ(moduleInfoText(info.getMainNetName()), "MAIN_2/0");
        EXPECT_EQ(moduleInfoText(info.getCurrentNetName()), "BOOM_2/2");
    }
    {
        // 300: switch 12 chooses no boom; identity 256 and above is remote.
        FailedChecks asserts;
        const BaseModuleInfo info(0, nullptr, "300 -cannet 2");
        EXPECT_EQ(asserts.files(), std::vector<std::string>{"BaseModuleInfo(4)"});
        EXPECT_EQ(info.getModuleNumber(), 0);
        EXPECT_EQ(moduleInfoText(info.getMainNetName()), "REM/0");
        EXPECT_EQ(moduleInfoText(info.getCurrentNetName()), "RBOOM/0");
    }
    {
        const BaseModuleInfo info(1, nullptr, "2");
        EXPECT_EQ(info.getModuleNumber(), 12);
        EXPECT_EQ(moduleInfoText(info.getCurrentNetName()), "net3");
        EXPECT_EQ(moduleInfoText(info.getOwnSecondText()), "DI_3");
    }
}

TEST(BaseModuleInfoChoiceTest, RegistersAsTheProgramsModuleInformation)
{
    const basetest::FixedIdentity identity(2, 0);
    const BaseModuleInfo info(0, &identity);
    EXPECT_EQ(getModuleInfo(), &info);
    EXPECT_EQ(getModuleInfo()->getModuleNumber(), 2);
}

TEST(BaseModuleInfoChoiceTest, BoomIndexIsZeroOnDisplaysAndTheCci)
{
    const struct {
        std::int32_t type;
        std::uint32_t switchSetting;
        std::int32_t boomIndex;
        bool displayOrCci;
    } cases[] = {{0, 2, 2, false}, {0, 0, 0, false}, {1, 3, 0, true}, {6, 0, 0, true}, {7, 1, 0, false}};
    for (const auto& c : cases) {
        const basetest::FixedIdentity identity(c.switchSetting, 0);
        const BaseModuleInfo info(c.type, &identity, "");
        EXPECT_EQ(info.getModuleIndexOrZero(), c.boomIndex) << c.type << "/" << c.switchSetting;
        EXPECT_EQ(info.isModuleType1Or6(), c.displayOrCci) << c.type << "/" << c.switchSetting;
    }
}

TEST_F(BaseModuleInfoTest, TextsByModuleNumber)
{
    EXPECT_EQ(moduleInfoText(info.getModuleName(170)), "Io2_1");
    EXPECT_EQ(moduleInfoText(info.getModuleName(120)), "Helvik");
    EXPECT_EQ(moduleInfoText(info.getSecondText(7)), "CC_I");
    EXPECT_EQ(moduleInfoText(info.getSecondText(30)), "UNKN");
    EXPECT_TRUE(asserts.files().empty());

    EXPECT_EQ(moduleInfoText(info.getModuleName(4711)), "UNKN");
    EXPECT_EQ(moduleInfoText(info.getSecondText(9)), "UNKN");
    EXPECT_EQ(moduleInfoText(info.getModuleName(-1)), "UNKN");
    EXPECT_EQ(asserts.files(),
              (std::vector<std::string>{"BaseModuleInfo(4711)", "BaseModuleInfo(9)", "BaseModuleInfo(-1)"}));
}

TEST_F(BaseModuleInfoTest, NumbersByCodeAndByName)
{
    EXPECT_EQ(info.getModuleNumberByName(ZelString("CC_I")), 7);
    EXPECT_EQ(info.getModuleNumberByName(ZelString("DI_4")), 13);
    // Several records share "UNKN": the first in table order answers.
    EXPECT_EQ(info.getModuleNumberByName(ZelString("UNKN")), 30);
    EXPECT_EQ(info.getModuleNumberBySecondName(ZelString("IoT2_3")), 172);
    EXPECT_EQ(info.getModuleNumberBySecondName(ZelString("OpSim")), 121);
    EXPECT_TRUE(asserts.files().empty());

    EXPECT_EQ(info.getModuleNumberByName(ZelString("bo_1")), -1);
    EXPECT_EQ(info.getModuleNumberByName(ZelString("BO_")), -1);
    EXPECT_EQ(info.getModuleNumberBySecondName(ZelString("Io2_3")), -1);
    EXPECT_EQ(info.getModuleNumberBySecondName(ZelString()), -1);
    EXPECT_EQ(asserts.files(), (std::vector<std::string>{"BaseModuleInfo(bo_1)", "BaseModuleInfo(BO_)",
                                                          "BaseModuleInfo(Io2_3)", "BaseModuleInfo()"}));
}

TEST_F(BaseModuleInfoTest, HardwareKeys)
{
    EXPECT_EQ(info.getModuleTypeOf(172), 12);
    EXPECT_EQ(info.getModuleIndexOf(172), 2);
    EXPECT_EQ(info.getModuleTypeOf(89), 17);
    EXPECT_EQ(info.getModuleIndexOf(89), 1);
    EXPECT_EQ(info.getModuleTypeOf(9), -1);
    EXPECT_EQ(info.getModuleIndexOf(9), -1);
    EXPECT_TRUE(asserts.files().empty());

    const struct {
        std::int32_t type;
        std::int32_t index;
        std::int32_t number;
    } cases[] = {{6, 3, 7}, {6, 0, 7}, {7, 0, 120}, {0, 7, 8}, {0, 6, 6}, {12, 2, 172}, {17, 1, 89}, {24, 0, 182}};
    for (const auto& c : cases) {
        EXPECT_EQ(info.getModuleNumberOf(c.type, c.index), c.number) << c.type << "/" << c.index;
    }
    EXPECT_TRUE(asserts.files().empty());

    EXPECT_EQ(info.getModuleNumberOf(0, 8), -1);
    EXPECT_EQ(asserts.files(), (std::vector<std::string>{"BaseModuleInfo(0)", "BaseModuleInfo(8)"}));
}

TEST_F(BaseModuleInfoTest, NetNamesOfControlUnits)
{
    const struct {
        std::int32_t number;
        const char* name;
    } cases[] = {{0, "BOOM/0"}, {3, "BOOM/3"}, {7, "CCI/0"}, {10, "net1"}, {11, "net2"}, {12, "net3"}};
    for (const auto& c : cases) {
        EXPECT_EQ(moduleInfoText(info.getNetName(c.number)), c.name) << c.number;
    }
    EXPECT_TRUE(asserts.files().empty());

    EXPECT_EQ(moduleInfoText(info.getNetName(13)), "UNKNOWN");
    EXPECT_EQ(moduleInfoText(info.getNetName(4)), "UNKNOWN");
    EXPECT_EQ(moduleInfoText(info.getNetName(-1)), "UNKNOWN");
    EXPECT_EQ(asserts.files(),
              (std::vector<std::string>{"BaseModuleInfo(13)", "BaseModuleInfo(4)", "BaseModuleInfo(-1)"}));
}

TEST_F(BaseModuleInfoTest, BothNetsHoldEveryModule)
{
    for (std::int32_t net = 0; net < 2; ++net) {
        EXPECT_EQ(info.getNodeNumber(net, 120), 105);
        EXPECT_EQ(info.getNodeNumber(net, 121), 109);
        EXPECT_EQ(info.getNodeNumber(net, 117), 127);
        EXPECT_EQ(info.getModuleNumberByNode(net, 96), 0);
        EXPECT_EQ(info.getModuleNumberByNode(net, 57), 89);
        ZelMap<std::int32_t, std::int32_t> nodes(1);
        EXPECT_TRUE(info.getNodeNumbers(net, nodes));
        EXPECT_EQ(nodes.getCount(), 118);
    }
    EXPECT_TRUE(asserts.files().empty());
}

TEST_F(BaseModuleInfoTest, DesignationsSeenFromEachPosition)
{
    const struct {
        std::int32_t number;
        std::int32_t position;
        const char* designation;
    } cases[] = {{30, -1, "D580"}, {30, 7, "D720"}, {30, 2, "D320"}, {4, -1, "UNKN"}, {34, -1, "UNKN"},
                 {172, 1, "D203"}, {7, -1, "D700"}, {7, 0, "UNKN"},  {247, 7, "U937"}, {30, 4, "UNKN"}};
    for (const auto& c : cases) {
        EXPECT_EQ(moduleInfoText(info.getFirstMapText(c.number, c.position)), c.designation) << c.number << "@" << c.position;
    }
    EXPECT_TRUE(asserts.files().empty());
}

TEST_F(BaseModuleInfoTest, FindsModulesByDesignationInKeyOrder)
{
    ZelList<std::int32_t> keys;
    keys.addTail(12345);
    EXPECT_TRUE(info.findFirstMapKeys(ZelString("D540"), keys));
    const std::vector<std::int32_t> found = keysOf(keys);
    ASSERT_EQ(found, (std::vector<std::int32_t>{160 - 65536, 190 - 65536}));
    for (std::int32_t key : found) {
        EXPECT_EQ(static_cast<std::int16_t>(key >> 16), -1);
    }
    EXPECT_EQ(found[0] & 0xFFFF, 160);

    EXPECT_TRUE(info.findFirstMapKeys(ZelString("D520"), keys));
    EXPECT_EQ(keysOf(keys), (std::vector<std::int32_t>{90 - 65536, 91 - 65536}));
    EXPECT_TRUE(info.findFirstMapKeys(ZelString("D720"), keys));
    EXPECT_EQ(keysOf(keys), (std::vector<std::int32_t>{30 + (7 << 16)}));

    EXPECT_FALSE(info.findFirstMapKeys(ZelString("D54"), keys));
    EXPECT_TRUE(keys.isEmpty());
    EXPECT_FALSE(info.findFirstMapKeys(ZelString("D5401"), keys));
    EXPECT_FALSE(info.findFirstMapKeys(ZelString("UNKN"), keys));
}

TEST_F(BaseModuleInfoTest, TextsAreCutToSevenCharacters)
{
    EXPECT_EQ(moduleInfoText(info.getSecondMapText(7)), "Special");
    EXPECT_EQ(moduleInfoText(info.getSecondMapText(0)), "App");
    EXPECT_EQ(moduleInfoText(info.getSecondMapText(21)), "Dec");
    EXPECT_EQ(moduleInfoText(info.getSecondMapText(19)), "Custom");
    EXPECT_EQ(moduleInfoText(info.getSecondMapText(5)), "UNKN");

    info.setSecondMapText(5, ZelString("Hydraulics"));
    EXPECT_EQ(moduleInfoText(info.getSecondMapText(5)), "Hydraul");
    info.setSecondMapText(5, ZelString("Hy"));
    EXPECT_EQ(moduleInfoText(info.getSecondMapText(5)), "Hy");

    info.setFirstMapText(4, -1, ZelString("X1234567890"));
    EXPECT_EQ(moduleInfoText(info.getFirstMapText(4, -1)), "X123456");
    ZelList<std::int32_t> keys;
    EXPECT_TRUE(info.findFirstMapKeys(ZelString("X1234567"), keys));
    EXPECT_EQ(keysOf(keys), (std::vector<std::int32_t>{4 - 65536}));
    info.setFirstMapText(30, -1, ZelString("D9"));
    EXPECT_EQ(moduleInfoText(info.getFirstMapText(30, -1)), "D9");
    EXPECT_TRUE(asserts.files().empty());
}

TEST_F(BaseModuleInfoTest, DesignationAndTypeNameMapsHaveFixedCapacities)
{
    long designations = 0;
    std::vector<std::int32_t> types;
    for (const HwModuleRecord* r = getHwModuleTable(); r->moduleNumber != -1; ++r) {
        for (const char* d : r->designations) {
            designations += std::string(d) != HW_MODULE_UNKNOWN_CODE ? 1 : 0;
        }
        if (std::find(types.begin(), types.end(), r->moduleType) == types.end()) {
            types.push_back(r->moduleType);
        }
    }
    // Free designation keys: positions 100 and up are never used by the table.
    for (long i = designations; i < BaseModuleInfo::kDesignationCapacity; ++i) {
        info.setFirstMapText(static_cast<std::int32_t>(i), 100, ZelString("F"));
    }
    EXPECT_TRUE(asserts.files().empty());
    info.setFirstMapText(0, 101, ZelString("F"));
    EXPECT_EQ(asserts.files().size(), 1u);
    EXPECT_EQ(moduleInfoText(info.getFirstMapText(0, 101)), "UNKN");
    EXPECT_EQ(moduleInfoText(info.getFirstMapText(30, -1)), "D580");

    asserts.clear();
    for (long t = static_cast<long>(types.size()); t < BaseModuleInfo::kTypeNameCapacity; ++t) {
        info.setSecondMapText(static_cast<std::int32_t>(100 + t), ZelString("T"));
    }
    EXPECT_TRUE(asserts.files().empty());
    info.setSecondMapText(99, ZelString("T"));
    EXPECT_EQ(asserts.files().size(), 1u);
    EXPECT_EQ(moduleInfoText(info.getSecondMapText(99)), "UNKN");
}
