// Test helper: a file of disk slot 1 by its name, in the standard format
// and with its name as written (not upper-cased), over the OS shell given
// (the program's own when none).
#ifndef ZELGENERAL_TESTS_FILE_SLOTFILE_H
#define ZELGENERAL_TESTS_FILE_SLOTFILE_H

#include "Hw/OsShell.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace filetest {

inline ZelFileInfo slotFile(const char* name, zel::hw::IOsShell* disks = nullptr)
{
    return ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString(name), FORMAT_STANDARD, false, disks);
}

} // namespace filetest

#endif
