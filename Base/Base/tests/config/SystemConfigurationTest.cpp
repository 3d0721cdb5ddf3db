// SystemConfiguration's queries over files, the alive check over a unit
// status of its own, disable and remove, and the serial number texts.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/BaseModuleInfo.h"
#include "Base/config/BaseConfigurationSet.h"
#include "Base/database/SystemConfigurationProvider.h"
#include "Base/iomodules/IoModuleTypes.h"
#include "Base/module/CurrentModule.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "config/ConfigTestSupport.h"
#include "config/SystemConfigurationFixture.h"

namespace {

// The unit status's clock, in microseconds.
double g_now = 0.0;
double testCounter()
{
    return g_now;
}

class SystemConfigurationTest : public SystemConfigurationFixture {
protected:
    SystemConfigurationTest() : SystemConfigurationFixture(&testCounter, 1.0e6) {}
};

TEST_F(SystemConfigurationTest, QueriesFollowTheFile)
{
    struct Case {
        const char* content;
        std::vector<std::int32_t> activeMain;
        std::vector<std::int32_t> central;
        std::vector<std::int32_t> boom1;
        std::vector<std::int32_t> configuredBooms;
    };
    const Case cases[] = {
        {"", {0}, {0}, {}, {0}},
        {"DISP_2 -1 1\nCCI_1 1\n", {11, 0, 7}, {11, 0, 7}, {}, {0}},
        {"DISP_2 1 -1\nBOOM_2 1\nBOOM_3 1 -1\n", {0, 1}, {0, 1}, {}, {0, 1, 2}},
        {"BOOM_2 1\nBOOM2_IOT2_1 1\nBOOM2_IOT2_3 1\nBOOM2_RES_2 1\nBOOM2_PWMIO_8 1\nCENTRAL_MU_1 1\n"
         "CENTRAL_IOT2_1 1\nCENTRAL_MMIIO_2 1\n",
         {0, 1},
         {0, 1, getModuleNumber(12, 0), getModuleNumber(13, 0), getModuleNumber(32, 1)},
         {getModuleNumber(12, 0), getModuleNumber(12, 2), getModuleNumber(3, 1), getModuleNumber(31, 7)},
         {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        SystemConfiguration& s = load(c.content);
        ZelList<std::int32_t> list;
        EXPECT_EQ(s.getActiveMainModuleNumbers(list), static_cast<std::int32_t>(c.activeMain.size()));
        EXPECT_EQ(listValues(list), c.activeMain);
        s.getCentralModuleNumbers(list);
        EXPECT_EQ(listValues(list), c.central);
        s.getBoomModuleNumbers(1, list);
        EXPECT_EQ(listValues(list), c.boom1);
        s.getConfiguredBoomUnits(list);
        EXPECT_EQ(listValues(list), c.configuredBooms);
        EXPECT_EQ(&SystemConfigurationProvider::instance()->getConfiguration(), system.get());
    }
    SystemConfiguration& s = load("DISP_2 -1 1\n");
    EXPECT_TRUE(s.isDisplayConfigured(1));
    EXPECT_TRUE(s.isDisplayActive(1));
    load("DISP_2 1 -1\n");
    EXPECT_TRUE(system->isDisplayConfigured(1));
    EXPECT_FALSE(system->isDisplayActive(1));
    ZelList<std::int32_t> all;
    EXPECT_EQ(system->getAllMainModuleNumbers(all), 8);
    EXPECT_EQ(listValues(all), (std::vector<std::int32_t>{0, 1, 2, 3, 10, 11, 12, 7}));
    FailedChecks asserts;
    EXPECT_FALSE(system->isDisplayActive(3));
    EXPECT_FALSE(system->isBoomConfigured(4));
    EXPECT_EQ(asserts.files().size(), 2U);
}

// Each module type's last position, set in the file under the item names
// its description gives, is the one its lists answer: a description that
// points at another type's items or the wrong index fails here.
TEST_F(SystemConfigurationTest, EveryModuleTypeIsListedFromTheItemsOfItsDescription)
{
    for (const IoModuleType* type : allIoModuleTypes()) {
        SCOPED_TRACE(type->name);
        const std::int32_t last = type->units - 1;
        char line[64];
        std::string content;
        if (type->central.exists()) {
            std::snprintf(line, sizeof line, type->central.pattern, static_cast<int>(last + 1));
            content += std::string(line) + " 1\n";
        }
        if (type->boom.exists()) {
            std::snprintf(line, sizeof line, type->boom.pattern, 2, static_cast<int>(last + 1));
            content += std::string(line) + " 1\n";
        }
        SystemConfiguration& s = load(content.c_str());
        ZelList<std::int32_t> list;
        const std::vector<std::int32_t> expected = {last};
        s.getActiveCentralModules(type->typeCode, list);
        EXPECT_EQ(listValues(list), type->central.exists() ? expected : std::vector<std::int32_t>{});
        s.getActiveBoomModules(type->typeCode, 1, list);
        EXPECT_EQ(listValues(list), type->boom.exists() ? expected : std::vector<std::int32_t>{});
        s.getActiveBoomModules(type->typeCode, 0, list);
        EXPECT_TRUE(listValues(list).empty());
    }
}

TEST_F(SystemConfigurationTest, EachUnitIsAskedWithItsKey)
{
    const std::int32_t units[] = {makeUnitId(7), makeUnitId(10), makeUnitId(92), makeUnitId(0), makeUnitId(1),
                                  makeUnitId(193, 1)};
    for (std::int32_t missing : units) {
        SCOPED_TRACE(missing);
        UnitStatusCollection own(&testCounter, 1.0e6);
        Configuration::resetStartup();
        writeFile("DISP_1 1\nCCI_1 1\nBOOM_2 1\nCENTRAL_MUT2_2 1\nBOOM2_DECT3_4 1\n");
        SystemConfiguration s(UnitStatusClient{own});
        Configuration::loadConfigurations();
        // Every unit heard once, then silent for long.
        for (std::int32_t unit : units) {
            own.setAlive(unit, 5);
        }
        g_now += 1.0e9;
        EXPECT_FALSE(s.areAllConfiguredUnitsAlive());
        for (std::int32_t unit : units) {
            if (unit != missing) {
                own.setAlive(unit, 5);
            }
        }
        EXPECT_FALSE(s.areAllConfiguredUnitsAlive());
        own.setAlive(missing, 5);
        EXPECT_TRUE(s.areAllConfiguredUnitsAlive());
        EXPECT_TRUE(s.isCentralUnitAlive(92));
        EXPECT_TRUE(s.isModuleAlive(1));
    }
}

TEST_F(SystemConfigurationTest, DisableAndRemoveBeforeAndAfterTheConfigurationIsChecked)
{
    SystemConfiguration& s = load("DISP_1 1\nCCI_1 1\nBOOM_2 1\nCENTRAL_MUT2_1 1\nBOOM2_IOT2_1 1\n"
                                  "BOOM2_IOT2_3 1\nCENTRAL_IOT2_2 1\nCENTRAL_DECT3_1 1\n");
    FailedChecks asserts;
    s.disableDisplay(0);
    s.disableDisplay(1);
    s.disableBoom(1);
    EXPECT_TRUE(s.isDisplayConfigured(0));
    EXPECT_FALSE(s.isDisplayActive(0));
    EXPECT_FALSE(s.isDisplayConfigured(1));
    EXPECT_TRUE(s.isBoomConfigured(1));
    EXPECT_FALSE(s.isBoomActive(1));
    s.removeUnit(172, 1, false);
    ZelList<std::int32_t> list;
    EXPECT_EQ(listValues((s.getActiveBoomModules(IO_MODULE_IOT2, 1, list), list)), (std::vector<std::int32_t>{0}));
    s.removeUnit(171, -1, false);
    EXPECT_EQ(s.getActiveCentralModules(IO_MODULE_IOT2, list), 0);
    s.removeUnit(190, -1, false);
    EXPECT_EQ(s.getActiveCentralModules(IO_MODULE_DECT3, list), 0);
    EXPECT_TRUE(asserts.files().empty());

    Configuration::setConfigurationChecked();
    s.disableCci();
    EXPECT_TRUE(s.isCciActive());
    s.removeUnit(91, -1, false);
    EXPECT_EQ(s.getActiveCentralModules(IO_MODULE_MUT2, list), 1);
    EXPECT_EQ(asserts.files().size(), 2U);
    s.removeUnit(91, -1, true);
    EXPECT_EQ(s.getActiveCentralModules(IO_MODULE_MUT2, list), 0);
    EXPECT_EQ(s.getItem(SystemConfiguration::CENTRAL_MUT2_1).value, -1);
    s.removeUnit(92, -1, true);
    EXPECT_EQ(s.getItem(SystemConfiguration::CENTRAL_MUT2_1 + 1).value, 0);
    s.presence(6).disableModule(220, -1, true);
    EXPECT_EQ(asserts.files().size(), 3U);
    s.removeUnit(7, 4, true);
    EXPECT_EQ(asserts.files().size(), 4U);
}

TEST_F(SystemConfigurationTest, SerialNumberTexts)
{
    Configuration::resetStartup();
    writeFile("SERIAL_NO_HIGH 12 12\nSERIAL_NO_LOW 345678 345678\n");
    SerialNoConf serial;
    Configuration::loadConfigurations();
    ZelString text;
    EXPECT_STREQ(serial.getSerialNumber(text).c_str(), "0012345678");
    EXPECT_STREQ(serial.getSerialNumberText(text).c_str(), "0012 3456 78");
}

} // namespace
