#include "ZelGeneral/file/ZelFile.h"

#include <atomic>
#include <mutex>

#include "Hw/ZelMutex.h"
#include "ZelBasic/Crc32.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

constexpr std::int32_t kMaxOpenFiles = 24;
constexpr std::int32_t kCopyBlock = 512;
constexpr double kByteProgressStep = 1000;

// The process-wide state of the file layer.
struct FileLayer {
    FileLayer() : copyMutex("ZelFile.copyMutex"), noFilesMutex("ZelFile.noFilesMutex") {}
    ZelMutex copyMutex;
    ZelMutex noFilesMutex;
    std::int32_t openFiles = 0;
    std::int32_t highestOpenFiles = 0;
    std::atomic<bool> blockCopy{false};
};

FileLayer& layer()
{
    return *Singleton<FileLayer>::getInstance();
}

} // namespace

ZelFile::ZelFile(const ZelFileInfo& info, ZelFileType type)
    : m_fileInfo(info),
      m_openMode(0)
{
    layer();
    m_fileInfo.setFileType(type);
}

ZelFile::~ZelFile() = default;

void ZelFile::setCopyPauseInterval(int n)
{
    m_copyPause.setInterval(n);
}

bool ZelFile::isReadable()
{
    if (!open(BinaryRead)) {
        return false;
    }
    close();
    return true;
}

bool ZelFile::readAll(ZelString& out)
{
    if (!open(BinaryRead)) {
        return false;
    }
    out.clear();
    char c = 0;
    while (read(&c, 1, 1) == 1) {
        out.appendChar(c);
    }
    close();
    return true;
}

bool ZelFile::getCrc32(std::uint32_t& crc)
{
    crc = 0;
    if (isOpen()) {
        close();
    }
    if (!open(BinaryRead)) {
        return false;
    }
    Crc32 running;
    char block[kCopyBlock];
    for (;;) {
        std::int32_t n = read(block, 1, kCopyBlock);
        if (n <= 0) {
            break;
        }
        running.update(block, static_cast<unsigned>(n));
    }
    close();
    crc = running.getCrc();
    return true;
}

bool ZelFile::getChecksumAndSize(std::uint32_t& crc, std::uint32_t& size)
{
    crc = 0;
    size = 0;
    if (!isReadable()) {
        return false;
    }
    if (!getCrc32(crc)) {
        return false;
    }
    size = getSize();
    return true;
}

bool ZelFile::copyFrom(ZelFile& source, bool lock)
{
    return copyFromWithProgress(source, nullptr, lock);
}

bool ZelFile::copyFromWithProgress(ZelFile& source, zel::file::IFileCopyProgress* progress, bool lock)
{
    FileLayer& state = layer();
    std::unique_lock<ZelMutex> guard(state.copyMutex, std::defer_lock);
    if (lock) {
        guard.lock();
    }
    if (isOpen()) {
        close();
    }
    if (!source.open(BinaryRead)) {
        return false;
    }
    if (!open(BinaryWrite)) {
        source.close();
        return false;
    }
    double total = 0;
    bool written = state.blockCopy.load() ? copyBlocks(source, progress, total) : copyBytes(source, progress, total);
    if (progress != nullptr) {
        progress->setProgress(total);
    }
    int result = 0;
    close(result);
    bool closed = result == 0 && !isOpen();
    source.close();
    if (!written || !closed) {
        return false;
    }
    ZelSystemTime lastWrite;
    if (source.getFileTime(nullptr, nullptr, &lastWrite)) {
        setFileTime(nullptr, nullptr, &lastWrite);
    }
    return true;
}

bool ZelFile::copyBlocks(ZelFile& source, zel::file::IFileCopyProgress* progress, double& total)
{
    char block[kCopyBlock];
    for (;;) {
        std::int32_t n = source.read(block, 1, kCopyBlock);
        if (n <= 0) {
            return true;
        }
        if (write(block, 1, n) != n) {
            return false;
        }
        total += n;
        m_copyPause.step();
        if (progress != nullptr) {
            progress->setProgress(total);
        }
    }
}

bool ZelFile::copyBytes(ZelFile& source, zel::file::IFileCopyProgress* progress, double& total)
{
    char c = 0;
    std::int32_t sinceProgress = 0;
    while (source.read(&c, 1, 1) == 1) {
        if (write(&c, 1, 1) != 1) {
            return false;
        }
        total += 1;
        m_copyPause.step();
        if (progress != nullptr && ++sinceProgress == kByteProgressStep) {
            sinceProgress = 0;
            progress->setProgress(total);
        }
    }
    return true;
}

void ZelFile::setBlockCopy(bool on)
{
    layer().blockCopy.store(on);
}

bool ZelFile::isBlockCopy()
{
    return layer().blockCopy.load();
}

std::int32_t ZelFile::getOpenFileCount()
{
    FileLayer& state = layer();
    std::lock_guard<ZelMutex> guard(state.noFilesMutex);
    return state.openFiles;
}

std::int32_t ZelFile::getHighestOpenFileCount()
{
    FileLayer& state = layer();
    std::lock_guard<ZelMutex> guard(state.noFilesMutex);
    return state.highestOpenFiles;
}

bool ZelFile::checkOpen(bool modeFits, const char* source, int closedLine, int modeLine) const
{
    if (!isOpen()) {
        DebugInfo::reportAssert(source, closedLine);
        return false;
    }
    if (!modeFits) {
        DebugInfo::reportAssert(source, modeLine);
        return false;
    }
    return true;
}

void ZelFile::countFileIn()
{
    FileLayer& state = layer();
    std::lock_guard<ZelMutex> guard(state.noFilesMutex);
    ++state.openFiles;
    if (state.openFiles > state.highestOpenFiles) {
        state.highestOpenFiles = state.openFiles;
    }
    if (state.openFiles > kMaxOpenFiles) {
        DebugInfo::reportAssert("ZelFile", 175);
    }
}

void ZelFile::countFileOut()
{
    FileLayer& state = layer();
    std::lock_guard<ZelMutex> guard(state.noFilesMutex);
    --state.openFiles;
}
