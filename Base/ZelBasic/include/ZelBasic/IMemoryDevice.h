// IMemoryDevice: a block-structured byte memory (a number of blocks of equal
// size) with bounds-tested read, write and clear. The non-volatile memory is
// such a device over a memory-mapped file.
#ifndef ZELBASIC_IMEMORYDEVICE_H
#define ZELBASIC_IMEMORYDEVICE_H

#include <cstdint>

namespace zel::memory {

class IMemoryDevice {
public:
    virtual std::int32_t getBlockCount() const = 0;
    virtual std::uint32_t getBlockSize() const = 0;
    // Copies length bytes at offset of the block into destination.
    virtual void read(std::int32_t block, std::int32_t offset, void* destination, std::int32_t length) = 0;
    // Copies length bytes from source to offset of the block.
    virtual void write(std::int32_t block, std::int32_t offset, const void* source, std::int32_t length) = 0;
    // Sets length bytes at offset of the block to 0.
    virtual void clear(std::int32_t block, std::int32_t offset, std::int32_t length) = 0;
    // Copies like write. A device that makes each write durable before it
    // returns may make these bytes durable later, but never after the change
    // of a later write or clear, nor after flush.
    virtual void writeDeferred(std::int32_t block, std::int32_t offset, const void* source, std::int32_t length)
    {
        write(block, offset, source, length);
    }
    // Makes the deferred writes durable; nothing to do for a device without
    // durable storage.
    virtual void flush() {}
    // Block count x block size.
    virtual std::int32_t getSize() const = 0;
    virtual ~IMemoryDevice() = default;
};

} // namespace zel::memory

#endif
