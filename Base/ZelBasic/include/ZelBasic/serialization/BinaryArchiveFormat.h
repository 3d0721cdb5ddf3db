// Constants of the framework's binary archive layout, shared by the output
// and the input archive. All integers are little-endian.
//
// Header (36 bytes, left out with the no-header flag):
//   4  the signature length 22      22  "serialization::archive"
//   2  library version 10           4x1 sizes of int, long, float, double: 4 4 4 8
//   4  the integer 1 (byte order check)
#ifndef ZELBASIC_SERIALIZATION_BINARYARCHIVEFORMAT_H
#define ZELBASIC_SERIALIZATION_BINARYARCHIVEFORMAT_H

#include <array>
#include <cstddef>
#include <cstdint>

namespace zel::serialization::binaryformat {

constexpr const char kSignature[] = "serialization::archive";
constexpr std::uint32_t kSignatureLength = sizeof(kSignature) - 1;
constexpr std::uint16_t kLibraryVersion = 10;
constexpr std::uint8_t kSizeOfInt = 4;
constexpr std::uint8_t kSizeOfLong = 4;
constexpr std::uint8_t kSizeOfFloat = 4;
constexpr std::uint8_t kSizeOfDouble = 8;
constexpr std::int32_t kByteOrderCheck = 1;
constexpr std::size_t kHeaderSize = 36;

namespace detail {
constexpr std::array<char, kHeaderSize> headerBytes()
{
    std::array<char, kHeaderSize> bytes{};
    std::size_t at = 0;
    bytes[at++] = static_cast<char>(kSignatureLength);
    at += 3;
    for (std::size_t i = 0; i < kSignatureLength; ++i) {
        bytes[at++] = kSignature[i];
    }
    bytes[at++] = static_cast<char>(kLibraryVersion);
    bytes[at++] = static_cast<char>(kLibraryVersion >> 8);
    bytes[at++] = static_cast<char>(kSizeOfInt);
    bytes[at++] = static_cast<char>(kSizeOfLong);
    bytes[at++] = static_cast<char>(kSizeOfFloat);
    bytes[at++] = static_cast<char>(kSizeOfDouble);
    bytes[at] = static_cast<char>(kByteOrderCheck);
    return bytes;
}
} // namespace detail

// The header byte for byte, as the output archive writes it.
constexpr std::array<char, kHeaderSize> kHeader = detail::headerBytes();
// Longest export key written as a class name.
constexpr std::size_t kMaxClassNameLength = 127;

} // namespace zel::serialization::binaryformat

#endif
