/*
 * Implements text and binary file access on disk with a buffer between the callers and the shell
 * handle. open() obtains the handle, sets the buffer's direction and records m_openMode, which the
 * read and write calls test before they touch the buffer. rawRead() and rawWrite() are where bytes
 * pass to and from the shell. Both close() forms end the buffer while the handle is still valid,
 * close the handle, and then reset the state through closed().
 */
#include "ZelGeneral/file/ZelDiskFile.h"

#include <cstring>

#include "Hw/LocalTimeRecord.h"
#include "OpenForCall.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/file/FileModes.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelArchive.h"

namespace {

const char kZelDiskFileSource[] = "ZelDiskFile";
constexpr std::int32_t kTextBufferSize = 4096;

// The file's name without its folder, as a failed open for a figure names it.
ZelString fileNameOf(const ZelFileInfo& info)
{
    ZelString name;
    info.getFileName(name);
    return name;
}

} // namespace

// A null disk is replaced by a new IDisk, so open() can use m_disk without a test.
ZelDiskFile::ZelDiskFile(const ZelFileInfo& info, std::shared_ptr<IDisk> disk)
    : ZelFile(info, FILE_TYPE_DISK),
      m_disk(disk != nullptr ? std::move(disk) : std::make_shared<IDisk>()),
      m_textBuffer(this, kTextBufferSize),
      m_handle(nullptr),
      m_option(0),
      m_fileShell(zel::hw::FileShell::instance())
{
}

ZelDiskFile::~ZelDiskFile()
{
    // Harmless if the file was never opened or is closed already. Errors from the last write
    // cannot be returned here; a caller who needs them must use close(int&) first.
    close();
}

std::int32_t ZelDiskFile::rawWrite(const void* data, std::int32_t length)
{
    if (m_handle == nullptr) {
        DebugInfo::reportAssert(kZelDiskFileSource, 600);
        return 0;
    }
    return m_fileShell->FSH_write(m_handle, data, length);
}

std::int32_t ZelDiskFile::rawRead(void* buffer, std::int32_t length)
{
    if (m_handle == nullptr) {
        DebugInfo::reportAssert(kZelDiskFileSource, 628);
        return 0;
    }
    return m_fileShell->FSH_read(m_handle, buffer, length);
}

// Leaves held bytes in the buffer; they are dealt with when the file is closed.
void ZelDiskFile::flush() {}

std::int32_t ZelDiskFile::write(const void* data, std::int32_t itemSize, std::int32_t itemCount)
{
    if (!checkOpen(m_openMode == BinaryWrite || m_openMode == BinaryAppend, kZelDiskFileSource, 590, 585)) {
        return 0;
    }
    // The length is passed in bytes and the result is in bytes too. TarArchive uses an item size
    // of 1 and compares the result with its block size.
    return m_textBuffer.write(data, itemSize * itemCount);
}

std::int32_t ZelDiskFile::read(void* buffer, std::int32_t itemSize, std::int32_t itemCount)
{
    if (!checkOpen(m_openMode == BinaryRead, kZelDiskFileSource, 618, 613)) {
        return 0;
    }
    return m_textBuffer.read(buffer, itemSize * itemCount);
}

// A description that gives no full path fails before the shell is asked.
bool ZelDiskFile::remove()
{
    ZelString path = m_fileInfo.getFullPath(false);
    return !path.isEmpty() && m_fileShell->FSH_deleteFile(path);
}

bool ZelDiskFile::readLine(ZelString& line, bool keepNewline)
{
    // Cleared before any test, so a failed call leaves no old text behind.
    line.clear();
    if (!checkOpen(m_openMode == TextRead, kZelDiskFileSource, 354, 362)) {
        return false;
    }
    // The whole line, however long.
    if (!m_heldLines.gatherWholeLine(m_textBuffer)) {
        return false;
    }
    // A NUL ends the text; a kept line feed follows what is left of it.
    line = m_heldLines.takeLine(false).c_str();
    if (keepNewline) {
        line.appendChar('\n');
    }
    return true;
}

bool ZelDiskFile::readLine(char* buffer, std::int32_t size, bool keepNewline)
{
    if (!checkOpen(m_openMode == TextRead, kZelDiskFileSource, 254, 262)) {
        return false;
    }
    // Leaves room for the terminator and, if kept, the line feed: a size of 10 allows 9
    // characters, or 8 with the line feed. A buffer with no room for text is refused before a line
    // is taken from the file.
    long limit = keepNewline ? size - 2 : size - 1;
    if (buffer == nullptr || limit <= 0) {
        return false;
    }
    if (!m_heldLines.gatherLine(m_textBuffer)) {
        return false;
    }
    m_heldLines.takeLine(buffer, static_cast<std::size_t>(limit), keepNewline);
    return true;
}

