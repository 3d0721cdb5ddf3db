// The local base items and the load/save registrations, and the load/save
// process map answering over a stand-alone database of those items.
#include "Base/items/BaseLocalDbTable.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Base/BaseModuleInfo.h"
#include "Base/process/BaseProcessMap.h"
#include "Base/process/LoadSaveMails.h"
#include "Base/process/LoadSaveProcessMap.h"
#include "Hw/OsShell.h"
#include "module/FixedIdentity.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/Ram.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "database/KeyModuleInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

TEST(BaseLocalDbTableTest, EntersTheLocalRows)
{
    basetest::FixedIdentity identity;
    BaseModuleInfo info(1, &identity, "");
    const InstalledModuleInfo installed(info);
    DataBaseTable table;
    FailedChecks asserts;
    BaseLocalDbTable builder(table);
    EXPECT_TRUE(asserts.files().empty());
    EXPECT_EQ(table.getItemCount(), 65);
    std::set<std::int32_t> ids;
    std::map<std::string, std::int32_t> named;
    for (const DataBaseTableItem& item : table.getItems()) {
        EXPECT_TRUE(ids.insert(item.id).second) << item.id;
        EXPECT_LE(item.id, -100000);
        EXPECT_GE(item.id, -100142);
        EXPECT_EQ(item.storagePlace, 0);
        if (!item.name.isEmpty()) {
            named[item.name.c_str()] = item.id;
        }
    }
    EXPECT_EQ(named, (std::map<std::string, std::int32_t>{{"LDBI_LOAD_SAVE_UNIT", -100007},
                                                          {"LDBI_LS_DRILLDATA_UNIT", -100013},
                                                          {"LDBI_LS_AUTOSAVE_DRILL_UNIT", -100017},
                                                          {"CON_SEL_MOD", -100080},
                                                          {"LDBI_SHOW_ACL", -100101},
                                                          {"LDBI_SELECTED_LANGUAGE", -100102},
                                                          {"LDBI_CONSOLE_CMD_TEST_LONG", -100139},
                                                          {"LDBI_CONSOLE_CMD_TEST_STRING", -100140},
                                                          {"LDBI_GLOBAL_SYSTEM_LOG_GROUP", -100141},
                                                          {"LDBI_GLOBAL_SYSTEM_LOG_WRITE", -100142}}));
    std::map<std::int32_t, const DataBaseTableItem*> byId;
    for (const DataBaseTableItem& item : table.getItems()) {
        byId[item.id] = &item;
    }
    EXPECT_EQ(table.getItems().getHead()->value.id, -100000);
    EXPECT_EQ(byId[-100000]->type, 2);
    EXPECT_DOUBLE_EQ(byId[-100000]->maxValue, 0.0);
    EXPECT_DOUBLE_EQ(byId[-100007]->maxValue, 2.1);
    EXPECT_DOUBLE_EQ(byId[-100007]->defaultValues[0], 1.1);
    EXPECT_EQ(byId[-100007]->memType, 0);
    EXPECT_EQ(byId[-100102]->memType, 2);
    EXPECT_EQ(byId[-100102]->configFlags, 0);
    EXPECT_EQ(byId[-100139]->numberOfItems, 10);
    EXPECT_EQ(byId[-100044]->type, 4);
    EXPECT_EQ(byId[-100080]->type, 0);
    EXPECT_DOUBLE_EQ(byId[-100080]->defaultValues[0], currentModuleNumber());
    EXPECT_EQ(byId[-100012]->numberOfItems, 2);
    EXPECT_DOUBLE_EQ(byId[-100080]->defaultValues[0], 10.0);
    EXPECT_DOUBLE_EQ(byId[-100005]->defaultValues[0], -32.0);
}

