/*
 * Tries to open each file of a fixed table through the given shell and turns each failure into a
 * line that names the path and the fallback; nothing here stops the start.
 */
#include "KMApp/KMAppFiles.h"

#include <memory>
#include <string>

#include "Hw/PrintList.h"
#include "Hw/file_shell.h"
#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace {

// The fallback ends the sentence begun by "not found: ", so it starts in lower case and has no
// full stop.
struct AppFile {
    DiskPath disk;
    const char* name;
    const char* fallback;
};

const AppFile kAppFiles[] = {
    {DISK_APPLICATION, "ENG_TBL.TXT", "the English texts read \"UNDEFINED\""},
    {DISK_APPLICATION, "SWE_TBL.TXT", "the Swedish texts read \"ODEFINIERAD\""},
    {DISK_APPLICATION, "quoraddress.txt",
     "every module is addressed at 127.0.0.1, port 19000 (-port=) plus its module number"},
    {DISK_SLOT1, "SIGLOGCFG.TXT",
     "the signal log configuration is asked of display module 10 over the bus; without it no signal is logged"},
};

} // namespace

std::vector<std::string> missingAppFileLines(zel::hw::IOsShell* osShell)
{
    std::vector<std::string> lines;
    for (const AppFile& file : kAppFiles) {
        const ZelFileInfo info(FILE_TYPE_DISK, file.disk, ZelString(file.name), FORMAT_STANDARD,
                               FSH_isUpperCaseNames(), osShell);
        std::shared_ptr<ZelFile> opened = ZelFileFactory().create(info);
        // A file that exists but cannot be read is reported like an absent one, as the program
        // falls back in both cases.
        if (!opened || !opened->isReadable()) {
            // Named as it is written in the folder: the file shell finds it
            // in either case.
            const ZelFileInfo named(FILE_TYPE_DISK, file.disk, ZelString(file.name), FORMAT_STANDARD, false, osShell);
            lines.push_back("File " + FSH_getNativePath(named.getFullPath(false).c_str()) + " not found: " +
                            file.fallback);
        }
    }
    return lines;
}

void reportMissingAppFiles()
{
    for (const std::string& line : missingAppFileLines(nullptr)) {
        // The line is passed as an argument, not as the format, so a percent sign in a path is
        // printed as it stands.
        printText("%s", line.c_str());
    }
}
