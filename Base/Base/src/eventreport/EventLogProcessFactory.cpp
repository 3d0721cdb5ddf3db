/*
 * Builds the event log process on one of three stores, chosen by the storage type fixed at
 * construction: 0 for NV RAM, 1 for an in-memory SQL database, 2 for an SQL database file.
 * createEventLogProcess gets the store from createStore, which sends both SQL types through
 * createSqlStore. The NV variable is registered from the same storage type and capacity, so the
 * registered list and the store match as long as both come from the same factory object.
 */
#include "Base/eventreport/EventLogProcessFactory.h"

#include <atomic>

#include "Base/eventreport/EventLogInNVRam.h"
#include "Base/eventreport/EventLogInSQL.h"
#include "Base/eventreport/EventLogStorage.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/datastorage/DatabaseExceptions.h"
#include "ZelGeneral/datastorage/DbFactory.h"
#include "ZelGeneral/datastorage/InMemoryDbFactory.h"

namespace zel::eventreport {

namespace {

// An EventLogInSQL that owns its table and, for a database file, the
// database (the table goes first).
class OwningEventLogInSQL : public EventLogInSQL {
public:
    // The base class gets a reference to the table before the pointer is moved into m_table. That
    // holds because the move changes the owner and not the address of the table.
    OwningEventLogInSQL(std::unique_ptr<zel::datastorage::ISQL> database,
                        std::unique_ptr<sql::EventLogDbTable> table, std::int32_t capacity)
        : EventLogInSQL(*table, capacity), m_database(std::move(database)), m_table(std::move(table))
    {
    }

private:
    // Members are destroyed in reverse order of declaration, so this one has to stay above
    // m_table. Null when the database belongs to someone else.
    std::unique_ptr<zel::datastorage::ISQL> m_database;
    std::unique_ptr<sql::EventLogDbTable> m_table;
};

std::atomic<bool> g_eventLogFactoryReported{false};

} // namespace

EventLogProcessFactory* EventLogProcessFactory::instance()
{
    static EventLogProcessFactory* const factory = new EventLogProcessFactory();
    return factory;
}

EventLogProcessFactory::EventLogProcessFactory(std::int32_t storageType, std::int32_t capacity)
    : m_storageType(storageType), m_capacity(capacity)
{
}

void EventLogProcessFactory::registerNvVariables(NvVarTable& list)
{
    if (m_storageType == 0) {
        list.append({EventLogInNVRam::kNvVariableId, EventLogStorage::kSize, m_capacity});
    }
}

std::unique_ptr<IEventLog> EventLogProcessFactory::createSqlStore(zel::datastorage::ISQL* database, bool ownFile)
{
    zel::assert::assertNotNull(database, "No database", __FILE__, __LINE__);
    // Taken over before the table is built, so a table constructor that throws still frees a
    // database that is owned here.
    std::unique_ptr<zel::datastorage::ISQL> owned(ownFile ? database : nullptr);
    if (!ownFile) {
        auto table = std::make_unique<sql::EventLogDbTable>(database);
        return std::make_unique<OwningEventLogInSQL>(nullptr, std::move(table), m_capacity);
    }
    try {
        auto table = std::make_unique<sql::EventLogDbTable>(database);
        return std::make_unique<OwningEventLogInSQL>(std::move(owned), std::move(table), m_capacity);
    } catch (const zel::datastorage::PrepareSQLStatementException& error) {
        // The exchange lets the assert through once per program run, while the text below is
        // printed on each failure.
        if (!g_eventLogFactoryReported.exchange(true)) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
        }
        printHook("EventLogProcessFactory::createEventLogProcess: %s\n", error.what());
        return nullptr;
    }
}

std::unique_ptr<IEventLog> EventLogProcessFactory::createStore()
{
    using namespace zel::datastorage::sqlite;
    switch (m_storageType) {
    case 0: return std::make_unique<EventLogInNVRam>(m_capacity);
    case 1: return createSqlStore(InMemoryDbFactory::instance()->create(kDatabaseName, false, 0, false), false);
    case 2: return createSqlStore(DbFactory::instance()->create(kDatabaseName, false, 0, false), true);
    default: return nullptr;
    }
}

EventLogProcess* EventLogProcessFactory::createEventLogProcess()
{
    std::unique_ptr<IEventLog> store = createStore();
    // The store is null for a storage type outside 0 to 2 and after a failed statement on the
    // database file, so this check covers both.
    zel::assert::assertNotNull(store.get(), "No event log", __FILE__, __LINE__);
    return new EventLogProcess(std::move(store));
}

} // namespace zel::eventreport
