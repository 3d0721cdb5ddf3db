// The exceptions of the remote disk's refused operations: one class per
// operation, without data, what() naming the operation
// ("RemoteDiskHandler::dirExists is not implemented" and so on).
#ifndef ZELGENERAL_REMOTEFILE_REMOTEDISKEXCEPTIONS_H
#define ZELGENERAL_REMOTEFILE_REMOTEDISKEXCEPTIONS_H

#include <exception>

class DirExistsException : public std::exception {
public:
    const char* what() const noexcept override;
};

class DirException : public std::exception {
public:
    const char* what() const noexcept override;
};

class CountFilesInDirRecursiveException : public std::exception {
public:
    const char* what() const noexcept override;
};

class DeleteFileException : public std::exception {
public:
    const char* what() const noexcept override;
};

class RenameFileException : public std::exception {
public:
    const char* what() const noexcept override;
};

class RemoveDirException : public std::exception {
public:
    const char* what() const noexcept override;
};

class DirSizeException : public std::exception {
public:
    const char* what() const noexcept override;
};

class DirRecursiveException : public std::exception {
public:
    const char* what() const noexcept override;
};

class GetFreeSizeInMBException : public std::exception {
public:
    const char* what() const noexcept override;
};

class GetFileSizeOnDiskException : public std::exception {
public:
    const char* what() const noexcept override;
};

class GetDriveSizeInMBException : public std::exception {
public:
    const char* what() const noexcept override;
};

class IsMainDiskWriteProtectedException : public std::exception {
public:
    const char* what() const noexcept override;
};

class SetMainDiskWriteProtectedException : public std::exception {
public:
    const char* what() const noexcept override;
};

class IsOkToWriteToDiskException : public std::exception {
public:
    const char* what() const noexcept override;
};

class IsMediaOkException : public std::exception {
public:
    const char* what() const noexcept override;
};

class WriteProtectDirException : public std::exception {
public:
    const char* what() const noexcept override;
};

class DirectoryTreeException : public std::exception {
public:
    const char* what() const noexcept override;
};

#endif
