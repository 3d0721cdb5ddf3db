#include "ZelGeneral/canopen/TextBuffer.h"

#include "ZelBasic/ZelMemoryPool.h"

namespace zel::can_open {

namespace {

const CharacterText::LineChecks kTextBufferLineChecks = {"TextBuffer", 89, 83, 101, 95};

} // namespace

TextBuffer::TextBuffer(std::int32_t capacity)
    : CharacterText(kTextBufferLineChecks), m_capacity(0), m_writePosition(0), m_readPosition(0)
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

bool TextBuffer::readChar(char& c)
{
    if (m_readPosition >= m_writePosition) {
        return false;
    }
    c = static_cast<const char*>(m_handle.getBuffer())[m_readPosition];
    ++m_readPosition;
    return true;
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

} // namespace zel::can_open
