#include "ZelBasic/BitField.h"

#include "ZelBasic/DebugInfo.h"

namespace zel::bytes {

namespace {

bool usableWidth(std::uint32_t width) { return width >= 1 && width <= 32; }

} // namespace

std::uint32_t readField(const unsigned char* data, std::uint32_t index, std::uint32_t width)
{
    if (!usableWidth(width) || data == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, width);
        return 0;
    }
    const std::uint64_t first = static_cast<std::uint64_t>(index) * width;
    std::uint32_t value = 0;
    for (std::uint32_t bit = 0; bit < width; ++bit) {
        const std::uint64_t position = first + bit;
        if ((data[position / 8] >> (position % 8)) & 1u) {
            value |= 1u << bit;
        }
    }
    return value;
}

void writeField(std::uint32_t value, unsigned char* data, std::uint32_t index, std::uint32_t width)
{
    if (!usableWidth(width) || data == nullptr) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, width);
        return;
    }
    const std::uint64_t first = static_cast<std::uint64_t>(index) * width;
    for (std::uint32_t bit = 0; bit < width; ++bit) {
        const std::uint64_t position = first + bit;
        const auto mask = static_cast<unsigned char>(1u << (position % 8));
        if ((value >> bit) & 1u) {
            data[position / 8] = static_cast<unsigned char>(data[position / 8] | mask);
        } else {
            data[position / 8] = static_cast<unsigned char>(data[position / 8] & ~mask);
        }
    }
}

void orIntoByte(unsigned char& byte, unsigned char value, int shift, unsigned char mask)
{
    unsigned v = static_cast<unsigned>(value & mask);
    if (shift >= 1 && shift <= 7) {
        v <<= shift;
    }
    byte = static_cast<unsigned char>(byte | v);
}

std::int8_t signedFieldOfByte(unsigned char byte, int shift, unsigned char mask)
{
    unsigned v = byte;
    if (shift >= 1 && shift <= 7) {
        v >>= shift;
    }
    v &= mask;
    unsigned top = 0x80u;
    while (top != 0 && (mask & top) == 0) {
        top >>= 1;
    }
    if (top != 0 && (v & top) != 0) {
        v |= static_cast<unsigned char>(~mask);
    }
    const int result = v >= 0x80u ? static_cast<int>(v) - 0x100 : static_cast<int>(v);
    return static_cast<std::int8_t>(result);
}

} // namespace zel::bytes
