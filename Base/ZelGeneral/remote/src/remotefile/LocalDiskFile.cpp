#include "ZelGeneral/remotefile/LocalDiskFile.h"

#include <cstring>

#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/remotefile/SingletonLocalDiskFileIDFactory.h"

namespace zel::remotefile {

namespace {

// Text modes 1 to 4 become the byte modes 5 to 8.
int byteMode(std::uint32_t mode)
{
    return mode >= 1 && mode <= 4 ? static_cast<int>(mode) + 4 : static_cast<int>(mode);
}

std::shared_ptr<ZelFile> fileFor(const ZelFileInfo& file)
{
    ZelFileFactory factory;
    return factory.create(file);
}

} // namespace

LocalDiskFile::~LocalDiskFile()
{
    for (auto& entry : m_files) {
        entry.second->close();
    }
}

bool LocalDiskFile::isConfined(const ZelFileInfo& file)
{
    if (file.getFileType() != FILE_TYPE_DISK && file.getFileType() != FILE_TYPE_RAM) {
        return false;
    }
    const ZelString& name = file.getName();
    return ZelFileInfo::isSafeName(name) && std::strchr(name.c_str(), ':') == nullptr;
}

std::uint32_t LocalDiskFile::open(const ZelFileInfo& file, const std::uint32_t* mode)
{
    if (!isConfined(file) || mode == nullptr) {
        return 0;
    }
    std::shared_ptr<ZelFile> opened = fileFor(file);
    const std::uint32_t id = SingletonLocalDiskFileIDFactory::instance()->getNextId();
    if (!opened->open(byteMode(*mode))) {
        return 0;
    }
    m_files[id] = opened;
    m_openCount.store(m_files.size());
    return id;
}

std::shared_ptr<ZelFile> LocalDiskFile::find(std::uint32_t id) const
{
    const auto at = m_files.find(id);
    return at == m_files.end() ? nullptr : at->second;
}

void LocalDiskFile::close(std::uint32_t id)
{
    const auto at = m_files.find(id);
    if (at == m_files.end()) {
        return;
    }
    at->second->close();
    m_files.erase(at);
    m_openCount.store(m_files.size());
}

std::int32_t LocalDiskFile::read(std::uint32_t id, void* buffer, std::int32_t count)
{
    std::shared_ptr<ZelFile> file = find(id);
    if (!file || buffer == nullptr || count < 1) {
        return 0;
    }
    return file->read(buffer, 1, count);
}

std::int32_t LocalDiskFile::write(std::uint32_t id, const void* data, std::int32_t count)
{
    std::shared_ptr<ZelFile> file = find(id);
    if (!file || data == nullptr || count < 1) {
        return 0;
    }
    return file->write(data, 1, count);
}

bool LocalDiskFile::erase(const ZelFileInfo& file)
{
    return isConfined(file) && fileFor(file)->remove();
}

std::uint32_t LocalDiskFile::getFileSize(const ZelFileInfo& file)
{
    return isConfined(file) ? fileFor(file)->getSize() : 0;
}

bool LocalDiskFile::getFileTime(const ZelFileInfo& file, ZelSystemTime* creation, ZelSystemTime* lastAccess,
                                ZelSystemTime* lastWrite)
{
    return isConfined(file) && fileFor(file)->getFileTime(creation, lastAccess, lastWrite);
}

bool LocalDiskFile::setFileTime(const ZelFileInfo& file, const ZelSystemTime* creation,
                                const ZelSystemTime* lastAccess, const ZelSystemTime* lastWrite)
{
    return isConfined(file) && fileFor(file)->setFileTime(creation, lastAccess, lastWrite);
}

} // namespace zel::remotefile
