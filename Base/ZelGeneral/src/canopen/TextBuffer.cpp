#include "ZelGeneral/canopen/TextBuffer.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelMemoryPool.h"

namespace zel {
namespace can_open {

namespace {

const char kSource[] = "TextBuffer";
constexpr std::int32_t kReadLineSizedLine = 83;
constexpr std::int32_t kReadLineLine = 89;
constexpr std::int32_t kWriteLineTextLine = 95;
constexpr std::int32_t kWriteLineLine = 101;

bool refuse(std::int32_t line)
{
    DebugInfo::reportAssert(kSource, line);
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
    return refuse(kReadLineLine);
}

bool TextBuffer::readLine(char* /*buffer*/, std::int32_t /*size*/, bool /*keepNewline*/)
{
    return refuse(kReadLineSizedLine);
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
    return refuse(kWriteLineLine);
}

bool TextBuffer::writeLine(const char* /*text*/, bool /*newline*/)
{
    return refuse(kWriteLineTextLine);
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
