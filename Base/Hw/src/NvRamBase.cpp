#include "Hw/NvRamBase.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zel::memory {

namespace {

bool allZero(const std::vector<std::uint8_t>& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

bool sameBytes(const std::vector<std::uint8_t>& bytes, const void* data)
{
    return bytes.empty() || std::memcmp(bytes.data(), data, bytes.size()) == 0;
}

} // namespace

bool NvRamBase::equals(std::int32_t area, const void* data)
{
    const std::int32_t size = getSize(area);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(size > 0 ? size : 0));
    return size >= 0 && read(area, buffer.data()) && sameBytes(buffer, data);
}

bool NvRamBase::equalsElement(std::int32_t area, const void* data, std::int32_t element)
{
    const std::int32_t size = getElementSize(area);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(size > 0 ? size : 0));
    return size >= 0 && readElement(area, buffer.data(), element) &&
           sameBytes(buffer, data);
}

bool NvRamBase::isElementZero(std::int32_t area, std::int32_t element)
{
    const std::int32_t size = getElementSize(area);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(size > 0 ? size : 0));
    return size >= 0 && readElement(area, buffer.data(), element) && allZero(buffer);
}

bool NvRamBase::isZero(std::int32_t area)
{
    const std::int32_t size = getSize(area);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(size > 0 ? size : 0));
    return size >= 0 && read(area, buffer.data()) && allZero(buffer);
}

} // namespace zel::memory
