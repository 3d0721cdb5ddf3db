// FileSelector: one file object of each kind, and the choice among them for
// a file description: type 0 the disk file (16-bit text kind for format 1),
// any other type the RAM file (16-bit text kind for format 1). UTF-8
// (format 2) selects the plain kinds.
#ifndef ZELGENERAL_FILE_FILESELECTOR_H
#define ZELGENERAL_FILE_FILESELECTOR_H

#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileUC.h"
#include "ZelGeneral/file/ZelRamFile.h"

class FileSelector {
public:
    FileSelector();
    FileSelector(const FileSelector&) = delete;
    FileSelector& operator=(const FileSelector&) = delete;

    // The chosen file, given the description (a RAM file its name).
    ZelFile& select(const ZelFileInfo& info);
    // The last choice; the disk file before the first.
    ZelFile& getFile() { return *m_selected; }

private:
    ZelDiskFile m_diskFile;
    ZelDiskFileUC m_diskFileUC;
    ZelRamFile m_ramFile;
    ZelRamFileUC m_ramFileUC;
    ZelFile* m_selected;
};

#endif
