/*
 * Keeps a ring of numbered data files in one directory, with a small index file recording which is
 * oldest and which is current. On construction the stored index is either taken over, rebuilt from
 * the files' write times, or discarded together with the directory's contents. Afterwards
 * advance() moves the ring on by one file and reset() starts it again at file 0, both storing the
 * new position. The live files run from oldest to current, wrapping at m_n.
 */
#include "ZelGeneral/file/MultiFileIndexHandler.h"

#include <vector>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "Hw/file_shell.h"
#include "ZelGeneral/file/IDisk.h"

namespace zel::file {

namespace {

const char kMultiFileIndexHandlerSource[] = "MultiFileIndexHandler";
constexpr std::int32_t kIndexSize = 24;

// An empty directory name gets no separator, so the result stays a bare file name rather than one
// starting with a backslash.
ZelFileInfo below(const ZelFileInfo& directory, const char* name, ZelFileFormat format)
{
    ZelFileInfo info(directory);
    ZelString path(directory.getName());
    if (!path.isEmpty()) {
        path += "\\";
    }
    path += name;
    info.setName(path, FSH_isUpperCaseNames());
    info.setFormat(format);
    return info;
}

// Stores the lowest byte first whatever the machine's byte order: 0x01020304 becomes 04 03 02 01.
// getWord must mirror this.
void putWord(unsigned char* at, std::int32_t value)
{
    std::uint32_t v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<unsigned char>(v >> (8 * i));
    }
}

std::int32_t getWord(const unsigned char* at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    }
    return static_cast<std::int32_t>(v);
}

// Milliseconds since 1970 of the file's last write; -1 when empty or
// unreadable.
std::int64_t lastWriteOf(ZelFile& file)
{
    if (!file.isReadable() || file.getSize() == 0) {
        return -1;
    }
    ZelSystemTime written;
    if (!file.getFileTime(nullptr, nullptr, &written)) {
        // Zero still marks the file as holding data, but lets a file with a later known time win
        // as newest.
        return 0;
    }
    return written.toTime() * 1000 + written.milliseconds;
}

} // namespace

// Builds count + 1 files, so a count of 4 gives 0.bin to 4.bin. The file objects must exist before
// readIndex and rebuild use them.
MultiFileIndexHandler::MultiFileIndexHandler(IZelFileFactory& factory, const ZelFileInfo& directory,
                                             std::int32_t count, std::int32_t identifier, ZelFileFormat format)
    : m_n(count + 1),
      m_identifier(identifier),
      m_storedCount(count + 1),
      m_oldest{count + 1, 0},
      m_current{count + 1, 0},
      m_files(count + 1),
      m_directory(directory)
{
    IDisk disk(nullptr, directory.getOsShell());
    if (!disk.isDirectory(directory) && !disk.createDirectory(directory, true)) {
        DebugInfo::reportAssert(kMultiFileIndexHandlerSource, 47);
    }
    m_indexFile = factory.create(below(directory, "index.bin", FORMAT_STANDARD));
    for (std::int32_t i = 0; i < m_n; ++i) {
        ZelString name(static_cast<long>(i));
        name += ".bin";
        m_files[i] = factory.create(below(directory, name.c_str(), format));
    }
    switch (readIndex()) {
    case StoredIndex::Matching:
        break;
    case StoredIndex::Torn:
        rebuild();
        break;
    case StoredIndex::Other:
        startFresh(directory);
        break;
    }
}

MultiFileIndexHandler::~MultiFileIndexHandler() = default;

// Torn means the index is damaged but the data files may still be good, so they are kept; Other
// means there is no readable index or it belongs to a different setup, and the directory is wiped.
// The layout is six words: identifier, file count, then modulus and value of oldest and of
// current.
MultiFileIndexHandler::StoredIndex MultiFileIndexHandler::readIndex()
{
    if (!m_indexFile->isReadable()) {
        return StoredIndex::Other;
    }
    if (m_indexFile->getSize() != static_cast<std::uint32_t>(kIndexSize) || !m_indexFile->open(ZelText::BinaryRead)) {
        return StoredIndex::Torn;
    }
    unsigned char bytes[kIndexSize] = {};
    std::int32_t got = m_indexFile->read(bytes, 1, kIndexSize);
    m_indexFile->close();
    if (got != kIndexSize) {
        return StoredIndex::Torn;
    }
    if (getWord(bytes) != m_identifier || getWord(bytes + 4) != m_n) {
        return StoredIndex::Other;
    }
    CyclicCounter oldest{getWord(bytes + 8), getWord(bytes + 12)};
    CyclicCounter current{getWord(bytes + 16), getWord(bytes + 20)};
    if (oldest.modulus != m_n || current.modulus != m_n || oldest.value < 0 || oldest.value >= m_n ||
        current.value < 0 || current.value >= m_n) {
        return StoredIndex::Torn;
    }
    // Assigned after all checks have passed, so a rejected index leaves the counters untouched.
    m_oldest = oldest;
    m_current = current;
    return StoredIndex::Matching;
}

