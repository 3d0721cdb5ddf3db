// The handle of a block of the buffer pool ZelMemoryPool. It travels inside
// a mail from one process to another (all processes are threads of one
// program, so the block address stays valid in the receiver).
#ifndef ZELBASIC_ZELMEMORYPOOLHANDLE_H
#define ZELBASIC_ZELMEMORYPOOLHANDLE_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"

class ZelMemoryPoolHandle : public ZelObject {
public:
    // Bytes of the buffer form: the size class (4 bytes) and the block
    // address (the width of a pointer), both little-endian.
    static constexpr long kSerializedSize = 4 + static_cast<long>(sizeof(void*));

    ZelMemoryPoolHandle() = default;
    // Destroying a handle does not free its block.
    ~ZelMemoryPoolHandle() override;

    // The block, or null with a failed check when the handle holds none.
    void* getBuffer() const;
    bool hasBuffer() const { return m_block != nullptr; }
    // The block holds 2^sizeClass bytes.
    std::int32_t getSizeClass() const { return m_sizeClass; }
    std::uint32_t getBlockSize() const { return 1u << m_sizeClass; }

    // Writes or reads the size class, then the address. A buffer smaller
    // than kSerializedSize is a failed check: nothing is written or read
    // and 0 is returned. A size class read from outside 0..31 is a failed
    // check and leaves the handle empty.
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;

private:
    friend class ZelMemoryPool;

    std::int32_t m_sizeClass = 0;
    void* m_block = nullptr;
};

#endif
