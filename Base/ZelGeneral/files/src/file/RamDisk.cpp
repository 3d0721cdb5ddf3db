/*
 * Serves a fixed table of in-memory files, addressed by slot index. open() finds or claims a slot
 * and returns its index, which the other calls take to reach the RamDiskFile in that slot; -1
 * stands for no file. The public operations on the table hold m_mutex for their whole run, so a
 * lookup and the action that follows it cannot be split by another thread. The slots share one
 * cluster pool, and a closed file keeps its slot and contents until remove() frees them.
 */
#include "ZelGeneral/file/RamDisk.h"

#include <mutex>

#include "FileTimes.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/file/FileModes.h"

namespace {

const char kRamDiskSource[] = "RamDisk";
constexpr double kBytesPerMB = 1048576.0;

} // namespace

RamDisk* RamDisk::instance()
{
    return Singleton<RamDisk>::getInstance();
}

// Each slot gets the same pool, so clusters released by one file can serve another. A slot without
// a pool would allocate its own clusters, and the space figures below would miss them.
RamDisk::RamDisk() : m_mutex(new ZelMutex("RamDisk")), m_files(kSlots)
{
    for (std::int32_t i = 0; i < kSlots; ++i) {
        m_files[i].setPool(&m_pool);
    }
}

RamDisk::~RamDisk() = default;

// Takes no lock itself, so the caller must already hold m_mutex. The in-use test comes first
// because a removed file leaves its old name behind in the slot.
std::int32_t RamDisk::find(const ZelString& name)
{
    for (std::int32_t i = 0; i < kSlots; ++i) {
        if (m_files[i].isInUse() && m_files[i].getName() == name) {
            return i;
        }
    }
    return -1;
}

std::int32_t RamDisk::open(const ZelString& name, int mode)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    std::int32_t index = find(name);
    // A known name goes straight to its slot, which refuses when the file is already open, so a
    // file has one opener at a time. The mode checks below apply to names that are not on the disk
    // yet.
    if (index >= 0) {
        return m_files[index].open(name, mode) ? index : -1;
    }
    if (mode < ZelText::TextRead || mode > ZelText::BinaryAppend) {
        DebugInfo::reportAssertFormatted(kRamDiskSource, 91, "ERROR: Undefined file mode");
        return -1;
    }
    // Reading cannot create a file, so a missing name is an ordinary failure and raises no assert.
    if (zel::file::isReadMode(mode)) {
        return -1;
    }
    if (mode == ZelText::TextReadUpdate || mode == ZelText::BinaryReadUpdate) {
        DebugInfo::reportAssertFormatted(kRamDiskSource, 88, "ERROR: Unsupported file mode");
        return -1;
    }
    // A new file takes the lowest free slot. When all kSlots are in use the loop falls through and
    // the result is -1.
    for (std::int32_t i = 0; i < kSlots; ++i) {
        if (!m_files[i].isInUse()) {
            return m_files[i].open(name, mode) ? i : -1;
        }
    }
    return -1;
}

// Ends access only; the slot stays in use and the contents can be opened again. The index must be
// one that open() returned, since -1 is the one value tested here.
bool RamDisk::close(std::int32_t index)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    if (index == -1) {
        DebugInfo::reportAssert(kRamDiskSource, 101);
        return false;
    }
    return m_files[index].close();
}

// Fails for an unknown name and also for a file that is still open, because RamDiskFile::remove()
// refuses while a mode is set.
bool RamDisk::remove(const ZelString& name)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    std::int32_t index = find(name);
    return index >= 0 && m_files[index].remove();
}

bool RamDisk::exists(const ZelString& name)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    return find(name) >= 0;
}

std::int32_t RamDisk::getFileCount()
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < kSlots; ++i) {
        if (m_files[i].isInUse()) {
            ++count;
        }
    }
    return count;
}

// The list is emptied first, so it holds this call's names alone, and false means the disk has no
// files. Unsorted names come in slot order, which stops matching creation order once a freed slot
// is reused.
bool RamDisk::listNames(ZelList<ZelString>& names, bool sorted)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    names.clear();
    for (std::int32_t i = 0; i < kSlots; ++i) {
        if (m_files[i].isInUse()) {
            if (sorted) {
                names.addSorted(m_files[i].getName());
            } else {
                names.addTail(m_files[i].getName());
            }
        }
    }
    return !names.isEmpty();
}

// The result tells whether there was a name to write, not whether the sink took it.
bool RamDisk::writeNames(ZelText& sink)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    bool any = false;
    for (std::int32_t i = 0; i < kSlots; ++i) {
        if (m_files[i].isInUse()) {
            sink.writeLine(m_files[i].getName(), true);
            any = true;
        }
    }
    return any;
}

bool RamDisk::listFileData(ZelList<ZelFileData>& entries)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    entries.clear();
    // The clock is read once before the loop, so the entries of one listing carry the same time.
    // It is the time of the listing, not the times stored with the files.
    ZelSystemTime now = zel::file::now();
    now.dayOfWeek = 0;
    now.milliseconds = 0;
    for (std::int32_t i = 0; i < kSlots; ++i) {
        if (m_files[i].isInUse()) {
            ZelFileData data;
            data.setWritable(true);
            data.setName(m_files[i].getName());
            data.setSize(static_cast<std::uint32_t>(m_files[i].getByteCount()));
            data.setTime(now);
            entries.addTail(data);
        }
    }
    return !entries.isEmpty();
}

