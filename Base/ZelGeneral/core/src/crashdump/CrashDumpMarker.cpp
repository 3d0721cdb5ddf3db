#include "ZelGeneral/crashdump/CrashDumpMarker.h"

#include "Hw/OshApplicationFolders.h"
#include "Hw/file_shell.h"
#include "Hw/os_shell_faults.h"
#include "Hw/os_shell_time.h"

namespace {

constexpr int kDataDisk = 4;
constexpr const char kFolder[] = "CRASHDUMP";

void writeOnFault(int, const char*)
{
    CrashDumpMarker::write();
}

} // namespace

ZelString CrashDumpMarker::makeName()
{
    OSH_LocalTime now{};
    OSH_getLocalTime(now);
    ZelString name;
    name.format("%s\\%04d-%02d-%02d_%02d%02d%02d", kFolder, now.year, now.month, now.day, now.hour, now.minute,
                now.second);
    return name;
}

void CrashDumpMarker::createFolder()
{
    if (!OSH_hasDataDisk()) {
        return;
    }
    ZelString folder(OSH_getDiskPath(kDataDisk));
    folder.append(kFolder);
    FSH_createDirectory(folder.c_str());
}

void CrashDumpMarker::write()
{
    if (!OSH_hasDataDisk()) {
        return;
    }
    createFolder();
    OSH_writeDiskMarkerFile(kDataDisk, makeName().c_str());
}

void CrashDumpMarker::installFaultHook()
{
    OSH_installExceptionTranslator();
    OSH_setCrashDumpHook(&writeOnFault);
}
