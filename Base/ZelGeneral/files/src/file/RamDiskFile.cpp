/*
 * Stores a file as a list of fixed-size clusters and moves each byte through one working copy,
 * m_current. writeByte() fills that copy and flushCluster() puts it into the list; readByte()
 * refills it from the list through m_readCursor. The last part of what was written reaches the
 * list only in close(), so a writer has to be closed before its data can be read. m_mode is 0
 * while the file is closed and selects which calls are accepted. The pool passes list nodes
 * between files instead of freeing them.
 */
#include "ZelGeneral/file/RamDiskFile.h"

#include "FileTimes.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/file/FileModes.h"

namespace {

const char kRamDiskFileSource[] = "RamDiskFile";

} // namespace

// Separate from the disk's own mutex. RamDisk calls into the pool with its mutex held, so the
// order is disk first, pool second, and pool code must not call back into the disk.
struct RamDiskClusterPool::Lock {
    ZelMutex mutex{"RamDiskPool"};
};

RamDiskClusterPool::RamDiskClusterPool() : m_lock(new Lock()) {}

RamDiskClusterPool::~RamDiskClusterPool()
{
    delete m_lock;
}

// Adds one cluster to the end of the chain. A spare one is moved over without allocation and still
// holds its old bytes, so the caller has to overwrite it whole, as flushCluster() does. m_made
// goes up only for a new allocation and is not lowered again.
void RamDiskClusterPool::takeInto(std::list<RamDiskCluster>& chain)
{
    std::lock_guard<ZelMutex> guard(m_lock->mutex);
    if (m_spare.empty()) {
        chain.emplace_back();
        ++m_made;
    } else {
        chain.splice(chain.end(), m_spare, m_spare.begin());
    }
}

void RamDiskClusterPool::giveBack(std::list<RamDiskCluster>& chain)
{
    std::lock_guard<ZelMutex> guard(m_lock->mutex);
    // The splice moves the nodes and leaves the caller's chain empty; an empty chain changes
    // nothing.
    m_spare.splice(m_spare.end(), chain);
}

std::int64_t RamDiskClusterPool::spareCount()
{
    std::lock_guard<ZelMutex> guard(m_lock->mutex);
    return static_cast<std::int64_t>(m_spare.size());
}

std::int64_t RamDiskClusterPool::madeCount()
{
    std::lock_guard<ZelMutex> guard(m_lock->mutex);
    return m_made;
}

RamDiskFile::RamDiskFile()
    : m_endFlag(false),
      m_appendFlag(false),
      m_mode(0),
      m_readCursor(m_clusters.end()),
      m_byteCount(0),
      m_inUse(false),
      m_pool(nullptr)
{
}

// Drops the contents but leaves the name, mode and in-use flag to the caller.
void RamDiskFile::truncate()
{
    if (m_pool != nullptr) {
        m_pool->giveBack(m_clusters);
    }
    // Does the freeing when there is no pool; after giveBack() the list is already empty.
    m_clusters.clear();
    m_byteCount = 0;
    m_current = RamDiskCluster();
    // The old cursor may point at a node that now belongs to the pool, so it must not be kept.
    m_readCursor = m_clusters.end();
}

bool RamDiskFile::open(const ZelString& name, int mode)
{
    // A mode other than 0 means the file is already open.
    if (m_mode != 0) {
        DebugInfo::reportAssert(kRamDiskFileSource, 36);
        return false;
    }
    m_appendFlag = false;
    switch (mode) {
    case ZelText::TextRead:
    case ZelText::BinaryRead:
        if (!m_inUse || m_name != name) {
            return false;
        }
        m_mode = mode;
        m_current = RamDiskCluster();
        if (m_byteCount == 0 || m_clusters.empty()) {
            // With nothing to load, the end is marked at once and the first read returns -1.
            m_endFlag = true;
        } else {
            // The first cluster is copied and the cursor moves on, so m_readCursor names the
            // cluster to load next, not the one being read.
            m_readCursor = m_clusters.begin();
            m_current = *m_readCursor;
            ++m_readCursor;
            // The stored copy still has the position at which writing stopped, so reading has to
            // rewind it.
            m_current.position = 0;
            m_endFlag = false;
        }
        return true;
    case ZelText::TextWrite:
    case ZelText::BinaryWrite:
        if (m_inUse && m_name != name) {
            return false;
        }
        m_name = name;
        m_inUse = true;
        m_mode = mode;
        m_endFlag = false;
        // Opening for writing discards earlier contents. The name check above comes first, so a
        // refused open leaves another file's data untouched.
        truncate();
        creationTime = zel::file::now();
        return true;
    case ZelText::TextAppend:
    case ZelText::BinaryAppend:
        if (!m_inUse) {
            m_name = name;
            m_inUse = true;
            truncate();
            creationTime = zel::file::now();
        } else if (m_name != name) {
            return false;
        } else if (m_byteCount == 0 || m_clusters.empty()) {
            truncate();
        } else {
            // Continues in the last cluster, whose stored position equals its count. With 10 bytes
            // in it, the next byte goes to index 10. m_appendFlag is false here, so the first
            // flush replaces that cluster instead of adding a second copy of it.
            m_current = m_clusters.back();
        }
        m_endFlag = false;
        m_mode = mode;
        return true;
    default:
        DebugInfo::reportAssert(kRamDiskFileSource, 119);
        return false;
    }
}

