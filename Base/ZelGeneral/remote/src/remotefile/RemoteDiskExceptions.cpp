#include "ZelGeneral/remotefile/RemoteDiskExceptions.h"

const char* DirExistsException::what() const noexcept
{
    return "RemoteDiskHandler::dirExists is not implemented";
}

const char* DirException::what() const noexcept
{
    return "RemoteDiskHandler::dir is not implemented";
}

const char* CountFilesInDirRecursiveException::what() const noexcept
{
    return "RemoteDiskHandler::countFilesInDir is not implemented";
}

const char* DeleteFileException::what() const noexcept
{
    return "RemoteDiskHandler::deleteFile is not implemented";
}

const char* RenameFileException::what() const noexcept
{
    return "RemoteDiskHandler::doRename is not implemented";
}

const char* RemoveDirException::what() const noexcept
{
    return "RemoteDiskHandler::removeDir is not implemented";
}

const char* DirSizeException::what() const noexcept
{
    return "RemoteDiskHandler::dirSize is not implemented";
}

const char* DirRecursiveException::what() const noexcept
{
    return "RemoteDiskHandler::dirRecursive is not implemented";
}

const char* GetFreeSizeInMBException::what() const noexcept
{
    return "RemoteDiskHandler::getFreeSizeInMB is not implemented";
}

const char* GetFileSizeOnDiskException::what() const noexcept
{
    return "RemoteDiskHandler::getFileSizeOnDisk is not implemented";
}

const char* GetDriveSizeInMBException::what() const noexcept
{
    return "RemoteDiskHandler::getDriveSizeInMB is not implemented";
}

const char* IsMainDiskWriteProtectedException::what() const noexcept
{
    return "RemoteDiskHandler::isMainDiskWriteProtected is not implemented";
}

const char* SetMainDiskWriteProtectedException::what() const noexcept
{
    return "RemoteDiskHandler::setMainDiskWriteProtected is not implemented";
}

const char* IsOkToWriteToDiskException::what() const noexcept
{
    return "RemoteDiskHandler::isOkToWriteToDisk is not implemented";
}

const char* IsMediaOkException::what() const noexcept
{
    return "RemoteDiskHandler::isMediaOk is not implemented";
}

const char* WriteProtectDirException::what() const noexcept
{
    return "RemoteDiskHandler::writeProtectDir is not implemented";
}

const char* DirectoryTreeException::what() const noexcept
{
    return "RemoteDiskHandler::directoryTree is not implemented";
}
