#include "ZelGeneral/canftp/CanFtpLocalFiles.h"

#include <memory>

#include "ZelGeneral/canftp/CanFtpResult.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace {

std::int32_t fileDoneOrFailed(bool done)
{
    return done ? CanFtpResult::kDone : CanFtpResult::kFailed;
}

struct LocalFileCommand {
    std::int32_t command;
    std::int32_t (*answer)(CanFtpLocalFiles& files, const ZelFileInfo& file);
};

const LocalFileCommand kLocalFileCommands[] = {
    {CanFtpCommand::kDiskCheck, [](CanFtpLocalFiles& files, const ZelFileInfo& file) { return files.checkDisk(file); }},
    {CanFtpCommand::kCreateDirectory,
     [](CanFtpLocalFiles& files, const ZelFileInfo& file) { return files.createDirectory(file); }},
    {CanFtpCommand::kRemoveDirectory,
     [](CanFtpLocalFiles& files, const ZelFileInfo& file) { return files.removeDirectory(file); }},
    {CanFtpCommand::kDeleteFile,
     [](CanFtpLocalFiles& files, const ZelFileInfo& file) { return files.deleteFile(file); }},
    {CanFtpCommand::kSetReadOnly,
     [](CanFtpLocalFiles& files, const ZelFileInfo& file) { return files.setReadOnly(file, true); }},
    {CanFtpCommand::kClearReadOnly,
     [](CanFtpLocalFiles& files, const ZelFileInfo& file) { return files.setReadOnly(file, false); }},
    {CanFtpCommand::kQueryReadOnly,
     [](CanFtpLocalFiles& files, const ZelFileInfo& file) { return files.queryReadOnly(file); }},
};

const LocalFileCommand* localFileCommand(std::int32_t command)
{
    for (const LocalFileCommand& entry : kLocalFileCommands) {
        if (entry.command == command) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

bool CanFtpLocalFiles::answers(std::int32_t command)
{
    return localFileCommand(command) != nullptr;
}

std::int32_t CanFtpLocalFiles::answer(std::int32_t command, const ZelFileInfo& file)
{
    const LocalFileCommand* entry = localFileCommand(command);
    return entry != nullptr ? entry->answer(*this, file) : CanFtpResult::kFailed;
}

std::int32_t CanFtpLocalFiles::checkDisk(const ZelFileInfo& file)
{
    if (file.getFileType() == FILE_TYPE_RAM || m_disk.isDiskAvailable(file.getDisk())) {
        return CanFtpResult::kDone;
    }
    return CanFtpResult::kDiskNotAvailable;
}

std::int32_t CanFtpLocalFiles::list(const ZelFileInfo& directory, const ZelFileInfo& output, bool withDate,
                                    bool withTime)
{
    if (checkDisk(output) != CanFtpResult::kDone) {
        return CanFtpResult::kDiskNotAvailable;
    }
    ZelFileFactory factory;
    std::shared_ptr<ZelFile> file = factory.create(output);
    if (!file || !file->open(2)) {
        return CanFtpResult::kFileError;
    }
    const bool listed = m_disk.writeFileNames(directory, *file, withDate, withTime);
    file->close();
    return listed ? CanFtpResult::kDone : CanFtpResult::kListFailed;
}

std::int32_t CanFtpLocalFiles::copy(const ZelFileInfo& source, const ZelFileInfo& target)
{
    if (checkDisk(source) != CanFtpResult::kDone || checkDisk(target) != CanFtpResult::kDone) {
        return CanFtpResult::kDiskNotAvailable;
    }
    ZelFileFactory factory;
    std::shared_ptr<ZelFile> from = factory.create(source);
    std::shared_ptr<ZelFile> to = factory.create(target);
    if (!from || !to || !to->copyFrom(*from, true)) {
        return CanFtpResult::kFileError;
    }
    return CanFtpResult::kDone;
}

std::int32_t CanFtpLocalFiles::createDirectory(const ZelFileInfo& directory)
{
    return fileDoneOrFailed(m_disk.createDirectory(directory, false));
}

std::int32_t CanFtpLocalFiles::removeDirectory(const ZelFileInfo& directory)
{
    return fileDoneOrFailed(m_disk.isDirectory(directory) && m_disk.removeDirectory(directory, false, false, false));
}

std::int32_t CanFtpLocalFiles::deleteFile(const ZelFileInfo& file)
{
    return fileDoneOrFailed(m_disk.remove(file));
}

std::int32_t CanFtpLocalFiles::setReadOnly(const ZelFileInfo& file, bool readOnly)
{
    return fileDoneOrFailed(m_disk.exists(file) && m_disk.setReadOnly(file, readOnly));
}

std::int32_t CanFtpLocalFiles::queryReadOnly(const ZelFileInfo& file)
{
    return m_disk.isReadOnly(file) ? CanFtpResult::kReadOnly : CanFtpResult::kNotReadOnly;
}

std::int32_t CanFtpLocalFiles::rename(const ZelFileInfo& file, const ZelFileInfo& newName)
{
    return fileDoneOrFailed(m_disk.rename(file, newName));
}