// Total space is what the pool has allocated so far, not a fixed capacity: it starts at zero and
// grows as files need clusters. Clusters made that come to 2097152 bytes give 2.0.
bool RamDisk::getTotalSpace(double& megabytes)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    megabytes = static_cast<double>(m_pool.madeCount()) * RamDiskCluster::kSize / kBytesPerMB;
    return true;
}

// Counts the clusters given back by truncated or removed files and not yet reused. Total minus
// free is therefore what the files' chains occupy.
bool RamDisk::getFreeSpace(double& megabytes)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    megabytes = static_cast<double>(m_pool.spareCount()) * RamDiskCluster::kSize / kBytesPerMB;
    return true;
}

bool RamDisk::readLine(std::int32_t index, char* buffer, std::int32_t size, bool keepNewline)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    if (index == -1) {
        DebugInfo::reportAssert(kRamDiskSource, 131);
        return false;
    }
    return m_files[index].readLine(buffer, size, keepNewline);
}

bool RamDisk::readLine(std::int32_t index, ZelString& line, bool keepNewline)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    if (index == -1) {
        DebugInfo::reportAssert(kRamDiskSource, 141);
        return false;
    }
    return m_files[index].readLine(line, keepNewline);
}

// Unlike the neighbouring calls, an index of -1 fails here without an assert.
bool RamDisk::writeString(std::int32_t index, const char* text, bool newline)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    return index != -1 && m_files[index].writeString(text, newline);
}

// Returns the byte as 0 to 255, or -1 both for a bad index and at the end of the data.
int RamDisk::readChar(std::int32_t index)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    if (index == -1) {
        DebugInfo::reportAssert(kRamDiskSource, 160);
        return -1;
    }
    return m_files[index].readCharacter();
}

bool RamDisk::writeChar(std::int32_t index, unsigned char byte)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    if (index == -1) {
        DebugInfo::reportAssert(kRamDiskSource, 170);
        return false;
    }
    return m_files[index].writeCharacter(byte);
}

// Works on closed files too, as only the in-use flag is tested. A result of 0 can mean an empty
// file or a bad index.
std::int32_t RamDisk::getSize(std::int32_t index)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    if (index == -1 || !m_files[index].isInUse()) {
        DebugInfo::reportAssert(kRamDiskSource, 270);
        return 0;
    }
    return m_files[index].getByteCount();
}

bool RamDisk::isEndReached(std::int32_t index)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    if (index == -1 || !m_files[index].isInUse()) {
        DebugInfo::reportAssert(kRamDiskSource, 283);
        // A bad index counts as finished, so a loop that reads until the end stops. A file open
        // for writing answers false below.
        return true;
    }
    int mode = m_files[index].getMode();
    return zel::file::isReadMode(mode) && m_files[index].isEndReached();
}

// The result counts bytes, not items: ten items of 4 bytes written in full return 40.
std::int32_t RamDisk::write(std::int32_t index, const void* data, std::int32_t itemSize, std::int32_t itemCount)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    if (index == -1) {
        DebugInfo::reportAssert(kRamDiskSource, 317);
        return 0;
    }
    return m_files[index].writeBlock(data, itemSize, itemCount);
}

std::int32_t RamDisk::read(std::int32_t index, void* buffer, std::int32_t itemSize, std::int32_t itemCount)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    if (index == -1) {
        DebugInfo::reportAssert(kRamDiskSource, 327);
        return 0;
    }
    return m_files[index].readBlock(buffer, itemSize, itemCount);
}

// Null pointers mark times the caller does not want.
bool RamDisk::getTimes(std::int32_t index, ZelSystemTime* creation, ZelSystemTime* lastAccess,
                       ZelSystemTime* lastWrite)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    if (index == -1) {
        DebugInfo::reportAssert(kRamDiskSource, 355);
        return false;
    }
    RamDiskFile& file = m_files[index];
    if (creation != nullptr) {
        *creation = file.creationTime;
    }
    if (lastAccess != nullptr) {
        *lastAccess = file.lastAccessTime;
    }
    if (lastWrite != nullptr) {
        *lastWrite = file.lastWriteTime;
    }
    return true;
}

// Null leaves that time as it is. Later reads and writes through the file replace the access and
// write times again.
bool RamDisk::setTimes(std::int32_t index, const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                       const ZelSystemTime* lastWrite)
{
    std::lock_guard<ZelMutex> guard(*m_mutex);
    if (index == -1) {
        DebugInfo::reportAssert(kRamDiskSource, 365);
        return false;
    }
    RamDiskFile& file = m_files[index];
    if (creation != nullptr) {
        file.creationTime = *creation;
    }
    if (lastAccess != nullptr) {
        file.lastAccessTime = *lastAccess;
    }
    if (lastWrite != nullptr) {
        file.lastWriteTime = *lastWrite;
    }
    return true;
}
