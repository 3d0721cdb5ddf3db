// zel::remotefile::RemoteDiskHandler: the disk of another node as far as it
// can be reached over an IRemoteFile: directories are created there (one
// directory-create request); every other operation throws its exception of
// RemoteDiskExceptions.h before anything is sent.
#ifndef ZELGENERAL_REMOTEFILE_REMOTEDISKHANDLER_H
#define ZELGENERAL_REMOTEFILE_REMOTEDISKHANDLER_H

#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/remotefile/IRemoteFile.h"

namespace zel::remotefile {

class RemoteDiskHandler : public IDiskHandler {
public:
    // The remote file access is not owned.
    RemoteDiskHandler(IRemoteFile* remote, long moduleNumber);

    bool createDirectory(const ZelFileInfo& info, bool withParents) override;
    bool isDirectory(const ZelFileInfo& info) override;
    bool listFileNames(const ZelFileInfo& info, ZelList<ZelString>& names, bool withDate, bool withTime,
                       bool sorted) override;
    bool listFileData(const ZelFileInfo& info, ZelList<ZelFileData>& entries) override;
    bool isDiskPresent(const ZelFileInfo& info) override;
    bool setReadOnlyTree(const ZelFileInfo& directory, bool readOnly, bool recursive) override;
    bool countFiles(std::int32_t& count, const ZelFileInfo& directory, const ZelString& pattern) override;
    bool getDirectorySize(const ZelFileInfo& directory, std::int32_t& total, std::int32_t& allocated,
                          bool recursive) override;
    bool listFileNamesRecursive(const ZelFileInfo& pattern, ZelList<ZelString>& names, bool withDate, bool withTime,
                                bool sorted) override;
    bool listFileInfosRecursive(const ZelFileInfo& pattern, ZelList<ZelFileInfo>& infos, bool withDate,
                                bool withTime, bool sorted) override;
    bool listFileDataRecursive(const ZelFileInfo& pattern, ZelList<ZelFileData>& entries) override;
    bool listDirectories(const ZelFileInfo& directory, ZelList<ZelFileInfo>& directories) override;
    bool getTotalSpace(const ZelFileInfo& info, double& megabytes) override;
    bool getFreeSpace(const ZelFileInfo& info, double& megabytes) override;
    bool getAllocatedSize(const ZelFileInfo& info, std::int32_t size, std::int32_t& allocated) override;
    bool isApplicationDiskWriteProtected() override;
    void setApplicationDiskWriteProtected(bool on) override;
    bool isDiskAvailable(DiskPath disk) override;
    bool remove(const ZelFileInfo& info) override;
    bool rename(const ZelFileInfo& info, const ZelFileInfo& newInfo) override;
    bool removeDirectory(const ZelFileInfo& directory, bool recursive, bool clearReadOnly, bool keep) override;

private:
    IRemoteFile* m_remote;
    long m_moduleNumber;
};

} // namespace zel::remotefile

#endif