// Accepts text and binary reading alike. False means the file is not readable or no byte was left.
bool ZelDiskFile::readChar(char& c)
{
    if (!checkOpen(zel::file::isReadMode(m_openMode), kZelDiskFileSource, 510, 502)) {
        return false;
    }
    return m_textBuffer.read(&c, 1) == 1;
}

// Common path of both writeLine() forms; modeLine is the number the assert reports for each. Line
// feeds inside the text are handed on as they are, and only the closing CR LF is added here.
bool ZelDiskFile::writeText(const char* text, std::int32_t length, bool newline, int modeLine)
{
    if (!isOpen()) {
        return false;
    }
    if (m_openMode != TextWrite && m_openMode != TextAppend) {
        DebugInfo::reportAssert(kZelDiskFileSource, modeLine);
        return false;
    }
    bool written = m_textBuffer.write(text, length) == length;
    if (written && newline) {
        written = m_textBuffer.write("\r\n", 2) == 2;
    }
    if (written) {
        // Counts only calls that were written in full, so failures do not bring the next pause
        // closer.
        m_linePause.step();
    }
    return written;
}

bool ZelDiskFile::writeLine(const ZelString& line, bool newline)
{
    return writeText(line.c_str(), static_cast<std::int32_t>(line.getLength()), newline, 469);
}

bool ZelDiskFile::writeLine(const char* text, bool newline)
{
    // Null is written as an empty line.
    const char* safe = text != nullptr ? text : "";
    return writeText(safe, static_cast<std::int32_t>(std::strlen(safe)), newline, 434);
}

bool ZelDiskFile::writeChar(char c)
{
    // Works in text and binary write modes, and a line feed is not expanded to CR LF.
    if (!checkOpen(zel::file::isWriteMode(m_openMode), kZelDiskFileSource, 532, 526)) {
        return false;
    }
    return m_textBuffer.write(&c, 1) == 1;
}

void ZelDiskFile::setOption(int value)
{
    m_option = value;
}

void ZelDiskFile::setPauseInterval(int n)
{
    m_linePause.setInterval(n);
}

bool ZelDiskFile::open(int mode)
{
    if (isOpen()) {
        DebugInfo::reportAssert(kZelDiskFileSource, 204);
        return false;
    }
    // Text held from an earlier opening must not show up in the first line read now.
    m_heldLines.clear();
    // Asked for in each mode, but an unavailable disk stops only writing; a read is left to fail
    // in the shell.
    bool available = m_disk->isDiskAvailable(m_fileInfo.getDisk());
    if (mode < TextRead || mode > BinaryAppend) {
        DebugInfo::reportAssert(kZelDiskFileSource, 192);
        return false;
    }
    if (mode == TextReadUpdate || mode == BinaryReadUpdate) {
        DebugInfo::reportAssert(kZelDiskFileSource, 189);
        return false;
    }
    if (zel::file::isWriteMode(mode) && !available) {
        // Indexed by mode to pick the number to report. The range check above has to come first,
        // as the table ends at mode 8.
        const int lines[] = {0, 0, 130, 0, 145, 0, 168, 0, 183};
        DebugInfo::reportAssert(kZelDiskFileSource, lines[mode]);
        return false;
    }
    ZelString path = m_fileInfo.getFullPath(false);
    if (path.isEmpty()) {
        return false;
    }
    m_handle = m_fileShell->FSH_open(path, mode);
    if (m_handle == nullptr) {
        return false;
    }
    if (zel::file::isWriteMode(mode)) {
        m_textBuffer.beginWrite();
    } else {
        m_textBuffer.beginRead();
    }
    // Reached only after the handle is obtained. closed() holds the matching countFileOut(), so a
    // failed open leaves the count unchanged.
    countFileIn();
    m_openMode = mode;
    return true;
}

// Last step of both close() forms, run only while a handle is held, so each open is counted out
// once. Clearing m_handle makes a second close() do nothing.
void ZelDiskFile::closed()
{
    countFileOut();
    m_handle = nullptr;
    m_heldLines.clear();
    m_openMode = 0;
}

