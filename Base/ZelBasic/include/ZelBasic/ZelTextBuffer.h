// ZelTextBuffer: the read and write buffer that a file object puts in front
// of its own unbuffered transfer. It moves data to and from the file only
// through the file's rawWrite and rawRead; the buffer memory is one block of
// the process-wide memory pool.
//
// Idle (no mode): reads and writes pass straight through to the file.
// beginWrite / beginRead switch to buffered writing or reading, end (or
// endWithResult) returns to idle, writing out what is held first. Misuse (no
// file, wrong mode, fill with bytes held, begin twice) is a failed check
// answered with 0 or no action; nothing throws.
//
// A short raw write while flushing is remembered until the next
// flushWithResult or endWithResult, which then answer -1, so data lost on
// the way is never reported as written.
#ifndef ZELBASIC_ZELTEXTBUFFER_H
#define ZELBASIC_ZELTEXTBUFFER_H

#include <cstdint>

#include "ZelBasic/ZelMemoryPoolHandle.h"

class ZelText;

class ZelTextBuffer : public ZelMemoryPoolHandle {
public:
    // Takes a block of bufferSize bytes from the memory pool; file is not
    // owned.
    ZelTextBuffer(ZelText* file, std::int32_t bufferSize);
    ~ZelTextBuffer() override;

    ZelTextBuffer(const ZelTextBuffer&) = delete;
    ZelTextBuffer& operator=(const ZelTextBuffer&) = delete;

    void beginWrite();
    void beginRead();
    // Flushes in write mode, then idle.
    void end();
    // The same; error (and the result) is 0, or -1 when bytes were lost.
    int endWithResult(int& error);

    // Writes the held bytes with one raw write.
    void flush();
    // The same; error (and the result) is 0, or -1 when bytes were lost.
    int flushWithResult(int& error);
    // Reads ahead a whole buffer; the bytes now held.
    std::int32_t fill();

    // The bytes delivered.
    std::int32_t read(void* data, std::int32_t length);
    // The bytes accepted.
    std::int32_t write(const void* data, std::int32_t length);

    std::int32_t getBufferSize() const { return m_bufferSize; }
    std::int32_t getHeld() const { return m_held; }
    bool isReadMode() const { return m_readMode; }
    bool isWriteMode() const { return m_writeMode; }

private:
    void reset();
    // count held bytes out to out, or in from in, at the position.
    void takeHeld(char* out, std::int32_t count);
    void putHeld(const char* in, std::int32_t count);
    // Writes the held bytes; false when the file took fewer.
    bool writeHeld();

    std::int32_t m_bufferSize;
    std::int32_t m_held;
    char* m_position;
    char* m_start;
    ZelText* m_file;
    bool m_readMode;
    bool m_writeMode;
    bool m_writeFailed;
};

#endif
