// The byte blocks of the read response and the write request: the bytes
// and, after them on the wire, their count as a separate length. A block
// read back whose length differs from its bytes is refused
// (boost::archive::archive_exception), so that the two always agree.
#ifndef ZELGENERAL_REMOTEFILE_REMOTEFILEBYTEBLOCK_H
#define ZELGENERAL_REMOTEFILE_REMOTEFILEBYTEBLOCK_H

#include <cstdint>
#include <vector>

namespace zel::remotefile {

// A copy of length bytes; none for a null pointer or a length below 1.
std::vector<unsigned char> copyOf(const unsigned char* data, std::int32_t length);
// The first byte, null when the length is below 1 or the block empty.
const unsigned char* dataOf(const std::vector<unsigned char>& block, std::int32_t length);
// Throws boost::archive::archive_exception when the length is not the
// block's size.
void checkLength(const std::vector<unsigned char>& block, std::int32_t length);

} // namespace zel::remotefile

#endif
