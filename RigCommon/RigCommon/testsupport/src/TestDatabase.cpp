#include "RigCommonTest/TestDatabase.h"

#include "Base/items/BaseDbTable.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_tasks.h"
#include "RigCommon/RigCommonDbItems.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"

namespace rigc {
namespace test {

namespace {

// The main module of the rig (type 0, index 0), where the drilling
// functions run.
class TestDatabaseMainModule : public zel::DefaultModuleInfo {
public:
    std::int32_t getModuleType() const override { return 0; }
    std::int32_t getModuleIndex() const override { return 0; }
    std::int32_t getModuleNumber() const override { return 0; }
    std::int32_t getModuleIndexOf(std::int32_t moduleNumber) const override { return moduleNumber % 10; }
    std::int32_t getModuleTypeOf(std::int32_t moduleNumber) const override { return moduleNumber / 10; }
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        return type * 10 + index;
    }
    std::int32_t getModuleIndexOrZero() const override { return 0; }
};

} // namespace

DataBaseAccess& TestDatabase::install(const std::function<void(IDataBaseTable&)>& moreItems)
{
    static DataBaseAccess* s_access = [&moreItems] {
        static TestDatabaseMainModule mainModule;
        ModuleInfoProvider::instance()->setModuleInfo(&mainModule);
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("RigCommonTest", false);
        }
        DataBaseTable* table = DataBaseTable::instance();
        BaseDbTable base(*table);
        RigCommonDbItems(*table, false, 5);
        if (moreItems) {
            moreItems(*table);
        }
        auto* device = new zel::memory::BufferMemoryDevice(32, 65536);
        auto* nvRam = new NvRam(device);
        auto* database = new StandAloneDataBase(table, nvRam);
        GlobalDataBaseFactory::instance()->setDataBase(database);
        return new DataBaseAccess(database);
    }();
    return *s_access;
}

} // namespace test
} // namespace rigc
