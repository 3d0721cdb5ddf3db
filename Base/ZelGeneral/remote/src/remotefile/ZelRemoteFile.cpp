#include "ZelGeneral/remotefile/ZelRemoteFile.h"

#include <cstring>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/file/FileModes.h"

namespace zel::remotefile {

namespace {

// The time to send: a copy of *time, or null for a time left as it is.
ZelSystemTime* copyOf(const ZelSystemTime* time, ZelSystemTime& copy)
{
    if (time == nullptr) {
        return nullptr;
    }
    copy = *time;
    return &copy;
}

} // namespace

ZelRemoteFile::ZelRemoteFile(const ZelFileInfo& file, IRemoteFile* remote, long moduleNumber)
    : ZelFile(ZelFileInfo(), file.getFileType()),
      m_buffer(new ZelTextBuffer(this, kBufferSize)),
      m_remote(remote),
      m_moduleNumber(moduleNumber),
      m_remoteInfo(file)
{
}

ZelRemoteFile::~ZelRemoteFile()
{
    close();
}

bool ZelRemoteFile::open(int mode)
{
    if (m_handle != 0) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return false;
    }
    m_heldLines.clear();
    const bool reading = zel::file::isReadMode(mode);
    if (!reading && !zel::file::isWriteMode(mode)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return false;
    }
    const unsigned remoteMode = static_cast<unsigned>(mode);
    const int handle = m_remote->open(m_remoteInfo, remoteMode, m_moduleNumber);
    if (handle == 0) {
        return false;
    }
    m_handle = handle;
    m_openMode = mode;
    if (reading) {
        m_buffer->beginRead();
    } else {
        m_buffer->beginWrite();
    }
    return true;
}

void ZelRemoteFile::close()
{
    int result = 0;
    close(result);
}

int ZelRemoteFile::close(int& result)
{
    result = 0;
    if (m_handle == 0) {
        return result;
    }
    m_buffer->endWithResult(result);
    m_remote->close(m_handle);
    m_handle = 0;
    m_heldLines.clear();
    m_openMode = 0;
    return result;
}

bool ZelRemoteFile::isOpenFor(bool modeFits, std::int32_t line) const
{
    // The file is open exactly while it has a handle.
    return checkOpen(modeFits, __FILE__, line, line);
}

std::int32_t ZelRemoteFile::rawWrite(const void* data, std::int32_t length)
{
    return isOpenFor(true, __LINE__) ? m_remote->write(m_handle, static_cast<const char*>(data), length) : 0;
}

std::int32_t ZelRemoteFile::rawRead(void* buffer, std::int32_t length)
{
    return isOpenFor(true, __LINE__) ? m_remote->read(m_handle, static_cast<char*>(buffer), length) : 0;
}

std::int32_t ZelRemoteFile::write(const void* data, std::int32_t itemSize, std::int32_t itemCount)
{
    const bool binaryWrite = m_openMode == BinaryWrite || m_openMode == BinaryAppend;
    return isOpenFor(binaryWrite, __LINE__) ? m_buffer->write(data, itemSize * itemCount) : 0;
}

std::int32_t ZelRemoteFile::read(void* buffer, std::int32_t itemSize, std::int32_t itemCount)
{
    return isOpenFor(m_openMode == BinaryRead, __LINE__) ? m_buffer->read(buffer, itemSize * itemCount) : 0;
}

bool ZelRemoteFile::remove()
{
    return m_remote->erase(m_remoteInfo, m_moduleNumber);
}

bool ZelRemoteFile::readLine(ZelString& line, bool keepNewline)
{
    if (!isOpenFor(m_openMode == TextRead, __LINE__)) {
        return false;
    }
    if (!m_heldLines.gatherLine(*m_buffer)) {
        return false;
    }
    line = m_heldLines.takeLine(keepNewline).c_str();
    return true;
}

bool ZelRemoteFile::readLine(char* buffer, std::int32_t size, bool keepNewline)
{
    if (!isOpenFor(m_openMode == TextRead, __LINE__)) {
        return false;
    }
    // Room for one character, the kept line feed and the terminating zero.
    const std::int32_t limit = size - (keepNewline ? 2 : 1);
    if (buffer == nullptr || limit < 1) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return false;
    }
    if (!m_heldLines.gatherLine(*m_buffer)) {
        return false;
    }
    m_heldLines.takeLine(buffer, static_cast<std::size_t>(limit), keepNewline);
    return true;
}

bool ZelRemoteFile::readChar(char& c)
{
    return isOpenFor(zel::file::isReadMode(m_openMode), __LINE__) && m_buffer->read(&c, 1) == 1;
}

bool ZelRemoteFile::writeText(const char* text, std::int32_t length, bool newline)
{
    if (m_handle == 0) {
        return false;
    }
    if (m_openMode != TextWrite && m_openMode != TextAppend) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return false;
    }
    if (m_buffer->write(text, length) != length) {
        return false;
    }
    if (newline) {
        m_buffer->write("\r\n", 2);
    }
    return true;
}

bool ZelRemoteFile::writeLine(const ZelString& line, bool newline)
{
    return writeText(line.c_str(), static_cast<std::int32_t>(line.getLength()), newline);
}

bool ZelRemoteFile::writeLine(const char* text, bool newline)
{
    const char* safe = text != nullptr ? text : "";
    return writeText(safe, static_cast<std::int32_t>(std::strlen(safe)), newline);
}

bool ZelRemoteFile::writeChar(char c)
{
    return isOpenFor(zel::file::isWriteMode(m_openMode), __LINE__) && m_buffer->write(&c, 1) == 1;
}

std::uint32_t ZelRemoteFile::getSize()
{
    return static_cast<std::uint32_t>(m_remote->getFileSize(m_remoteInfo, m_moduleNumber));
}

bool ZelRemoteFile::getFileTime(ZelSystemTime* creation, ZelSystemTime* lastAccess, ZelSystemTime* lastWrite)
{
    return m_remote->getFileTime(m_remoteInfo, m_moduleNumber, creation, lastAccess, lastWrite);
}

bool ZelRemoteFile::setFileTime(const ZelSystemTime* creation, const ZelSystemTime* lastAccess,
                                const ZelSystemTime* lastWrite)
{
    ZelSystemTime creationCopy;
    ZelSystemTime lastAccessCopy;
    ZelSystemTime lastWriteCopy;
    return m_remote->setFileTime(m_remoteInfo, m_moduleNumber, copyOf(creation, creationCopy),
                                 copyOf(lastAccess, lastAccessCopy), copyOf(lastWrite, lastWriteCopy));
}

bool ZelRemoteFile::supportsCompression()
{
    return m_remote->isCompressionSupported();
}

bool ZelRemoteFile::compress()
{
    return m_remote->compress(m_remoteInfo, m_moduleNumber);
}

bool ZelRemoteFile::decompress()
{
    return m_remote->decompress(m_remoteInfo, m_moduleNumber);
}

} // namespace zel::remotefile
