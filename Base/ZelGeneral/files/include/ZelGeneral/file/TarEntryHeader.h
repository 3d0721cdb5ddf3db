#ifndef ZELGENERAL_FILE_TARENTRYHEADER_H
#define ZELGENERAL_FILE_TARENTRYHEADER_H

#include <array>
#include <cstdint>
#include <string>

class ZelFileData;
class ZelText;

// The 512-byte POSIX ustar header that begins each entry of a tar archive,
// built from a file description (path, attributes, size, last-write time).
// Backslashes of the path become slashes; a directory gets a trailing slash.
// A path that fits neither the name field nor a prefix/name split keeps its
// first 99 characters in the name field and is announced by a long-name
// entry before this header: a header named "././@LongLink" of type 'L'
// whose data blocks hold the whole path and its NUL (buildLongName).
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
    // True when the last build's path needs a long-name entry before it.
    bool hasLongName() const { return m_longName; }
    // The slash-separated path of the last build.
    const std::string& getPath() const { return m_path; }
    // Fills the block as the long-name header of a path: its data is the
    // path and a NUL, padded to whole blocks.
    void buildLongName(const std::string& path);
    // True when all 512 bytes were written to the stream.
    bool write(ZelText& stream) const;

    const std::array<std::uint8_t, kBlockSize>& getBlock() const { return m_block; }

private:
    void placeName(const char* path, std::size_t length);
    void putText(std::size_t offset, const char* text, std::size_t length);
    void putCommonFields(const char* mode, unsigned long size, unsigned long seconds);

    std::array<std::uint8_t, kBlockSize> m_block;
    std::string m_path;
    bool m_longName = false;
};

#endif