void ZelDiskFile::close()
{
    if (m_handle == nullptr) {
        return;
    }
    // Must come before the handle is closed, because writing out held bytes goes through
    // rawWrite(), which needs it.
    m_textBuffer.end();
    if (!m_fileShell->FSH_close(m_handle)) {
        DebugInfo::reportAssertFormatted(kZelDiskFileSource, 215, "Could not close %s", m_fileInfo.getFullPath(false).c_str());
    }
    closed();
}

// Like close(), but reports errors: 0 for success or a file that was not open, -6 when ending the
// buffer fails, -7 when the handle does not close. If both fail, -7 remains. The state is reset in
// each case.
int ZelDiskFile::close(int& result)
{
    result = 0;
    if (m_handle == nullptr) {
        return result;
    }
    int error = 0;
    if (m_textBuffer.endWithResult(error) != 0) {
        result = -6;
    }
    if (!m_fileShell->FSH_close(m_handle)) {
        DebugInfo::reportAssertFormatted(kZelDiskFileSource, 237, "Could not close %s", m_fileInfo.getFullPath(false).c_str());
        result = -7;
    }
    closed();
    return result;
}

std::uint32_t ZelDiskFile::getSize()
{
    return zel::file::withOpenFile(*this, BinaryRead, kZelDiskFileSource, 545, fileNameOf(m_fileInfo),
                                   std::uint32_t{0}, [this] { return m_fileShell->FSH_getFileSize(m_handle); });
}

bool ZelDiskFile::getFileTime(ZelSystemTime* creation, ZelSystemTime* lastAccess, ZelSystemTime* lastWrite)
{
    OSH_LocalTime times[3] = {};
    // Only the times asked for are requested from the shell; the others are passed as null.
    const bool read =
        zel::file::withOpenFile(*this, BinaryRead, kZelDiskFileSource, 653, fileNameOf(m_fileInfo), false, [&] {
            return m_fileShell->FSH_getFileTimes(m_handle, creation != nullptr ? &times[0] : nullptr,
                                                 lastAccess != nullptr ? &times[1] : nullptr,
                                                 lastWrite != nullptr ? &times[2] : nullptr);
        });
    // The caller's variables are written only after a successful read, so a failure leaves them
    // unchanged.
    if (read) {
        ZelSystemTime* outs[3] = {creation, lastAccess, lastWrite};
        for (int i = 0; i < 3; ++i) {
            if (outs[i] != nullptr) {
                *outs[i] = OSH_toSystemTime(times[i]);
            }
        }
    }
    return read;
}

bool ZelDiskFile::setFileTime(const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                              const ZelSystemTime* lastWrite)
{
    OSH_LocalTime times[3] = {};
    const ZelSystemTime* ins[3] = {creation, lastAccess, lastWrite};
    for (int i = 0; i < 3; ++i) {
        if (ins[i] != nullptr) {
            times[i] = OSH_toLocalTime(*ins[i]);
        }
    }
    // Append mode gives write access while keeping the file's contents. Null times are passed on
    // as null.
    return zel::file::withOpenFile(*this, BinaryAppend, kZelDiskFileSource, 683, fileNameOf(m_fileInfo), false, [&] {
        // Held bytes go out first, or their write would move the time again.
        if (m_textBuffer.isWriteMode()) {
            m_textBuffer.flush();
        }
        return m_fileShell->FSH_setFileTimes(m_handle, creation != nullptr ? &times[0] : nullptr,
                                             lastAccess != nullptr ? &times[1] : nullptr,
                                             lastWrite != nullptr ? &times[2] : nullptr);
    });
}

bool ZelDiskFile::supportsCompression()
{
    return true;
}

bool ZelDiskFile::compress()
{
    // The same description serves twice because ZelArchive adds ".gz" to the target: "a.txt" is
    // packed into "a.txt.gz".
    return ZelArchive::compress(m_fileInfo, m_fileInfo);
}

bool ZelDiskFile::decompress()
{
    // The suffix goes on the source here, so the object keeps describing the unpacked file.
    return ZelArchive::decompress(m_fileInfo, m_fileInfo);
}

void ZelDiskFile::setFileInfo(const ZelFileInfo& info)
{
    // Refused while open: the handle belongs to the old path, and close() names m_fileInfo when it
    // reports an error.
    if (isOpen()) {
        DebugInfo::reportAssert(kZelDiskFileSource, 571);
        return;
    }
    m_fileInfo = info;
}
