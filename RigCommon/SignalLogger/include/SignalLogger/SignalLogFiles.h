// The files of the signal logging: RAM files from the file factory, disk
// files over the disks of the given OS shell (null: the process-wide one),
// so that the disk's availability and its folders come from one place.
#ifndef SIGNALLOGGER_SIGNALLOGFILES_H
#define SIGNALLOGGER_SIGNALLOGFILES_H

#include <memory>

#include "Hw/OsShell.h"
#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace siglog {

std::shared_ptr<ZelFile> createSignalLogFile(const ZelFileInfo& info, zel::hw::IOsShell* osShell);

} // namespace siglog

#endif
