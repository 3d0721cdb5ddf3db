// helvikbase::fbd::FbdTransferFile: the file behind one FBD file object.
// The object's data item holds the file's description as text, and a
// database write can change that text; the transfer file acts only on the
// RAM-disk file that the set-up named for the object. A text that cannot
// be read or parsed, or that names another file type, disk or name, is
// refused with a failed check (source "HelvikBase/Source/fbd/FbdTransferFile")
// and no file is touched.
#ifndef HELVIKBASE_FBD_FBDTRANSFERFILE_H
#define HELVIKBASE_FBD_FBDTRANSFERFILE_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/FileSelector.h"
#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace helvikbase::fbd {

class FbdTransferFile {
public:
    // The RAM-disk file (file type 1, disk 0, format 0) of that name, with
    // the process-wide upper-case switch for names.
    static ZelFileInfo ramDiskFile(const ZelString& name);

    explicit FbdTransferFile(const ZelFileInfo& named);
    FbdTransferFile(const FbdTransferFile&) = delete;
    FbdTransferFile& operator=(const FbdTransferFile&) = delete;

    // The file that the data item names, when it is the named one; null
    // after a failed check.
    ZelFile* select(std::int32_t dataItemId);

    const ZelFileInfo& getNamed() const { return m_named; }

private:
    ZelFileInfo m_named;
    ZelString m_description;
    FileSelector m_selector;
    ZelFileInfo m_fileInfo;
};

} // namespace helvikbase::fbd

#endif
