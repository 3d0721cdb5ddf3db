// The load/save process map's choice of a worker on modules other than
// display 1: the storage unit's selector names a module type, the current
// module decides which module of that type serves it, and the candidate
// whose process lives there answers.
#include "Base/process/LoadSaveProcessMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/BaseModuleInfo.h"
#include "Base/IModuleIdentitySource.h"
#include "Base/process/BaseProcessMap.h"
#include "Hw/NvRam.h"
#include "module/FixedIdentity.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

constexpr std::int32_t kUnitSelector = -100400;
constexpr std::int32_t kCopyLogButton = -16;
// CopyLogProcess of the base map on boom modules, displays and the CCI.
constexpr std::int32_t kCopyLogOnBoom = -39;
constexpr std::int32_t kCopyLogOnDisplay = -38;
constexpr std::int32_t kCopyLogOnCci = -40;

class LoadSaveWorkerChoiceTest : public ::testing::Test {
protected:
    LoadSaveWorkerChoiceTest()
    {
        m_table.addItem(
            DataBaseTableItem(kUnitSelector, "LDBI_LOAD_SAVE_UNIT", 0, 1, 0, 1, -10.0, 0.0, 10.0, 0, nullptr, -1));
        m_nvRam = std::make_unique<NvRam>(&m_device);
        m_db = std::make_unique<StandAloneDataBase>(&m_table, m_nvRam.get());
        m_access = std::make_unique<DataBaseAccess>(m_db.get());
        const BaseProcessMap filled(m_processes);
    }

    // The configuration's map as the module of that type and switch setting
    // builds it: display, boom module and CCI selected by 0, 1 and 2, and
    // the copy-log button's candidates named with the own module index.
    std::unique_ptr<LoadSaveProcessMap> mapOn(const BaseModuleInfo& info)
    {
        auto map = std::make_unique<LoadSaveProcessMap>(*m_access, m_processes);
        ZelVector<long> types(3, 0);
        types[0] = 1;
        types[1] = 0;
        types[2] = 6;
        map->addStorageUnit(DataBaseIdent(kUnitSelector, -1, 0), types);
        map->addProcessList(kCopyLogButton, DataBaseIdent(kUnitSelector, -1, 0), 1);
        for (std::int32_t process : {kCopyLogOnDisplay, kCopyLogOnBoom, kCopyLogOnCci}) {
            LoadSaveDbData data;
            data.process = ProcessIdent(process, 0, info.getModuleIndex());
            map->addDbData(kCopyLogButton, data);
        }
        return map;
    }

    void select(std::int32_t value) { m_access->setLong(DataBaseIdent(kUnitSelector, -1, 0), value); }

    DataBaseTable m_table;
    zel::memory::BufferMemoryDevice m_device{6, 4096};
    std::unique_ptr<NvRam> m_nvRam;
    std::unique_ptr<StandAloneDataBase> m_db;
    std::unique_ptr<DataBaseAccess> m_access;
    ProcessMap m_processes;
};

} // namespace

TEST_F(LoadSaveWorkerChoiceTest, TheSelectedModuleTypeChoosesTheWorker)
{
    const struct {
        std::int32_t moduleType;
        std::uint32_t switchSetting;
        std::int32_t selector;
        bool found;
        std::int32_t moduleNumber;
        std::int32_t process;
    } cases[] = {
        // Display 2: its entries carry module index 1, which names boom 2,
        // while a display selects boom 1.
        {1, 1, 0, true, 11, kCopyLogOnDisplay},
        {1, 1, 1, false, 0, 0},
        // Boom 3 selects its own boom module.
        {0, 2, 1, true, 2, kCopyLogOnBoom},
        {0, 2, 2, true, 7, kCopyLogOnCci},
    };
    for (const auto& c : cases) {
        const std::string name = "type " + std::to_string(c.moduleType) + " switch " +
                                 std::to_string(c.switchSetting) + " selector " + std::to_string(c.selector);
        const basetest::FixedIdentity identity(c.switchSetting);
        const BaseModuleInfo info(c.moduleType, &identity, "");
        std::unique_ptr<LoadSaveProcessMap> map = mapOn(info);
        select(c.selector);
        LoadSaveDbData data;
        std::int32_t module = -1;
        std::int32_t kind = -1;
        EXPECT_EQ(c.found, map->getButtonWorker(kCopyLogButton, data, module, kind)) << name;
        EXPECT_EQ(c.moduleNumber, module) << name;
        EXPECT_EQ(1, kind) << name;
        if (c.found) {
            EXPECT_EQ(c.process, data.process.getProcessId()) << name;
        }
    }
}

TEST_F(LoadSaveWorkerChoiceTest, ASelectorOutsideTheModuleTypesChoosesNoWorker)
{
    const basetest::FixedIdentity identity(0);
    const BaseModuleInfo info(1, &identity, "");
    std::unique_ptr<LoadSaveProcessMap> map = mapOn(info);
    for (std::int32_t selector : {3, -1}) {
        FailedChecks asserts;
        select(selector);
        LoadSaveDbData data;
        std::int32_t module = -1;
        std::int32_t kind = -1;
        EXPECT_FALSE(map->getButtonWorker(kCopyLogButton, data, module, kind)) << selector;
        EXPECT_EQ(-1, module) << selector;
        ASSERT_FALSE(asserts.files().empty()) << selector;
        EXPECT_EQ("LoadSaveProcessMap(" + std::to_string(selector) + ")", asserts.files()[0]);
    }
}
