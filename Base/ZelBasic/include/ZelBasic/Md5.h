#ifndef ZELBASIC_MD5_H
#define ZELBASIC_MD5_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The MD5 message digest (RFC 1321) of a byte sequence: 16 bytes in the
// order the RFC writes them, and their text of 32 lower-case hexadecimal
// digits. md5Hex("abc") is "900150983cd24fb0d6963f7d28e17f72".
namespace zel {

typedef std::array<std::uint8_t, 16> Md5Digest;

Md5Digest md5(const void* data, std::size_t length);
Md5Digest md5(const std::string& text);
std::string md5Hex(const Md5Digest& digest);
std::string md5Hex(const std::string& text);

} // namespace zel

#endif
