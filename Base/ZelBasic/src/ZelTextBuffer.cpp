/*
 * Puts a block of pool memory between many small reads or writes and the rawRead and rawWrite of a
 * ZelText. A caller selects a direction with beginRead or beginWrite, transfers data and finishes
 * with an end method, which writes out what is held. With no direction selected, calls pass
 * straight to the file. When writing, m_position is the next free byte behind m_held bytes; when
 * reading, it is the next unread byte with m_held bytes left. A failed write of held bytes is
 * remembered until flushWithResult or endWithResult delivers it.
 */
#include "ZelBasic/ZelTextBuffer.h"

#include <algorithm>
#include <cstring>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelMemoryPool.h"
#include "ZelBasic/ZelText.h"

ZelTextBuffer::ZelTextBuffer(ZelText* file, std::int32_t bufferSize)
    : m_bufferSize(0),
      m_held(0),
      m_position(nullptr),
      m_start(nullptr),
      m_file(file),
      m_readMode(false),
      m_writeMode(false),
      m_writeFailed(false)
{
    if (bufferSize > 0 && ZelMemoryPoolAccess().allocate(*this, static_cast<std::size_t>(bufferSize))) {
        m_bufferSize = bufferSize;
        m_start = static_cast<char*>(getBuffer());
    } else {
        // Without memory the size stays 0, and reads and writes of any positive length then go
        // directly to the file.
        DebugInfo::reportAssertValue(__FILE__, __LINE__, bufferSize);
    }
    m_position = m_start;
}

// Held bytes are not written here, so a write must be ended or flushed beforehand.
ZelTextBuffer::~ZelTextBuffer()
{
    if (hasBuffer()) {
        ZelMemoryPoolAccess().free(*this);
    }
}

void ZelTextBuffer::reset()
{
    m_held = 0;
    m_position = m_start;
}

void ZelTextBuffer::beginWrite()
{
    // The two directions share one block and one position, so the current one must be ended first.
    if (m_readMode || m_writeMode) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    reset();
    m_writeFailed = false;
    m_writeMode = true;
}

void ZelTextBuffer::beginRead()
{
    if (m_readMode || m_writeMode) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    reset();
    m_readMode = true;
}

void ZelTextBuffer::end()
{
    int error = 0;
    endWithResult(error);
}

int ZelTextBuffer::endWithResult(int& error)
{
    error = 0;
    if (m_writeMode) {
        flushWithResult(error);
    }
    m_readMode = false;
    m_writeMode = false;
    reset();
    return error;
}

bool ZelTextBuffer::writeHeld()
{
    bool complete = true;
    // In read mode the held bytes are read ahead, not to be written.
    if (m_held > 0 && !m_readMode) {
        complete = m_file->rawWrite(m_start, m_held) >= m_held;
        // Done even after a failed write: the bytes are dropped, not retried, and only
        // m_writeFailed keeps the failure.
        reset();
    }
    if (!complete) {
        m_writeFailed = true;
    }
    return complete;
}

void ZelTextBuffer::flush()
{
    if (m_file == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    writeHeld();
}

int ZelTextBuffer::flushWithResult(int& error)
{
    error = 0;
    if (m_file == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return error;
    }
    writeHeld();
    // Also covers a failure from an earlier write that emptied a full block. Clearing the flag
    // makes each failure reported once.
    if (m_writeFailed) {
        error = -1;
        m_writeFailed = false;
    }
    return error;
}

std::int32_t ZelTextBuffer::fill()
{
    // Filling starts at the front of the block and would overwrite unread bytes.
    if (m_held > 0 || m_file == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    m_position = m_start;
    const std::int32_t got = m_bufferSize > 0 ? m_file->rawRead(m_start, m_bufferSize) : 0;
    m_held = got > 0 ? got : 0;
    return got;
}

void ZelTextBuffer::takeHeld(char* out, std::int32_t count)
{
    if (count > 0) {
        std::memcpy(out, m_position, static_cast<std::size_t>(count));
        m_position += count;
        m_held -= count;
    }
}

void ZelTextBuffer::putHeld(const char* in, std::int32_t count)
{
    if (count > 0) {
        std::memcpy(m_position, in, static_cast<std::size_t>(count));
        m_position += count;
        m_held += count;
    }
}

std::int32_t ZelTextBuffer::read(void* data, std::int32_t length)
{
    if (m_file == nullptr || m_writeMode) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    if (!m_readMode) {
        return m_file->rawRead(data, length);
    }
    if (length <= 0) {
        return 0;
    }
    char* out = static_cast<char*>(data);
    if (m_held >= length) {
        takeHeld(out, length);
        return length;
    }
    const std::int32_t copied = m_held;
    takeHeld(out, copied);
    reset();
    const std::int32_t rest = length - copied;
    // A rest that fits the block is read through it, to get more bytes ahead; a larger one goes
    // directly to the caller. With a block of 8, 3 held and 5 wanted, 3 are copied, the block is
    // refilled and 2 more are taken.
    if (rest <= m_bufferSize) {
        if (fill() <= 0) {
            return copied;
        }
        const std::int32_t more = std::min(rest, m_held);
        takeHeld(out + copied, more);
        return copied + more;
    }
    const std::int32_t direct = m_file->rawRead(out + copied, rest);
    return copied + (direct > 0 ? direct : 0);
}

std::int32_t ZelTextBuffer::write(const void* data, std::int32_t length)
{
    if (m_file == nullptr || m_readMode) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    if (!m_writeMode) {
        return m_file->rawWrite(data, length);
    }
    if (length <= 0) {
        return 0;
    }
    const char* in = static_cast<const char*>(data);
    const std::int32_t space = m_bufferSize - m_held;
    if (length <= space) {
        putHeld(in, length);
        // A full block is written at once, so the next write finds free space.
        if (m_held == m_bufferSize) {
            writeHeld();
        }
        return length;
    }
    std::int32_t remaining = length;
    // Tops up the block first to keep the bytes in order. With a block of 8, 5 held and 20 to
    // write, 3 complete the block and the other 17 go directly to the file.
    if (m_held > 0) {
        putHeld(in, space);
        writeHeld();
        in += space;
        remaining -= space;
    }
    if (remaining >= m_bufferSize) {
        const std::int32_t written = m_file->rawWrite(in, remaining);
        // Subtracts what the file did not take: if 10 of those 17 were written, the result is 20 -
        // 7 = 13.
        return written >= remaining ? length : length - (remaining - std::max(written, 0));
    }
    putHeld(in, remaining);
    return length;
}
