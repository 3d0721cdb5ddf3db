// A memory device over a part of the memory-mapped NV-RAM file that writes
// its changes through to the file after every write and clear.
//
// A deferred write only marks the pages it touched: they are written to the
// file, all at once, by the next write, clear or flush, before its own
// change. The file thus takes the changes in their order.
#ifndef HW_FLUSHINGMEMORYDEVICE_H
#define HW_FLUSHINGMEMORYDEVICE_H

#include <cstdint>

#include "ZelBasic/BufferMemoryDevice.h"

namespace zel::memory {

class FlushingMemoryDevice : public BufferMemoryDevice {
public:
    // blockCount x blockSize bytes of mapped memory from memory on (not owned).
    FlushingMemoryDevice(std::int32_t blockCount, std::uint32_t blockSize, void* memory);
    ~FlushingMemoryDevice() override;

    // The bounds-checked operations of the buffer device (read as it is).
    // Write and clear then flush the pages they touched to the file; a failed
    // flush is a failed check and does not undo the change.
    void write(std::int32_t block, std::int32_t offset, const void* source, std::int32_t length) override;
    void clear(std::int32_t block, std::int32_t offset, std::int32_t length) override;
    void writeDeferred(std::int32_t block, std::int32_t offset, const void* source, std::int32_t length) override;

    // Flushes the whole device to the file.
    void flush() override;

private:
    // Flushes the bytes [offset, offset + length) of the device, when that
    // range lies inside it.
    void flushRange(std::int64_t offset, std::int64_t length);
    // Flushes the range of the deferred writes, when there are any.
    void flushDeferred();

    std::uint8_t* m_memory;
    std::int64_t m_length;
    // The bytes [m_deferredBegin, m_deferredEnd) hold every deferred write
    // not yet flushed; empty when begin == end.
    std::int64_t m_deferredBegin = 0;
    std::int64_t m_deferredEnd = 0;
};

} // namespace zel::memory

#endif
