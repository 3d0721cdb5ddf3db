// IDbFactory: where databases come from (files on the data disk, named
// in-memory databases).
#ifndef ZELGENERAL_DATASTORAGE_IDBFACTORY_H
#define ZELGENERAL_DATASTORAGE_IDBFACTORY_H

#include <cstdint>

#include "ZelGeneral/datastorage/ISQL.h"

namespace zel::datastorage {

class IDbFactory {
public:
    virtual ~IDbFactory();
    // The database of the name, opened with the flags (see SQLite::open).
    // Who owns the result is the factory's own rule.
    virtual ISQL* create(const char* name, bool exclusive, std::int32_t openMode, bool foreignKeys) = 0;
};

} // namespace zel::datastorage

#endif
