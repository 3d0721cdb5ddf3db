// DeveloperLogDbTable: the SQL table "DeveloperLogDbTable" of one developer
// log, over DeveloperLogDbRecord (LogDbTable.h): the recovery's texts are
// "DeveloperLogDbTable::insert: %s" ..., "DeveloperLog database corrupt".
#ifndef BASE_DEVLOG_SQL_DEVELOPERLOGDBTABLE_H
#define BASE_DEVLOG_SQL_DEVELOPERLOGDBTABLE_H

#include "Base/LogDbTable.h"
#include "Base/devlog/sql/DeveloperLogDbRecord.h"

namespace zel::devlog::sql {

class DeveloperLogDbTable : public LogDbTable<DeveloperLogDbRecord> {
public:
    static constexpr const char* kTableName = "DeveloperLogDbTable";

    explicit DeveloperLogDbTable(zel::datastorage::ISQL* db) : LogDbTable(db, kTableName, "DeveloperLog") {}
};

} // namespace zel::devlog::sql

#endif
