/*
 * Sets up one database for the whole test process on the first call of install, registering the
 * items before the StandAloneDataBase is built over their table and made the global one, and
 * returns the same access on later calls.
 */
#include "RigCommonTest/TestDatabase.h"

#include "Base/items/BaseDbTable.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_tasks.h"
#include "RigCommon/RigCommonDbItems.h"
#include "RigCommonTest/RigMainModule.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"

namespace rigc::test {

DataBaseAccess& TestDatabase::install(const std::function<void(IDataBaseTable&)>& moreItems)
{
    // The static initialiser runs once, so moreItems counts on the first call; a later call's
    // function is not run.
    static DataBaseAccess* s_access = [&moreItems] {
        RigMainModule::install();
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("RigCommonTest", false);
        }
        DataBaseTable* table = DataBaseTable::instance();
        BaseDbTable base(*table);
        RigCommonDbItems(*table, false, 5);
        // An empty function would throw std::bad_function_call if called.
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

} // namespace rigc::test