bool RamDiskFile::close()
{
    if (!m_inUse) {
        DebugInfo::reportAssert(kRamDiskFileSource, 147);
        return false;
    }
    if (zel::file::isWriteMode(m_mode)) {
        // Puts the partly filled working cluster into the list; without this the tail of the data
        // would be lost.
        flushCluster();
        m_mode = 0;
        return true;
    }
    if (zel::file::isReadMode(m_mode)) {
        m_mode = 0;
        return true;
    }
    DebugInfo::reportAssert(kRamDiskFileSource, 141);
    return false;
}

// An open file cannot be removed. The name stays in the slot, and m_inUse alone marks it as free.
bool RamDiskFile::remove()
{
    if (!m_inUse || m_mode != 0) {
        return false;
    }
    truncate();
    m_inUse = false;
    return true;
}

void RamDiskFile::flushCluster()
{
    // Nothing is waiting, and going on would give an empty file a cluster.
    if (m_current.count == 0) {
        return;
    }
    if (m_appendFlag || m_clusters.empty()) {
        if (m_pool != nullptr) {
            m_pool->takeInto(m_clusters);
        } else {
            m_clusters.emplace_back();
        }
    }
    m_clusters.back() = m_current;
    // Tells the next flush that the last node is full and a new one is needed. Writing kSize + 1
    // bytes flushes a full cluster first, setting the flag, then a cluster of 1 byte into a second
    // node on close.
    m_appendFlag = m_current.count == RamDiskCluster::kSize;
    m_current.position = 0;
    m_current.count = 0;
}

// Returns 0 to 255, or -1 at the end. The end flag is set by the read that finds no byte, not by
// the one that delivers the last byte.
int RamDiskFile::readByte()
{
    if (!m_inUse || !zel::file::isReadMode(m_mode)) {
        DebugInfo::reportAssert(kRamDiskFileSource, 492);
        m_endFlag = true;
        return -1;
    }
    if (m_endFlag) {
        return -1;
    }
    // The next cluster is loaded only after a full one. Only the last cluster can be partly
    // filled, so running out of count below means the end of the file.
    if (m_current.position >= RamDiskCluster::kSize) {
        if (m_readCursor == m_clusters.end()) {
            m_endFlag = true;
            return -1;
        }
        m_current = *m_readCursor;
        ++m_readCursor;
        m_current.position = 0;
    }
    if (m_current.position >= m_current.count) {
        m_endFlag = true;
        return -1;
    }
    return m_current.data[m_current.position++];
}

bool RamDiskFile::writeByte(unsigned char byte)
{
    if (!m_inUse || !zel::file::isWriteMode(m_mode)) {
        DebugInfo::reportAssert(kRamDiskFileSource, 518);
        return false;
    }
    // A full cluster stays in the working copy until another byte arrives, so a flush from here is
    // always followed by new data.
    if (m_current.position >= RamDiskCluster::kSize) {
        flushCluster();
    }
    m_current.data[m_current.position++] = byte;
    ++m_current.count;
    ++m_byteCount;
    return true;
}

void RamDiskFile::touchAccess()
{
    lastAccessTime = zel::file::now();
}

