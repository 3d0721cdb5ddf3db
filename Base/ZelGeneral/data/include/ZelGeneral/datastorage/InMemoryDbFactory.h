// InMemoryDbFactory: named in-memory databases shared for the life of the
// process. The first kLimit names are registered and handed out again for
// the same name; the factory never deletes them. Beyond the limit a new,
// unregistered database is returned (and reported), which its caller owns.
#ifndef ZELGENERAL_DATASTORAGE_INMEMORYDBFACTORY_H
#define ZELGENERAL_DATASTORAGE_INMEMORYDBFACTORY_H

#include <mutex>

#include "ZelBasic/ZelMap.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datastorage/IDbFactory.h"

namespace zel::datastorage::sqlite {

class InMemoryDbFactory : public IDbFactory {
public:
    static constexpr long kLimit = 10;

    // The process-wide factory, created on first use under the singleton
    // mutex.
    static InMemoryDbFactory* instance();

    InMemoryDbFactory();

    // A registered name returns its database (the flags are then ignored).
    ISQL* create(const char* name, bool exclusive, std::int32_t openMode, bool foreignKeys) override;
    // True when the database is one the factory keeps.
    bool isRegistered(const ISQL* database) const;

private:
    mutable std::mutex m_mutex;
    ZelMap<ZelString, ISQL*> m_databases;
};

} // namespace zel::datastorage::sqlite

#endif
