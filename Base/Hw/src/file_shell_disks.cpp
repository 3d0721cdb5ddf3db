// The file shell: disk figures, disk names and the process-wide switches.
#include <sys/statvfs.h>

#include <atomic>
#include <mutex>

#include "FileShellPath.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/file_shell.h"

namespace {

constexpr int kDiskCount = 5;
constexpr double kBytesPerMB = 1048576.0;

std::atomic<bool> s_applicationDiskWriteProtected{true};
std::atomic<bool> s_upperCaseNames{true};

struct DiskNames {
    std::mutex lock;
    ZelString names[kDiskCount] = {"NoDisk", "MainDisk", "Slot1Disk", "Slot2Disk", "DataDisk"};
};

DiskNames& diskNames()
{
    static DiskNames s_names;
    return s_names;
}

bool fileSystemOf(const char* path, struct statvfs& status)
{
    return ::statvfs(zel::hw::fsh::resolve(path).c_str(), &status) == 0;
}

std::uint64_t blockSize(const struct statvfs& status)
{
    return status.f_frsize != 0 ? status.f_frsize : status.f_bsize;
}

// The MiB of the block count (all blocks or the free ones) of the file
// system that holds the path; false, megabytes unchanged, without one.
bool blocksMB(const char* path, fsblkcnt_t statvfs::*count, double& megabytes)
{
    struct statvfs status;
    if (!fileSystemOf(path, status)) {
        return false;
    }
    megabytes = static_cast<double>(status.*count) * static_cast<double>(blockSize(status)) / kBytesPerMB;
    return true;
}

} // namespace

bool FSH_getDiskSizeMB(const char* rootPath, double& sizeMB)
{
    return blocksMB(rootPath, &statvfs::f_blocks, sizeMB);
}

bool FSH_getDiskFreeMB(const char* rootPath, double& freeMB)
{
    return blocksMB(rootPath, &statvfs::f_bfree, freeMB);
}

std::uint32_t FSH_getAllocatedSize(const char* path, std::uint32_t size)
{
    struct statvfs status;
    if (!fileSystemOf(path, status) || blockSize(status) == 0) {
        return size;
    }
    std::uint64_t block = blockSize(status);
    std::uint64_t rounded = (static_cast<std::uint64_t>(size) + block - 1) / block * block;
    return static_cast<std::uint32_t>(rounded);
}

int FSH_formatDrive(char, zel::hw::IFormatProgress* progress)
{
    if (progress != nullptr) {
        for (int percent = 10; percent <= 100; percent += 10) {
            progress->setValue(percent);
            progress->update();
            OSH_sleep(200);
        }
    }
    return 2;
}

bool FSH_getDiskSerial(int, ZelString& serial)
{
    serial = OSH_DRIVE_SERIAL;
    return true;
}

bool FSH_getDiskName(int disk, ZelString& name)
{
    if (disk < 0 || disk >= kDiskCount) {
        return false;
    }
    DiskNames& names = diskNames();
    std::lock_guard<std::mutex> guard(names.lock);
    name = names.names[disk];
    return true;
}

bool FSH_setDiskName(int disk, const ZelString& name)
{
    if (disk < 0 || disk >= kDiskCount) {
        return false;
    }
    DiskNames& names = diskNames();
    std::lock_guard<std::mutex> guard(names.lock);
    names.names[disk] = name;
    return true;
}

bool FSH_isApplicationDiskWriteProtected()
{
    return s_applicationDiskWriteProtected.load();
}

void FSH_setApplicationDiskWriteProtected(bool on)
{
    s_applicationDiskWriteProtected.store(on);
}

bool FSH_isUpperCaseNames()
{
    return s_upperCaseNames.load();
}

void FSH_setUpperCaseNames(bool on)
{
    s_upperCaseNames.store(on);
}
