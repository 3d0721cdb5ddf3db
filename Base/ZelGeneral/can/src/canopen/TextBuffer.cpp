#include "ZelGeneral/canopen/TextBuffer.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelMemoryPool.h"

namespace zel {
namespace can_open {

namespace {

const char kTextBufferSource[] = "TextBuffer";
constexpr std::int32_t kTextBufferReadLineSizedLine = 83;
constexpr std::int32_t kTextBufferReadLineLine = 89;
constexpr std::int32_t kTextBufferWriteLineTextLine = 95;
constexpr std::int32_t kTextBufferWriteLineLine = 101;

bool refuseTextBuffer(std::int32_t line)
{
    DebugInfo::reportAssert(kTextBufferSource, line);
    return false;
}

} // namespace

TextBuffer::TextBuffer(std::int32_t capacity) : m_capacity(0), m_writePosition(0), m_readPosition(0)
{
    if (capacity > 0 && ZelMemoryPoolAccess().allocate(m_handle, static_cast<std::size_t>(capacity))) {
        m_capacity = capacity;
    }
}

TextBuffer::~TextBuffer()
{
    if (m_handle.hasBuffer()) {
        ZelMemoryPoolAccess().free(m_handle);
    }
}

bool TextBuffer::remove()
{
    m_writePosition = 0;
    m_readPosition = 0;
    return true;
}

bool TextBuffer::readLine(ZelString& /*line*/, bool /*keepNewline*/)
{
    return refuseTextBuffer(kTextBufferReadLineLine);
}

bool TextBuffer::readLine(char* /*buffer*/, std::int32_t /*size*/, bool /*keepNewline*/)
{
    return refuseTextBuffer(kTextBufferReadLineSizedLine);
}

bool TextBuffer::readChar(char& c)
{
    if (m_readPosition >= m_writePosition) {
        return false;
    }
    c = static_cast<const char*>(m_handle.getBuffer())[m_readPosition];
    ++m_readPosition;
    return true;
}

bool TextBuffer::writeLine(const ZelString& /*line*/, bool /*newline*/)
{
    return refuseTextBuffer(kTextBufferWriteLineLine);
}

bool TextBuffer::writeLine(const char* /*text*/, bool /*newline*/)
{
    return refuseTextBuffer(kTextBufferWriteLineTextLine);
}

bool TextBuffer::writeChar(char c)
{
    if (m_writePosition >= m_capacity) {
        return false;
    }
    static_cast<char*>(m_handle.getBuffer())[m_writePosition] = c;
    ++m_writePosition;
    return true;
}

} // namespace can_open
} // namespace zel
