// BufferMemoryDevice: an IMemoryDevice over plain memory, either the caller's
// (not owned) or its own zeroed allocation.
//
// Every access must name a block below the block count and a byte range
// [offset, offset + length) inside the block; anything else is a failed check
// (reportAssertValue with the bad block, or else with offset + length) and
// nothing is copied. A length of 0 or less copies nothing.
#ifndef ZELBASIC_BUFFERMEMORYDEVICE_H
#define ZELBASIC_BUFFERMEMORYDEVICE_H

#include <cstdint>
#include <memory>

#include "ZelBasic/IMemoryDevice.h"

namespace zel::memory {

class BufferMemoryDevice : public IMemoryDevice {
public:
    // With data the device works on the caller's memory of at least
    // blockCount x blockSize bytes; without it allocates and zeroes them.
    BufferMemoryDevice(std::int32_t blockCount, std::uint32_t blockSize, void* data = nullptr);
    ~BufferMemoryDevice() override;

    BufferMemoryDevice(const BufferMemoryDevice&) = delete;
    BufferMemoryDevice& operator=(const BufferMemoryDevice&) = delete;

    std::int32_t getBlockCount() const override { return m_blockCount; }
    std::uint32_t getBlockSize() const override { return m_blockSize; }
    void read(std::int32_t block, std::int32_t offset, void* destination, std::int32_t length) override;
    void write(std::int32_t block, std::int32_t offset, const void* source, std::int32_t length) override;
    void clear(std::int32_t block, std::int32_t offset, std::int32_t length) override;
    std::int32_t getSize() const override;

private:
    // The address of the range, or null after reporting a bad block (at
    // blockLine) or a bad range (at rangeLine).
    std::uint8_t* locate(std::int32_t block, std::int32_t offset, std::int32_t length, std::int32_t blockLine,
                         std::int32_t rangeLine) const;

    std::int32_t m_blockCount;
    std::uint32_t m_blockSize;
    std::uint8_t* m_data;
    bool m_ownsData;
};

} // namespace zel::memory

#endif
