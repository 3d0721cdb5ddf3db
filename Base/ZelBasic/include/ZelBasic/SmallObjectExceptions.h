// The exceptions of the pooled allocation of SmallObject. Both derive from
// std::bad_alloc; SmallObject throws them wrapped in a
// zel::exception::StackTraceDecorator.
#ifndef ZELBASIC_SMALLOBJECTEXCEPTIONS_H
#define ZELBASIC_SMALLOBJECTEXCEPTIONS_H

#include <cstdint>
#include <new>

namespace zel::memory::detail {

// An object that does not fit a block together with the block header.
// what(): "SmallObject: Requested %u bytes, but max block size is %u bytes."
class BadBlockSizeException : public std::bad_alloc {
public:
    // requested: the object size plus the block header; maxBlockSize: N.
    BadBlockSizeException(std::uint32_t requested, std::uint32_t maxBlockSize);

    const char* what() const noexcept override;

    std::uint32_t getRequestedSize() const { return m_requested; }
    std::uint32_t getMaxBlockSize() const { return m_maxBlockSize; }

private:
    std::uint32_t m_requested;
    std::uint32_t m_maxBlockSize;
    mutable char m_message[80];
};

// A pool that could not grow. what(): "SmallObject: Failed allocate from pool."
class ooops : public std::bad_alloc {
public:
    const char* what() const noexcept override;
};

} // namespace zel::memory::detail

#endif