void MultiFileIndexHandler::startFresh(const ZelFileInfo& directory)
{
    IDisk disk(nullptr, directory.getOsShell());
    if (!disk.removeDirectory(directory, true, true, false)) {
        DebugInfo::reportAssert(kMultiFileIndexHandlerSource, 79);
    }
    if (!disk.createDirectory(directory, true)) {
        DebugInfo::reportAssert(kMultiFileIndexHandlerSource, 83);
    }
    m_oldest = CyclicCounter{m_n, 0};
    m_current = CyclicCounter{m_n, 0};
    if (!writeIndex()) {
        printHook("ERROR: %s", directory.getFullPath(false).c_str());
    }
}

// Recovers the ring from write times. With five files timed 50, 60, empty, 30, 40, file 1 is
// newest; going on from there, file 2 is empty and file 3 becomes oldest, giving the order 3, 4,
// 0, 1. If no file holds data, both counters stay at 0.
void MultiFileIndexHandler::rebuild()
{
    IDisk disk(nullptr, m_directory.getOsShell());
    ZelFileInfo aside = below(m_directory, "index.bad", FORMAT_STANDARD);
    // An earlier index.bad is removed first to free the name for the rename.
    if (disk.exists(aside)) {
        disk.remove(aside);
    }
    disk.rename(m_indexFile->getFileInfo(), aside);

    std::vector<std::int64_t> written(static_cast<std::size_t>(m_n), -1);
    std::int32_t newest = -1;
    std::int64_t newestTime = -1;
    for (std::int32_t i = 0; i < m_n; ++i) {
        std::int64_t time = lastWriteOf(*m_files[i]);
        written[static_cast<std::size_t>(i)] = time;
        // On equal times the higher index wins.
        if (time >= 0 && time >= newestTime) {
            newest = i;
            newestTime = time;
        }
    }
    m_oldest = CyclicCounter{m_n, 0};
    m_current = CyclicCounter{m_n, 0};
    if (newest >= 0) {
        m_current.value = newest;
        m_oldest.value = newest;
        // Files are reused in ring order, so the first one with data after the newest is the
        // oldest.
        for (std::int32_t step = 1; step < m_n; ++step) {
            std::int32_t i = (newest + step) % m_n;
            if (written[static_cast<std::size_t>(i)] >= 0) {
                m_oldest.value = i;
                break;
            }
        }
    }
    if (!writeIndex()) {
        printHook("ERROR: %s", m_directory.getFullPath(false).c_str());
    }
}

bool MultiFileIndexHandler::writeIndex()
{
    if (!m_indexFile->open(ZelText::BinaryWrite)) {
        return false;
    }
    unsigned char bytes[kIndexSize];
    putWord(bytes, m_identifier);
    putWord(bytes + 4, m_storedCount);
    putWord(bytes + 8, m_oldest.modulus);
    putWord(bytes + 12, m_oldest.value);
    putWord(bytes + 16, m_current.modulus);
    putWord(bytes + 20, m_current.value);
    bool written = m_indexFile->write(bytes, 1, kIndexSize) == kIndexSize;
    int result = 0;
    // An error on close counts as a failed write too, even if all 24 bytes were accepted.
    m_indexFile->close(result);
    return written && result == 0;
}

// Opening with BinaryWrite does the emptying; nothing needs to be written.
bool MultiFileIndexHandler::emptyFile(std::int32_t index)
{
    std::shared_ptr<ZelFile> file = m_files[index];
    if (!file || !file->open(ZelText::BinaryWrite)) {
        return false;
    }
    file->close();
    return true;
}

bool MultiFileIndexHandler::reset()
{
    m_oldest = CyclicCounter{m_n, 0};
    m_current = CyclicCounter{m_n, 0};
    // Stored before the files go, so an interruption during the removal leaves an index that
    // already points at file 0 alone.
    writeIndex();
    for (std::int32_t i = 0; i < m_n; ++i) {
        m_files[i]->remove();
    }
    return emptyFile(0);
}

// When current catches up with oldest, oldest moves on too: with five files, oldest 0 and current
// 4 become 1 and 0, and file 0 is emptied. The counters stay moved even when false is returned,
// which MultiFileHandler::rotate relies on.
bool MultiFileIndexHandler::advance()
{
    m_current.advance();
    if (m_current.value == m_oldest.value) {
        m_oldest.advance();
    }
    bool emptied = emptyFile(m_current.value);
    // Runs even if emptying failed, so the stored index follows the counters. Coming after the
    // emptying, an interruption between the two leaves the old index in place.
    bool written = writeIndex();
    return emptied && written;
}

std::shared_ptr<ZelFile> MultiFileIndexHandler::getCurrentFile()
{
    return m_files[m_current.value];
}

std::shared_ptr<ZelFile> MultiFileIndexHandler::getFile(std::int32_t index)
{
    // Hands out the same object as getCurrentFile for the same index, which lets rotate recognise
    // the file being read by comparing pointers.
    return m_files[index];
}

// Replaces whatever the queue held, including leftovers of an abandoned read pass. Oldest 3 and
// current 1 of five files give 3, 4, 0, 1 and return 4; equal counters give that single file.
std::int32_t MultiFileIndexHandler::listIndexes(ZelQueue<std::int32_t>& indexes)
{
    indexes.clear();
    std::int32_t count = 0;
    for (std::int32_t i = m_oldest.value;; i = (i + 1) % m_n) {
        indexes.push(i);
        ++count;
        if (i == m_current.value || count >= m_n) {
            break;
        }
    }
    return count;
}

} // namespace zel::file
