#ifndef ZELGENERAL_CANFTP_TARENTRYHEADER_H
#define ZELGENERAL_CANFTP_TARENTRYHEADER_H

#include <array>
#include <cstdint>

class ZelFileData;
class ZelText;

// The 512-byte POSIX ustar header that begins each entry of a tar archive,
// built from a file description (path, attributes, size, last-write time).
// Backslashes of the path become slashes; a directory gets a trailing slash.
// A path that fits neither the name field nor a prefix/name split gets the
// type flag 'L' and no name.
class TarEntryHeader {
public:
    static constexpr std::size_t kBlockSize = 512;
    static constexpr std::size_t kNameOffset = 0;
    static constexpr std::size_t kNameSize = 100;
    static constexpr std::size_t kModeOffset = 100;
    static constexpr std::size_t kUidOffset = 108;
    static constexpr std::size_t kGidOffset = 116;
    static constexpr std::size_t kSizeOffset = 124;
    static constexpr std::size_t kMtimeOffset = 136;
    static constexpr std::size_t kChecksumOffset = 148;
    static constexpr std::size_t kTypeFlagOffset = 156;
    static constexpr std::size_t kMagicOffset = 257;
    static constexpr std::size_t kVersionOffset = 263;
    static constexpr std::size_t kPrefixOffset = 345;
    static constexpr std::size_t kPrefixSize = 155;

    TarEntryHeader();

    // Fills the block afresh from the entry's description.
    void build(const ZelFileData& entry);
    // True when all 512 bytes were written to the stream.
    bool write(ZelText& stream) const;

    const std::array<std::uint8_t, kBlockSize>& getBlock() const { return m_block; }

private:
    void placeName(const char* path, std::size_t length);
    void putText(std::size_t offset, const char* text, std::size_t length);

    std::array<std::uint8_t, kBlockSize> m_block;
};

#endif
