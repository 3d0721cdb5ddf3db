#ifndef ZELGENERAL_CANFTP_CANFTPLOCALFILES_H
#define ZELGENERAL_CANFTP_CANFTPLOCALFILES_H

#include <cstdint>

#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelFileInfo.h"

// The file commands of the file transfer over CAN as they run on this
// module's own disks, shared by the client (local requests) and the server
// (requests of other modules). Every operation answers a result code of
// CanFtpResult.
class CanFtpLocalFiles {
public:
    // 3 when the file's disk is not available for writing, else 0. RAM files
    // are always available.
    std::int32_t checkDisk(const ZelFileInfo& file);
    // Lists the directory's entries (its pattern, "*.*" when it names none)
    // into the output file opened for text writing, with the date and time
    // columns as chosen: 3 disk, 2 output cannot be opened, 6 listing failed.
    std::int32_t list(const ZelFileInfo& directory, const ZelFileInfo& output, bool withDate, bool withTime);
    // Copies source into target: 3 when either disk is not available, 2 when
    // the copy fails.
    std::int32_t copy(const ZelFileInfo& source, const ZelFileInfo& target);
    std::int32_t createDirectory(const ZelFileInfo& directory);
    // Not recursive: a directory with contents stays and gives 1.
    std::int32_t removeDirectory(const ZelFileInfo& directory);
    std::int32_t deleteFile(const ZelFileInfo& file);
    std::int32_t setReadOnly(const ZelFileInfo& file, bool readOnly);
    // 4 when the file is read-only, 5 when not.
    std::int32_t queryReadOnly(const ZelFileInfo& file);
    std::int32_t rename(const ZelFileInfo& file, const ZelFileInfo& newName);

    // The commands of one file that the file's own module answers: the disk
    // check, creating and removing a directory, deleting, setting, clearing
    // and querying read-only.
    static bool answers(std::int32_t command);
    // The answer of such a command for the file on this module; 1 for any
    // other command.
    std::int32_t answer(std::int32_t command, const ZelFileInfo& file);

private:
    IDisk m_disk;
};

#endif
