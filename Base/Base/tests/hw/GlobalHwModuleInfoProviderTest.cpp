#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Base/BaseModuleInfo.h"
#include "Base/hw/GlobalHwModuleInfoProvider.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/StandAloneDataBase.h"

namespace {

using zel::hw::GlobalHwModuleInfoProvider;

class PlatformNumbers : public IHwModuleInfo {
public:
    ZelString getPartNo() const override { return ZelString("5123-4567"); }
    ZelString getSerialNo() const override { return ZelString("SN0042"); }
};

// The 22 hardware-module text items -510 to -531 of a stand-alone database,
// each "-" at first.
class HwItems {
public:
    HwItems()
    {
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("HwInfoTests", false);
        }
        for (std::int32_t id = -510; id >= -531; --id) {
            const std::string name = "DBI_HW_" + std::to_string(-id);
            m_table.addItem(DataBaseTableItem(id, name.c_str(), 1, 0, 20, ZelString("-"), 0, -1));
        }
        m_database.reset(new StandAloneDataBase(&m_table, &m_nvRam));
    }
    DataBaseAccess access() { return DataBaseAccess(m_database.get()); }
    std::string text(std::int32_t id)
    {
        bool ok = false;
        ZelString out;
        DataBaseAccess database(m_database.get());
        return database.getString(DataBaseIdent(id, DataBaseIdent::kOwnUnit, 0), ok, out).c_str();
    }

private:
    DataBaseTable m_table;
    zel::memory::BufferMemoryDevice m_device{6, 32768};
    NvRam m_nvRam{&m_device};
    std::unique_ptr<StandAloneDataBase> m_database;
};

TEST(GlobalHwModuleInfoProviderTest, TheOwnModulePublishesOnlyItsItems)
{
    // The CCI (module 7).
    BaseModuleInfo moduleInfo(6, nullptr, "0");
    HwItems items;
    PlatformNumbers platform;
    GlobalHwModuleInfoProvider provider(items.access(), &platform);
    EXPECT_EQ("5123-4567", items.text(-519));
    EXPECT_EQ("SN0042", items.text(-530));
    for (std::int32_t id : {-510, -511, -515, -521, -526}) {
        EXPECT_EQ("-", items.text(id)) << id;
    }
}

TEST(GlobalHwModuleInfoProviderTest, UnknownModulesGetTheDummyWithAReport)
{
    BaseModuleInfo moduleInfo(0, nullptr, "0");
    HwItems items;
    PlatformNumbers platform;
    GlobalHwModuleInfoProvider provider(items.access(), &platform);
    FailedChecks asserts;
    EXPECT_STREQ("-", provider.getHwModuleInfo(11).getSerialNo().c_str());
    EXPECT_TRUE(asserts.files().empty());
    for (std::int32_t module : {13, 4, 120}) {
        const IHwModuleInfo& info = provider.getHwModuleInfo(module);
        EXPECT_STREQ("", info.getPartNo().c_str());
        EXPECT_STREQ("", info.getSerialNo().c_str());
    }
    EXPECT_EQ(3u, asserts.files().size());
    EXPECT_EQ("5123-4567", items.text(-510));
}

} // namespace
