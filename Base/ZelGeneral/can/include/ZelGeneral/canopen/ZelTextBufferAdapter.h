// The ZelText adapters that let SDO block transfers run from or into
// memory, one character at a time:
//
//     ZelTextBufferGetCharAdapter      reads a caller's byte buffer
//     ZelTextBufferPutCharAdapter      writes a caller's buffer of fixed size
//     ZelTextBufferPutCharCounterAdapter  passes characters on to another
//                                      ZelText and counts them
//
//     unsigned char data[3] = {1, 2, 3};
//     ZelTextBufferGetCharAdapter source(reinterpret_cast<char*>(data), 3);
//     download.blockDownload(0, module, 0x2203, 0, source, nullptr);
//
// The adapters only point to their buffer or target (not owned), which must
// outlive them. The ZelText operations an adapter does not override are
// failed checks of "ZelTextBufferAdapter" that answer false.
#ifndef ZELGENERAL_CANOPEN_ZELTEXTBUFFERADAPTER_H
#define ZELGENERAL_CANOPEN_ZELTEXTBUFFERADAPTER_H

#include <cstdint>

#include "ZelGeneral/canopen/CharacterText.h"

namespace zel::can_open {

class ZelTextBufferAdapter : public CharacterText {
public:
    bool remove() override;
    bool readChar(char& c) override;
    bool writeChar(char c) override;

protected:
    ZelTextBufferAdapter();
};

// Stores characters while there is room; what does not fit is refused and
// dropped.
class ZelTextBufferPutCharAdapter : public ZelTextBufferAdapter {
public:
    ZelTextBufferPutCharAdapter(char* buffer, std::int32_t size);

    bool writeChar(char c) override;
    std::int32_t getLength() const { return m_length; }

private:
    char* m_buffer;
    std::int32_t m_size;
    std::int32_t m_length;
};

// Gives the buffer's bytes in order, then false.
class ZelTextBufferGetCharAdapter : public ZelTextBufferAdapter {
public:
    ZelTextBufferGetCharAdapter(const char* buffer, std::int32_t size);

    bool readChar(char& c) override;
    std::int32_t getPosition() const { return m_position; }

private:
    const char* m_buffer;
    std::int32_t m_size;
    std::int32_t m_position;
};

// Counts every character it is given, then answers what the target's
// writeChar answers. Without a target: failed check "m_pBuffer", false,
// nothing counted.
class ZelTextBufferPutCharCounterAdapter : public ZelTextBufferAdapter {
public:
    ZelTextBufferPutCharCounterAdapter();

    // Sets the target (not owned) and the count to 0.
    void init(ZelText* target);
    bool writeChar(char c) override;
    std::int32_t getCount() const { return m_count; }

private:
    ZelText* m_target;
    std::int32_t m_count;
};

} // namespace zel::can_open

#endif
