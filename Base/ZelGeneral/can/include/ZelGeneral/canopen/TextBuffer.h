// zel::can_open::TextBuffer: a ZelText over a block of its own from the
// process-wide memory pool, written and then read back one character at a
// time; remove empties it. A full buffer refuses characters, an exhausted
// one answers false. The line operations are failed checks of "TextBuffer"
// that answer false. Base of the remote file server's handlers.
#ifndef ZELGENERAL_CANOPEN_TEXTBUFFER_H
#define ZELGENERAL_CANOPEN_TEXTBUFFER_H

#include <cstdint>

#include "ZelBasic/ZelMemoryPoolHandle.h"
#include "ZelGeneral/canopen/CharacterText.h"

namespace zel::can_open {

class TextBuffer : public CharacterText {
public:
    // A capacity below 0 counts as 0.
    explicit TextBuffer(std::int32_t capacity);
    ~TextBuffer() override;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    bool remove() override;
    bool readChar(char& c) override;
    bool writeChar(char c) override;

    std::int32_t getCapacity() const { return m_capacity; }
    // Bytes written and not yet removed.
    std::int32_t getLength() const { return m_writePosition; }

private:
    ZelMemoryPoolHandle m_handle;
    std::int32_t m_capacity;
    std::int32_t m_writePosition;
    std::int32_t m_readPosition;
};

} // namespace zel::can_open

#endif
