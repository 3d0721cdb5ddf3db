/*
 * Opens database files in one folder under the data disk root and creates that folder when it is
 * missing. Each call of create makes a new SQLite object.
 */
#include "ZelGeneral/datastorage/DbFactory.h"

#include <string>

#include "Hw/file_shell.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/datastorage/SQLite.h"
#include "ZelGeneral/datastorage/SQLiteFolders.h"

namespace zel::datastorage::sqlite {

DbFactory* DbFactory::instance()
{
    return Singleton<DbFactory>::getInstance();
}

ISQL* DbFactory::create(const char* name, bool exclusive, std::int32_t openMode, bool foreignKeys)
{
    std::string root;
    if (!SQLiteFolders::getDataDiskRoot(root)) {
        throw ooops();
    }
    const std::string folder = root + "/" + SQLiteFolders::kDatabaseFolder;
    if (!FSH_isDirectory(folder.c_str()) && !FSH_createDirectory(folder.c_str())) {
        throw ooopsCreateDirectory();
    }
    // A null name counts as empty, since adding a null pointer to a std::string is undefined.
    const std::string path = folder + "/" + (name != nullptr ? name : "");
    return new SQLite(path.c_str(), exclusive, openMode, foreignKeys);
}

} // namespace zel::datastorage::sqlite
