#include "ZelBasic/SmallObjectExceptions.h"

#include <cstdio>

namespace zel::memory::detail {

BadBlockSizeException::BadBlockSizeException(std::uint32_t requested, std::uint32_t maxBlockSize)
    : m_requested(requested), m_maxBlockSize(maxBlockSize), m_message()
{
}

const char* BadBlockSizeException::what() const noexcept
{
    if (m_message[0] == '\0') {
        std::snprintf(m_message, sizeof m_message,
                      "SmallObject: Requested %u bytes, but max block size is %u bytes.",
                      static_cast<unsigned>(m_requested), static_cast<unsigned>(m_maxBlockSize));
    }
    return m_message;
}

const char* ooops::what() const noexcept
{
    return "SmallObject: Failed allocate from pool.";
}

} // namespace zel::memory::detail
