// EventLogProcessFactory: decides where the event report lives, registers
// its NV variable and makes the store and the EventLogProcess. Storage types:
//
//     0  NV-RAM, the NV variable -3 of capacity 80-byte elements (the
//        system's choice)
//     1  SQL, the in-memory database "Base-EventReport.db"
//     2  SQL, the database file "Base-EventReport.db" of the data disk
//     any other: no store
//
// The report holds 269 entries. With the database file, a table that
// cannot be prepared is printed as "EventLogProcessFactory::
// createEventLogProcess: <error>" (and reported once) and leaves no store.
//
//     EventLogProcessFactory::instance()->registerNvVariables();  // NV step
//     EventLogProcessFactory::instance()->createEventLogProcess(); // processes
#ifndef BASE_EVENTREPORT_EVENTLOGPROCESSFACTORY_H
#define BASE_EVENTREPORT_EVENTLOGPROCESSFACTORY_H

#include <cstdint>
#include <memory>

#include "Base/eventreport/EventLogProcess.h"
#include "Base/eventreport/IEventLog.h"
#include "ZelGeneral/database/NvVarTable.h"

namespace zel {
namespace datastorage {
class ISQL;
}

namespace eventreport {

class EventLogProcessFactory {
public:
    static constexpr std::int32_t kCapacity = 269;
    static constexpr const char* kDatabaseName = "Base-EventReport.db";

    // The program's factory: storage type 0, capacity 269.
    static EventLogProcessFactory* instance();

    explicit EventLogProcessFactory(std::int32_t storageType = 0, std::int32_t capacity = kCapacity);

    // With storage type 0 the NV variable (-3, 80, capacity) is appended to
    // the list (the program's by default); otherwise nothing.
    void registerNvVariables(NvVarTable& list = *NvVarTable::instance());
    // The store of the storage type; a missing database or store throws
    // AssertNotNullFailure ("No database", "No event log"), which ends the
    // start-up. The process is created held and lives to the end of the
    // program.
    EventLogProcess* createEventLogProcess();
    // The store alone, as createEventLogProcess makes it.
    std::unique_ptr<IEventLog> createStore();

private:
    std::unique_ptr<IEventLog> createSqlStore(zel::datastorage::ISQL* database, bool ownFile);

    std::int32_t m_storageType;
    std::int32_t m_capacity;
};

} // namespace eventreport
} // namespace zel

#endif