void RamDiskFile::touchWrite()
{
    // The write time is copied from the access time so that both show the same instant.
    touchAccess();
    lastWriteTime = lastAccessTime;
}

bool RamDiskFile::writeCharacter(unsigned char byte)
{
    touchWrite();
    return writeByte(byte);
}

// Text modes only. Each line feed is written as CR LF, so "a\nb" with newline set stores six
// bytes: a, CR, LF, b, CR, LF. Null text counts as empty.
bool RamDiskFile::writeString(const char* text, bool newline)
{
    if (m_mode != ZelText::TextWrite && m_mode != ZelText::TextAppend) {
        return false;
    }
    touchWrite();
    for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
        if (*p == '\n' && !writeByte('\r')) {
            return false;
        }
        if (!writeByte(static_cast<unsigned char>(*p))) {
            return false;
        }
    }
    return !newline || (writeByte('\r') && writeByte('\n'));
}

std::int32_t RamDiskFile::writeBlock(const void* data, std::int32_t itemSize, std::int32_t itemCount)
{
    // Multiplied in 64 bits, because two 32-bit counts can overflow a 32-bit product. Zero or
    // negative totals write nothing.
    std::int64_t total = static_cast<std::int64_t>(itemSize) * itemCount;
    if (total < 1 || data == nullptr) {
        return 0;
    }
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    std::int32_t written = 0;
    while (written < total && writeByte(bytes[written])) {
        ++written;
    }
    touchWrite();
    return written;
}

// Returns the bytes read, which falls short of the total at the end of the file. A null buffer
// reads nothing.
std::int32_t RamDiskFile::readBlock(void* buffer, std::int32_t itemSize, std::int32_t itemCount)
{
    std::int64_t total = static_cast<std::int64_t>(itemSize) * itemCount;
    unsigned char* bytes = static_cast<unsigned char*>(buffer);
    std::int32_t read = 0;
    while (read < total && bytes != nullptr) {
        int byte = readByte();
        if (byte < 0) {
            break;
        }
        bytes[read++] = static_cast<unsigned char>(byte);
    }
    touchAccess();
    return read;
}

int RamDiskFile::readCharacter()
{
    touchAccess();
    return readByte();
}

// Reads up to a line feed and drops every CR. An empty line succeeds with an empty string, while
// the end of the data with nothing stored fails. A last line without a line feed still counts as a
// line.
bool RamDiskFile::readLine(char* buffer, std::int32_t size, bool keepNewline)
{
    if (m_mode != ZelText::TextRead || buffer == nullptr || size < 1) {
        DebugInfo::reportAssert(kRamDiskFileSource, 276);
        return false;
    }
    touchAccess();
    std::int32_t stored = 0;
    for (;;) {
        int byte = readByte();
        if (byte == '\r') {
            continue;
        }
        if (byte < 0 && stored == 0) {
            buffer[0] = '\0';
            return false;
        }
        if (byte < 0 || byte == '\n') {
            // The line feed is kept only if room is left for it: with size 4, the line "abc" comes
            // back without it.
            if (keepNewline && stored < size - 1) {
                buffer[stored++] = '\n';
            }
            buffer[stored] = '\0';
            return true;
        }
        // One place is reserved for the terminator. With size 4 and the line "abcd", the buffer
        // ends as "abc" and the call fails.
        if (stored >= size - 1) {
            buffer[stored] = '\0';
            DebugInfo::reportAssert(kRamDiskFileSource, 276);
            return false;
        }
        buffer[stored++] = static_cast<char>(byte);
    }
}

bool RamDiskFile::readLine(ZelString& line, bool keepNewline)
{
    line.clear();
    if (m_mode != ZelText::TextRead) {
        DebugInfo::reportAssert(kRamDiskFileSource, 318);
        return false;
    }
    touchAccess();
    bool lineEnd = false;
    for (;;) {
        int byte = readByte();
        if (byte == '\r') {
            continue;
        }
        if (byte == '\n') {
            lineEnd = true;
            break;
        }
        if (byte < 0) {
            break;
        }
        line.appendChar(static_cast<char>(byte));
    }
    // Separates an empty line, which is a valid result, from the end of the data.
    if (!lineEnd && line.isEmpty()) {
        return false;
    }
    if (keepNewline) {
        line.appendChar('\n');
    }
    return true;
}