class LoadSaveProcessMapTest : public ::testing::Test {
protected:
    LoadSaveProcessMapTest() : info(1, &identity, "")
    {
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("LoadSaveTests", false);
        }
        BaseLocalDbTable items(table);
        BaseProcessMap processes(processMap);
        database = std::make_unique<StandAloneDataBase>(&table, &nvMemory);
        access = std::make_unique<DataBaseAccess>(database.get());
        map = std::make_unique<LoadSaveProcessMap>(*access, processMap);
        BaseLoadSaveMap registrations(*map);
    }

    void select(std::int32_t value)
    {
        access->setLong(DataBaseIdent(BaseLoadSaveMap::LDBI_LOAD_SAVE_UNIT, -1, 0), value);
    }

    basetest::FixedIdentity identity;
    BaseModuleInfo info;
    // Taken back also when the constructor throws.
    const InstalledModuleInfo installed{info};
    DataBaseTable table;
    ProcessMap processMap;
    zel::memory::Ram nvMemory;
    std::unique_ptr<StandAloneDataBase> database;
    std::unique_ptr<DataBaseAccess> access;
    std::unique_ptr<LoadSaveProcessMap> map;
};

TEST_F(LoadSaveProcessMapTest, TheSelectorChoosesTheWorkersModule)
{
    EXPECT_EQ(map->getStorageUnitCount(), 3);
    EXPECT_EQ(map->getButtonCount(), 12);
    struct Case {
        std::int32_t button;
        std::int32_t selection;
        std::int32_t module;
        std::int32_t process;
        std::int32_t kind;
        std::int32_t first;
        std::int32_t second;
    };
    // On display 1 (module 10, index 0).
    const Case cases[] = {
        {-16, 1, 0, -44, 1, -1, -1},  {-16, 0, 10, -42, 1, -1, -1},   {-16, 2, 7, -43, 1, -1, -1},
        {-17, 1, 0, -44, 0, -1, -1},  {-12, 1, 0, -39, 1, -100010, -1}, {-8, 0, 10, -38, 2, -100010, -1},
        {-15, 2, 7, -40, 1, -100010, -100009}, {-14, 1, 0, -39, 1, -100010, -100008},
        {-10, 1, 0, -39, 2, -100010, -100008},  {-43, 1, 0, -39, 1, -100010, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + " " + std::to_string(c.selection));
        select(c.selection);
        LoadSaveDbData data;
        std::int32_t module = -1;
        std::int32_t kind = 0;
        ASSERT_TRUE(map->getButtonWorker(c.button, data, module, kind));
        EXPECT_EQ(module, c.module);
        EXPECT_EQ(data.process.getProcessId(), c.process);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(data.firstItemId, c.first);
        EXPECT_EQ(data.secondItemId, c.second);
    }
}

TEST_F(LoadSaveProcessMapTest, TheDefaultSelectionIsTheBoomModule)
{
    LoadSaveDbData data;
    std::int32_t module = -1;
    std::int32_t kind = 0;
    ASSERT_TRUE(map->getButtonWorker(-27, data, module, kind));
    EXPECT_EQ(module, 0);
    EXPECT_EQ(data.process.getProcessId(), -39);
}

TEST_F(LoadSaveProcessMapTest, FailuresAreReportedAndChangeNothing)
{
    FailedChecks asserts;
    LoadSaveDbData data;
    std::int32_t module = -1;
    std::int32_t kind = 0;
    EXPECT_FALSE(map->getButtonWorker(-99, data, module, kind));
    EXPECT_FALSE(map->getFileBoxWorker(1, data, module, kind));
    EXPECT_EQ(asserts.files().size(), 2U);
    map->addProcessList(-16, DataBaseIdent::own(BaseLoadSaveMap::LDBI_LOAD_SAVE_UNIT), 5);
    map->addProcessList(-50, DataBaseIdent::own(-100010), 1);
    map->addDbData(-51, data);
    EXPECT_EQ(asserts.files().size(), 5U);
    EXPECT_EQ(map->getButtonCount(), 12);
    select(1);
    ASSERT_TRUE(map->getButtonWorker(-16, data, module, kind));
    EXPECT_EQ(kind, 1);
}

TEST(LoadSaveMailsTest, ControlValueTravelsInTheMail)
{
    LoadSaveControlMail control(42);
    ZelMail mail(0, 0);
    control.write(mail);
    LoadSaveControlMail read;
    mail.rewind();
    read.read(mail);
    EXPECT_EQ(read.getControl(), 42);
    EXPECT_EQ(LoadSaveControlMail().getControl(), 0);
    EXPECT_EQ(control.getMessageId(), -122);
    EXPECT_EQ(FileListNotificationMail().getMessageId(), -138);
}

} // namespace
