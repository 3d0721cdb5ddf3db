// zel::remotefile::IRemoteFile: files and directories of another node (a
// module, named by its module number), reached over the network or the CAN
// bus. A remote file is named by a ZelFileInfo as the serving node sees it
// and the module number of that node; an open file by the handle that node
// gave out (0: no file), meaningful only to the IRemoteFile that returned
// it.
//
// Text modes (1, 2, 4) open the file in the matching byte mode on the
// serving node: bytes travel unchanged and line ends are handled by the
// caller. Failures show as a handle or count of 0, false, or times of year
// 0. Implementations belong to their provider; users never delete them.
#ifndef ZELGENERAL_REMOTEFILE_IREMOTEFILE_H
#define ZELGENERAL_REMOTEFILE_IREMOTEFILE_H

#include "ZelBasic/ZelSystemTime.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel::remotefile {

class IRemoteFile {
public:
    // Open modes as ZelFile's: 1 text read, 2 text write, 4 text append, 5
    // byte read, 6 byte write, 8 byte append. The handle, 0 when no file
    // was opened.
    virtual int open(const ZelFileInfo& file, const unsigned& mode, long moduleNumber) = 0;
    virtual void close(int handle) = 0;
    // Bytes placed in the buffer, never more than wanted; 0 at the end of
    // the file or on failure.
    virtual int read(int handle, char* buffer, int wanted) = 0;
    // Bytes written; 0 on failure.
    virtual int write(int handle, const char* data, int length) = 0;
    virtual bool erase(const ZelFileInfo& file, long moduleNumber) = 0;
    // Size in bytes; 0 on failure.
    virtual long getFileSize(const ZelFileInfo& file, long moduleNumber) = 0;
    // True when compress and decompress work.
    virtual bool isCompressionSupported() = 0;
    // The serving node packs the file into name + ".gz".
    virtual bool compress(const ZelFileInfo& file, long moduleNumber) = 0;
    // The serving node unpacks name + ".gz" into the file.
    virtual bool decompress(const ZelFileInfo& file, long moduleNumber) = 0;
    // With recursive the missing parent directories too.
    virtual bool dirCreate(const ZelFileInfo& directory, bool recursive, long moduleNumber) = 0;
    // Null pointers are not wanted; times not obtained come back cleared.
    virtual bool getFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation,
                             ZelSystemTime* lastAccess, ZelSystemTime* lastWrite) = 0;
    // Null pointers leave that time unchanged.
    virtual bool setFileTime(const ZelFileInfo& file, long moduleNumber, ZelSystemTime* creation,
                             ZelSystemTime* lastAccess, ZelSystemTime* lastWrite) = 0;

protected:
    ~IRemoteFile() = default;
};

} // namespace zel::remotefile

#endif
