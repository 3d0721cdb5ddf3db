/*
 * Stores fixed-size binary records in a ring of files and reads them back oldest first. The index
 * handler decides which files are live and in what order; the code here counts records, fills the
 * current file and rotates when it is full. A write opens and closes the current file itself,
 * while a read pass keeps its file open between calls, so rotation and clearing have to end that
 * pass. The record counters mirror what is on disk and must change together with the files.
 */
#include "ZelGeneral/file/MultiFileHandler.h"

#include <algorithm>

#include "ZelBasic/DebugInfo.h"

namespace zel::file {

namespace {

const char kMultiFileHandlerSource[] = "MultiFileHandler";

// Keeps the divisions by file count and record size defined: zero or a negative value is reported
// and replaced by 1.
std::int32_t atLeastOne(std::int32_t value)
{
    if (value < 1) {
        DebugInfo::reportAssertValue(kMultiFileHandlerSource, 40, value);
        return 1;
    }
    return value;
}

} // namespace

// The index handler keeps one file more than fileCount, since a rotation empties the file it moves
// to. With 100 records in 4 files, a file takes 100 / 4 + 1 = 26; the 4 full files beside the
// current one then hold 104, so at least 100 survive a rotation.
MultiFileHandler::MultiFileHandler(IZelFileFactory& factory, const ZelFileInfo& directory,
                                   std::int32_t totalRecords, std::int32_t fileCount, std::int32_t recordSize,
                                   std::int32_t identifier)
    : m_indexHandler(factory, directory, std::max<std::int32_t>(fileCount, 1), identifier, FORMAT_STANDARD),
      m_recordsPerFile(totalRecords / atLeastOne(fileCount) + 1),
      m_recordsInCurrent(0),
      m_recordSize(atLeastOne(recordSize)),
      m_totalRecords(0),
      m_reading(false)
{
    m_writeFile = m_indexHandler.getCurrentFile();
    ZelQueue<std::int32_t> indexes;
    m_indexHandler.listIndexes(indexes);
    std::int32_t index = 0;
    // Indexes come oldest first with the current file last, so m_recordsInCurrent ends as the
    // current file's count while the total sums them all.
    while (indexes.pop(index)) {
        m_recordsInCurrent = recordsIn(*m_indexHandler.getFile(index));
        m_totalRecords += m_recordsInCurrent;
    }
}

MultiFileHandler::~MultiFileHandler()
{
    if (m_readFile) {
        m_readFile->close();
    }
}

std::int32_t MultiFileHandler::recordsIn(ZelFile& file)
{
    if (!file.isReadable()) {
        return 0;
    }
    // The division ignores a cut-off tail: 250 bytes at record size 100 count as 2 records.
    return static_cast<std::int32_t>(file.getSize() / static_cast<std::uint32_t>(m_recordSize));
}

bool MultiFileHandler::writeRecord(const void* data)
{
    if (m_recordsInCurrent >= m_recordsPerFile && !rotate()) {
        return false;
    }
    if (!m_writeFile->open(ZelText::BinaryAppend)) {
        return false;
    }
    // A write that failed half-way leaves the bytes that did arrive; they go
    // before the next record does, or every later record would be shifted.
    std::uint32_t size = m_writeFile->getSize();
    if (size % static_cast<std::uint32_t>(m_recordSize) != 0) {
        m_writeFile->close();
        if (!dropPartialRecord(*m_writeFile, size) || !m_writeFile->open(ZelText::BinaryAppend)) {
            return false;
        }
    }
    // With item size 1 the result is a byte count, so a partly written record shows up as a
    // mismatch.
    std::int32_t written = m_writeFile->write(data, 1, m_recordSize);
    int result = 0;
    m_writeFile->close(result);
    if (written != m_recordSize || result != 0) {
        return false;
    }
    ++m_recordsInCurrent;
    ++m_totalRecords;
    return true;
}

// Needs the file closed. The whole records are read into memory, then written back after
// BinaryWrite has emptied the file: at record size 100, a size of 250 keeps the first 200 bytes.
bool MultiFileHandler::dropPartialRecord(ZelFile& file, std::uint32_t size)
{
    std::uint32_t whole = size - size % static_cast<std::uint32_t>(m_recordSize);
    // The extra byte keeps the buffer from having length zero when no whole record exists.
    std::unique_ptr<unsigned char[]> kept(new unsigned char[whole + 1]);
    if (whole > 0) {
        if (!file.open(ZelText::BinaryRead)) {
            return false;
        }
        std::int32_t got = file.read(kept.get(), 1, static_cast<std::int32_t>(whole));
        file.close();
        if (got != static_cast<std::int32_t>(whole)) {
            return false;
        }
    }
    if (!file.open(ZelText::BinaryWrite)) {
        return false;
    }
    std::int32_t written = whole > 0 ? file.write(kept.get(), 1, static_cast<std::int32_t>(whole)) : 0;
    int result = 0;
    file.close(result);
    return written == static_cast<std::int32_t>(whole) && result == 0;
}

bool MultiFileHandler::rotate()
{
    std::int32_t next = (m_indexHandler.getCurrent() + 1) % m_indexHandler.getFileCount();
    std::shared_ptr<ZelFile> reused = m_indexHandler.getFile(next);
    // The file a read pass holds open can neither be counted nor emptied,
    // and what it held is gone once it is reused: the pass ends here, the
    // next read starts again at the oldest record.
    if (m_reading && m_readFile == reused) {
        m_readFile->close();
        m_reading = false;
    }
    m_recordsInCurrent = 0;
    // Count before advance() empties the file, or its records would stay in the total.
    m_totalRecords -= recordsIn(*reused);
    bool advanced = m_indexHandler.advance();
    m_writeFile = m_indexHandler.getCurrentFile();
    // The index handler has moved its counters even on failure, so m_writeFile is already the new
    // file and is counted afresh.
    if (!advanced) {
        // Whatever the file still holds stays counted.
        DebugInfo::reportAssert(kMultiFileHandlerSource, 96);
        m_recordsInCurrent = recordsIn(*m_writeFile);
        m_totalRecords += m_recordsInCurrent;
    }
    return advanced;
}

void MultiFileHandler::clear()
{
    if (m_readFile) {
        m_readFile->close();
    }
    // Makes the next readRecord list the files again instead of going on with indexes from before
    // the reset.
    m_reading = false;
    m_recordsInCurrent = 0;
    m_totalRecords = 0;
    m_indexHandler.reset();
    m_writeFile = m_indexHandler.getCurrentFile();
}

// Files that do not open are skipped, so one missing file does not end the pass.
bool MultiFileHandler::openNextReadFile()
{
    std::int32_t index = 0;
    while (m_readQueue.pop(index)) {
        m_readFile = m_indexHandler.getFile(index);
        if (m_readFile->open(ZelText::BinaryRead)) {
            return true;
        }
    }
    return false;
}

// The buffer must hold m_recordSize bytes. False marks the end of a pass, and the call after that
// starts a new one at the oldest record.
bool MultiFileHandler::readRecord(void* buffer)
{
    if (!m_reading) {
        m_indexHandler.listIndexes(m_readQueue);
        if (!openNextReadFile()) {
            return false;
        }
        m_reading = true;
    }
    for (;;) {
        // A piece shorter than a record is no record.
        if (m_readFile->read(buffer, 1, m_recordSize) == m_recordSize) {
            return true;
        }
        m_readFile->close();
        if (!openNextReadFile()) {
            m_reading = false;
            return false;
        }
    }
}

bool MultiFileHandler::writeLine(const ZelStringUC&)
{
    DebugInfo::reportAssertFormatted(kMultiFileHandlerSource, 216, "ERROR: Is a binary file");
    return false;
}

bool MultiFileHandler::readLine(ZelStringUC&)
{
    DebugInfo::reportAssertFormatted(kMultiFileHandlerSource, 231, "ERROR: Is a binary file");
    return false;
}

bool MultiFileHandler::exportTo(ZelFile& target)
{
    if (!target.open(ZelText::BinaryWrite)) {
        return false;
    }
    std::unique_ptr<unsigned char[]> record(new unsigned char[static_cast<std::size_t>(m_recordSize)]());
    bool written = true;
    // Goes on after a failed write, so that the read pass runs to its end and a later read starts
    // at the oldest record.
    while (readRecord(record.get())) {
        if (target.write(record.get(), 1, m_recordSize) != m_recordSize) {
            written = false;
        }
    }
    int result = 0;
    target.close(result);
    return written && result == 0;
}

} // namespace zel::file
