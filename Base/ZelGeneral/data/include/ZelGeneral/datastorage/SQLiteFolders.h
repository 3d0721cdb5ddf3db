// The folders of the SQLite databases on the data disk: "SQLITE-DATABASES"
// for the database files and "SQLITE-TEMPORARY" for SQLite's temporary files.
//
// The data disk's root folder is a native path (SQLite opens its files
// itself). By default it is the OS shell's data disk (OSH_hasDataDisk,
// OSH_getDataDiskPath) as the file shell resolves it; setDataDiskRoot
// replaces it (tests point it at a temporary folder). The folders are made
// and removed through the file shell.
#ifndef ZELGENERAL_DATASTORAGE_SQLITEFOLDERS_H
#define ZELGENERAL_DATASTORAGE_SQLITEFOLDERS_H

#include <string>

namespace zel::datastorage::sqlite {

class SQLiteFolders {
public:
    static constexpr const char* kDatabaseFolder = "SQLITE-DATABASES";
    static constexpr const char* kTemporaryFolder = "SQLITE-TEMPORARY";

    // Replaces the data disk's root folder; an empty text means "no data
    // disk". Thread-safe.
    static void setDataDiskRoot(const std::string& root);
    // Returns to the OS shell's data disk.
    static void useOsDataDisk();
    // The root folder without a trailing separator; false without data disk.
    static bool getDataDiskRoot(std::string& root);

    // Once per process (later calls do nothing), under the singleton mutex:
    // with a data disk, SQLITE-TEMPORARY is removed with its contents,
    // created anew and made SQLite's temporary folder; a failed creation is
    // reported. Without a data disk SQLite keeps its own default.
    static void setUpTemporaryFolder();

    // For tests only: the next setUpTemporaryFolder works again and SQLite
    // uses its default temporary folder. Not thread-safe.
    static void resetTemporaryFolderForTesting();
};

} // namespace zel::datastorage::sqlite

#endif
