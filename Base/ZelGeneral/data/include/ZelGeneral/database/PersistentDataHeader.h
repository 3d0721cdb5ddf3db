// PersistentDataHeader: the 14-byte guard of the persistent data blocks
// (PersistentData.h), little-endian:
//
//     offset 0  4 bytes  tag, the characters "VER3"
//            4  4 bytes  signature: CRC-32 of the signature text
//            8  2 bytes  total size of both blocks when written (unsigned)
//           10  4 bytes  checksum: CRC-32 of bytes 0 to 9
//
// The CRC is the standard reflected CRC-32 (polynomial 0x04C11DB7).
#ifndef ZELGENERAL_DATABASE_PERSISTENTDATAHEADER_H
#define ZELGENERAL_DATABASE_PERSISTENTDATAHEADER_H

#include <cstdint>

struct PersistentDataHeader {
    static constexpr std::int32_t kSize = 14;

    char tag[4] = {0, 0, 0, 0};
    std::uint32_t signature = 0;
    std::uint16_t totalSize = 0;
    std::uint32_t checksum = 0;

    void toBytes(std::uint8_t bytes[kSize]) const;
    void fromBytes(const std::uint8_t bytes[kSize]);
    // The CRC-32 of the first ten bytes of the header's byte form.
    std::uint32_t computeChecksum() const;
    bool hasTag() const;
    void setTag();
};

#endif
