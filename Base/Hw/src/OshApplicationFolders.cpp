#include "Hw/OshApplicationFolders.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "Hw/HwModulePerformance.h"
#include "Hw/file_shell.h"
#include "NativePath.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kCurrentDirectory[] = ".\\";
const char kOshApplicationFoldersSource[] = "os_shell_nt_shared";

struct DiskFolders {
    bool done = false;
    bool hasDataDisk = false;
    std::string name;
    std::string application = kCurrentDirectory;
    std::string slot1 = kCurrentDirectory;
    std::string slot2 = kCurrentDirectory;
    std::string dataDisk = kCurrentDirectory;
};

DiskFolders& folders()
{
    static DiskFolders s_folders;
    return s_folders;
}

std::atomic<std::int32_t> s_slotPresent[2] = {{1}, {1}};

struct DiskLabels {
    std::mutex lock;
    std::map<int, std::string> labels;
};

DiskLabels& diskLabels()
{
    static DiskLabels s_labels;
    return s_labels;
}

// Creates the folder (an existing one is fine; failures are not looked at)
// and gives its path with the trailing backslash.
std::string makeFolder(const std::string& path)
{
    ::mkdir(zel::hw::toNativePath(path).c_str(), 0777);
    return path + "\\";
}

} // namespace

void OSH_initDisks(const char* applicationName, bool createFolders)
{
    DiskFolders& state = folders();
    if (state.done) {
        return;
    }
    state.done = true;
    state.name = applicationName != nullptr ? applicationName : "";
    if (!createFolders) {
        return;
    }
    char workingDirectory[OSH_MAX_DISK_PATH + 1];
    if (::getcwd(workingDirectory, sizeof workingDirectory) == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    const std::string base = std::string(workingDirectory) + "\\" + state.name;
    if (base.size() + std::strlen("\\Slot1\\") > static_cast<std::size_t>(OSH_MAX_DISK_PATH)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, base.size());
        return;
    }
    state.application = makeFolder(base);
    state.slot1 = makeFolder(base + "\\Slot1");
    state.slot2 = makeFolder(base + "\\Slot2");
    if (HwModulePerformance::instance()->hasMoreThanOneDiskPart()) {
        if (base.size() + std::strlen("\\DataDisk\\") > static_cast<std::size_t>(OSH_MAX_DISK_PATH)) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, base.size());
            return;
        }
        state.dataDisk = makeFolder(base + "\\DataDisk");
        state.hasDataDisk = true;
    }
}

const char* OSH_getApplicationName()
{
    return folders().name.c_str();
}

const char* OSH_getApplicationDiskPath()
{
    return folders().application.c_str();
}

const char* OSH_getSlot1Path()
{
    return folders().slot1.c_str();
}

const char* OSH_getSlot2Path()
{
    return folders().slot2.c_str();
}

const char* OSH_getDataDiskPath()
{
    if (!folders().hasDataDisk) {
        DebugInfo::reportAssert(kOshApplicationFoldersSource, 1317);
        return "";
    }
    return folders().dataDisk.c_str();
}

bool OSH_hasDataDisk()
{
    return folders().hasDataDisk;
}

const char* OSH_getDiskPath(int disk)
{
    switch (disk) {
    case 1:
        return OSH_getApplicationDiskPath();
    case 2:
        return OSH_getSlot1Path();
    case 3:
        return OSH_getSlot2Path();
    case 4:
        return OSH_getDataDiskPath();
    default:
        return "";
    }
}

bool OSH_isSlotMediumPresent(int slot)
{
    if (slot < 0 || slot > 1) {
        DebugInfo::reportAssertValue(kOshApplicationFoldersSource, 1331, slot);
        return false;
    }
    struct stat status;
    const std::string folder = zel::hw::toNativePath(slot == 0 ? OSH_getSlot1Path() : OSH_getSlot2Path());
    return s_slotPresent[slot].load() != 0 && ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void OSH_setSlotMediumPresent(int slot, bool present)
{
    if (slot < 0 || slot > 1) {
        DebugInfo::reportAssertValue(kOshApplicationFoldersSource, 1341, slot);
        return;
    }
    s_slotPresent[slot].store(present ? 1 : 0);
}

void OSH_writeDiskMarkerFile(int disk, const char* name)
{
    if (disk < 1 || disk > 4) {
        DebugInfo::reportAssertValue(kOshApplicationFoldersSource, 1643, disk);
        return;
    }
    if (disk == 1) {
        DebugInfo::reportAssert(kOshApplicationFoldersSource, 1630);
        return;
    }
    if (disk == 4 && !OSH_hasDataDisk()) {
        DebugInfo::reportAssert(kOshApplicationFoldersSource, 1638);
        return;
    }
    const std::string text = name != nullptr ? name : "";
    const std::string path = zel::hw::toNativePath(std::string(OSH_getDiskPath(disk)) + text + ".txt");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        DebugInfo::reportAssert(kOshApplicationFoldersSource, 1654);
        return;
    }
    const std::string content = text + "\n\r";
    std::fwrite(content.data(), 1, content.size(), file);
    FSH_closeWrittenStream(file, path.c_str());
}

bool OSH_getDriveSerial(const char* /*path*/, char* buffer)
{
    std::memcpy(buffer, OSH_DRIVE_SERIAL, sizeof OSH_DRIVE_SERIAL);
    return true;
}

std::uint32_t OSH_getVolumeSerial(const char* rootPath)
{
    struct statvfs info;
    if (rootPath == nullptr || ::statvfs(zel::hw::toNativePath(rootPath).c_str(), &info) != 0) {
        return 0;
    }
    return static_cast<std::uint32_t>(info.f_fsid);
}

ZelString OSH_makeApplicationPath(const char* name)
{
    ZelString path(OSH_getApplicationDiskPath());
    path.append(name != nullptr ? name : "");
    return path;
}

void OSH_clearText(char* buffer)
{
    buffer[0] = '\0';
}

bool OSH_setDiskLabel(int disk, const char* label)
{
    DiskLabels& state = diskLabels();
    std::lock_guard<std::mutex> guard(state.lock);
    state.labels[disk] = label != nullptr ? label : "";
    return true;
}

bool OSH_getDiskLabel(int disk, ZelString& label)
{
    DiskLabels& state = diskLabels();
    std::lock_guard<std::mutex> guard(state.lock);
    const auto found = state.labels.find(disk);
    label = ZelString(found != state.labels.end() ? found->second.c_str() : "");
    return true;
}

void OSH_resetDisksForTesting()
{
    folders() = DiskFolders();
    {
        DiskLabels& state = diskLabels();
        std::lock_guard<std::mutex> guard(state.lock);
        state.labels.clear();
    }
    s_slotPresent[0].store(1);
    s_slotPresent[1].store(1);
}
