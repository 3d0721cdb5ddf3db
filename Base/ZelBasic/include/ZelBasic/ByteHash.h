#ifndef ZELBASIC_BYTEHASH_H
#define ZELBASIC_BYTEHASH_H

#include <cstdint>

namespace zel::bytes {

// The byte-string hash of keys (domain names, data-base idents, job ids):
// h = seed; for each byte b, h = (h XOR table[b]) x 3, modulo 2^32. The
// table of 256 distinct values is fixed. No bytes (a length of 0 or less)
// give the seed.
std::uint32_t hashBytes(const void* data, std::int32_t length, std::uint32_t seed);

} // namespace zel::bytes

#endif
