/*
 * Holds the one database the program works with. A database can be registered through setDataBase;
 * if none is there at the first getDataBase, a StandAloneDataBase over the NV-RAM proxy is built
 * and kept. Registration therefore has to come before the first getDataBase.
 */
#include "ZelGeneral/database/GlobalDataBaseFactory.h"

#include "Hw/NvRamProxy.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/StandAloneDataBase.h"

namespace {

const char kGlobalDataBaseFactorySource[] = "Base/ZelGeneral/Source/GlobalDataBaseFactory";
constexpr std::int32_t kRegisteredTwiceCheck = 44;
constexpr std::int32_t kNoDataBaseCheck = 60;

} // namespace

GlobalDataBaseFactory* GlobalDataBaseFactory::instance() { return Singleton<GlobalDataBaseFactory>::getInstance(); }

GlobalDataBaseFactory::GlobalDataBaseFactory() : m_pDataBase(nullptr) {}

ZelDataBase* GlobalDataBaseFactory::getDataBase()
{
    if (m_pDataBase.load() == nullptr) {
        m_pDataBase.store(new StandAloneDataBase(DataBaseTable::instance(), zel::memory::NvRamProxy::instance()));
        printHook("The built in StandAlone database is used.\n");
    }
    ZelDataBase* database = m_pDataBase.load();
    zel::assert::assertNotNull(database, "GlobalDataBaseFactory::m_pDataBase", kGlobalDataBaseFactorySource,
                               kNoDataBaseCheck);
    return database;
}

void GlobalDataBaseFactory::setDataBase(ZelDataBase* database)
{
    // The built-in database fills the slot too, so registering after it was made throws just as a
    // second registration does. Registering null leaves the slot empty.
    if (m_pDataBase.load() != nullptr) {
        throw zel::assert::AssertNotNullFailure(kGlobalDataBaseFactorySource, kRegisteredTwiceCheck,
                                                "GlobalDataBaseFactory::!m_pDataBase");
    }
    m_pDataBase.store(database);
}

// Only looks: unlike getDataBase it does not create the built-in database.
bool GlobalDataBaseFactory::hasDataBase() { return m_pDataBase.load() != nullptr; }
