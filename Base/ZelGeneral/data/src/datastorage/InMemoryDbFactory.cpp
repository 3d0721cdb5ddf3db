/*
 * Hands out in-memory databases by name, so that callers using the same name share one object. A
 * mutex guards the map.
 */
#include "ZelGeneral/datastorage/InMemoryDbFactory.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/datastorage/SQLite.h"

namespace zel::datastorage::sqlite {

InMemoryDbFactory* InMemoryDbFactory::instance()
{
    return Singleton<InMemoryDbFactory>::getInstance();
}

InMemoryDbFactory::InMemoryDbFactory() : m_databases(kLimit) {}

ISQL* InMemoryDbFactory::create(const char* name, bool exclusive, std::int32_t openMode, bool foreignKeys)
{
    const ZelString key(name);
    // Held while opening too, so two threads asking for one new name get the same database.
    std::lock_guard<std::mutex> lock(m_mutex);
    ISQL* const* known = m_databases.findValue(key);
    if (known != nullptr) {
        // For a known name the other arguments have no effect.
        return *known;
    }
    ISQL* database = new SQLite(SQLite::kInMemoryPath, exclusive, openMode, foreignKeys);
    if (m_databases.getCount() < kLimit) {
        m_databases.insert(key, database);
    } else {
        // Past the limit the database is still returned but not entered: isRegistered says false
        // for it, and the same name makes a new one next time.
        DebugInfo::reportAssertFormatted("InMemoryDbFactory", 58, "In-memory db limit reached");
    }
    return database;
}

bool InMemoryDbFactory::isRegistered(const ISQL* database) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (long i = 0; i < m_databases.getCount(); ++i) {
        if (m_databases.getValueAt(i) == database) {
            return true;
        }
    }
    return false;
}

} // namespace zel::datastorage::sqlite
