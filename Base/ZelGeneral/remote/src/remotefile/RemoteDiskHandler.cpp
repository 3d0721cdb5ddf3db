#include "ZelGeneral/remotefile/RemoteDiskHandler.h"

#include "ZelGeneral/remotefile/RemoteDiskExceptions.h"

namespace zel::remotefile {

RemoteDiskHandler::RemoteDiskHandler(IRemoteFile* remote, long moduleNumber)
    : m_remote(remote), m_moduleNumber(moduleNumber)
{
}

bool RemoteDiskHandler::createDirectory(const ZelFileInfo& info, bool withParents)
{
    return m_remote->dirCreate(info, withParents, m_moduleNumber);
}

bool RemoteDiskHandler::isDirectory(const ZelFileInfo&)
{
    throw DirExistsException();
}

bool RemoteDiskHandler::listFileNames(const ZelFileInfo&, ZelList<ZelString>&, bool, bool, bool)
{
    throw DirException();
}

bool RemoteDiskHandler::listFileData(const ZelFileInfo&, ZelList<ZelFileData>&)
{
    throw DirException();
}

bool RemoteDiskHandler::isDiskPresent(const ZelFileInfo&)
{
    throw IsMediaOkException();
}

bool RemoteDiskHandler::setReadOnlyTree(const ZelFileInfo&, bool, bool)
{
    throw WriteProtectDirException();
}

bool RemoteDiskHandler::countFiles(std::int32_t&, const ZelFileInfo&, const ZelString&)
{
    throw CountFilesInDirRecursiveException();
}

bool RemoteDiskHandler::getDirectorySize(const ZelFileInfo&, std::int32_t&, std::int32_t&, bool)
{
    throw DirSizeException();
}

bool RemoteDiskHandler::listFileNamesRecursive(const ZelFileInfo&, ZelList<ZelString>&, bool, bool, bool)
{
    throw DirRecursiveException();
}

bool RemoteDiskHandler::listFileInfosRecursive(const ZelFileInfo&, ZelList<ZelFileInfo>&, bool, bool, bool)
{
    throw DirRecursiveException();
}

bool RemoteDiskHandler::listFileDataRecursive(const ZelFileInfo&, ZelList<ZelFileData>&)
{
    throw DirRecursiveException();
}

bool RemoteDiskHandler::listDirectories(const ZelFileInfo&, ZelList<ZelFileInfo>&)
{
    throw DirectoryTreeException();
}

bool RemoteDiskHandler::getTotalSpace(const ZelFileInfo&, double&)
{
    throw GetDriveSizeInMBException();
}

bool RemoteDiskHandler::getFreeSpace(const ZelFileInfo&, double&)
{
    throw GetFreeSizeInMBException();
}

bool RemoteDiskHandler::getAllocatedSize(const ZelFileInfo&, std::int32_t, std::int32_t&)
{
    throw GetFileSizeOnDiskException();
}

bool RemoteDiskHandler::isApplicationDiskWriteProtected()
{
    throw IsMainDiskWriteProtectedException();
}

void RemoteDiskHandler::setApplicationDiskWriteProtected(bool)
{
    throw SetMainDiskWriteProtectedException();
}

bool RemoteDiskHandler::isDiskAvailable(DiskPath)
{
    throw IsOkToWriteToDiskException();
}

bool RemoteDiskHandler::remove(const ZelFileInfo&)
{
    throw DeleteFileException();
}

bool RemoteDiskHandler::rename(const ZelFileInfo&, const ZelFileInfo&)
{
    throw RenameFileException();
}

bool RemoteDiskHandler::removeDirectory(const ZelFileInfo&, bool, bool, bool)
{
    throw RemoveDirException();
}

} // namespace zel::remotefile
