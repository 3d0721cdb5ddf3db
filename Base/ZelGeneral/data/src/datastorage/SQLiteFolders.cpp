#include "ZelGeneral/datastorage/SQLiteFolders.h"

#include <atomic>
#include <mutex>
#include <sqlite3.h>

#include "Hw/OshApplicationFolders.h"
#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace zel::datastorage::sqlite {

namespace {

std::mutex g_rootMutex;
bool g_rootSet = false;
std::string g_root;
std::atomic<bool> g_temporaryDone{false};

std::string withoutTrailingSeparator(std::string path)
{
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) {
        path.pop_back();
    }
    return path;
}

} // namespace

void SQLiteFolders::setDataDiskRoot(const std::string& root)
{
    std::lock_guard<std::mutex> lock(g_rootMutex);
    g_rootSet = true;
    g_root = withoutTrailingSeparator(root);
}

void SQLiteFolders::useOsDataDisk()
{
    std::lock_guard<std::mutex> lock(g_rootMutex);
    g_rootSet = false;
    g_root.clear();
}

bool SQLiteFolders::getDataDiskRoot(std::string& root)
{
    {
        std::lock_guard<std::mutex> lock(g_rootMutex);
        if (g_rootSet) {
            root = g_root;
            return !root.empty();
        }
    }
    if (!OSH_hasDataDisk()) {
        return false;
    }
    root = withoutTrailingSeparator(FSH_getNativePath(OSH_getDataDiskPath()));
    return !root.empty();
}

void SQLiteFolders::setUpTemporaryFolder()
{
    if (g_temporaryDone.load(std::memory_order_acquire)) {
        return;
    }
    lockSingletonMutex();
    if (!g_temporaryDone.load(std::memory_order_acquire)) {
        std::string root;
        if (getDataDiskRoot(root)) {
            const std::string folder = root + "/" + kTemporaryFolder;
            if (FSH_isDirectory(folder.c_str())) {
                FSH_removeDirectory(folder.c_str(), true);
            }
            if (FSH_createDirectory(folder.c_str())) {
                sqlite3_free(sqlite3_temp_directory);
                sqlite3_temp_directory = sqlite3_mprintf("%s", folder.c_str());
            } else {
                DebugInfo::reportAssert("SQLite", 50);
            }
        }
        g_temporaryDone.store(true, std::memory_order_release);
    }
    unlockSingletonMutex();
}

void SQLiteFolders::resetTemporaryFolderForTesting()
{
    sqlite3_free(sqlite3_temp_directory);
    sqlite3_temp_directory = nullptr;
    g_temporaryDone.store(false, std::memory_order_release);
}

} // namespace zel::datastorage::sqlite
