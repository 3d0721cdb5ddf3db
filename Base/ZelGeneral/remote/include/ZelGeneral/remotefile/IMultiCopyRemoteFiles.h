// zel::remotefile::IMultiCopyRemoteFiles: one local file copied to several
// nodes, in the order of the target list. What the compress flag does and
// how progress is reported (through the optional scaling) is the
// implementation's.
#ifndef ZELGENERAL_REMOTEFILE_IMULTICOPYREMOTEFILES_H
#define ZELGENERAL_REMOTEFILE_IMULTICOPYREMOTEFILES_H

#include "ZelBasic/ZelList.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class IDbLinearScaling;

namespace zel::remotefile {

class IMultiCopyRemoteFiles {
public:
    // True when every target received the file.
    virtual bool copy(const ZelFileInfo& source, const ZelList<long int>& targets, const ZelFileInfo& destination,
                      bool compress, IDbLinearScaling* progress) = 0;

protected:
    ~IMultiCopyRemoteFiles() = default;
};

} // namespace zel::remotefile

#endif
