// DbFactory: database files in the folder "SQLITE-DATABASES" of the data
// disk (see SQLiteFolders). The caller owns each database it creates.
#ifndef ZELGENERAL_DATASTORAGE_DBFACTORY_H
#define ZELGENERAL_DATASTORAGE_DBFACTORY_H

#include <exception>

#include "ZelGeneral/datastorage/IDbFactory.h"

namespace zel::datastorage::sqlite {

// There is no data disk.
class ooops : public std::exception {
public:
    const char* what() const noexcept override { return "No data disk"; }
};

// The database folder is missing and cannot be created.
class ooopsCreateDirectory : public std::exception {
public:
    const char* what() const noexcept override { return "Could not create directory"; }
};

class DbFactory : public IDbFactory {
public:
    // The process-wide factory, created on first use under the singleton
    // mutex.
    static DbFactory* instance();

    // A new SQLite on "<data disk>/SQLITE-DATABASES/<name>" (the name as
    // given); creates the folder when needed. Throws ooops without a data
    // disk and ooopsCreateDirectory when the folder cannot be made. A failure
    // to open is only reported.
    ISQL* create(const char* name, bool exclusive, std::int32_t openMode, bool foreignKeys) override;
};

} // namespace zel::datastorage::sqlite

#endif
