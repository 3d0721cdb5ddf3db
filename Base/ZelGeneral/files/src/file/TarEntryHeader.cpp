/*
 * Builds a single tar header block in memory. build() describes a file or folder, and
 * buildLongName() makes the extra header that announces a path too long for the normal fields.
 * Both clear the block, set name and type, and call putCommonFields() last, because its checksum
 * covers the whole block.
 */
#include "ZelGeneral/file/TarEntryHeader.h"

#include <cstdio>
#include <cstring>

#include "ZelBasic/ZelFileData.h"
#include "ZelBasic/ZelText.h"

namespace {

constexpr std::size_t kLongPath = 255;
// The largest number eleven octal digits hold.
constexpr unsigned long kLargestOctal11 = 077777777777UL;
constexpr char kLongLinkName[] = "././@LongLink";

} // namespace

TarEntryHeader::TarEntryHeader() : m_block() {}

void TarEntryHeader::putText(std::size_t offset, const char* text, std::size_t length)
{
    std::memcpy(m_block.data() + offset, text, length);
}

void TarEntryHeader::placeName(const char* path, std::size_t length)
{
    // Strictly shorter, so a zero from the cleared block remains as terminator.
    if (length < kNameSize) {
        putText(kNameOffset, path, length);
        return;
    }
    if (length < kLongPath) {
        for (std::size_t slash = 0; slash < length; ++slash) {
            if (path[slash] != '/') {
                continue;
            }
            // Splits at the first slash whose two sides fit; the slash itself is stored in neither
            // field. For a name field of 100 bytes and a path of 120 characters, a slash at 10
            // leaves 109 and is passed over, while one at 30 leaves 89 and is used.
            if (slash < kPrefixSize && length - slash - 1 < kNameSize) {
                putText(kPrefixOffset, path, slash);
                putText(kNameOffset, path + slash + 1, length - slash - 1);
                return;
            }
        }
    }
    // Stores the start of the path and sets the flag that makes TarArchive write the full path
    // ahead of this header.
    putText(kNameOffset, path, kNameSize - 1);
    m_longName = true;
}

void TarEntryHeader::putCommonFields(const char* mode, unsigned long size, unsigned long seconds)
{
    putText(kModeOffset, mode, 8);
    putText(kUidOffset, "00000000", 8);
    putText(kGidOffset, "00000000", 8);
    char number[12] = {};
    // Eleven octal digits and a NUL fill the field; a size of 1000 becomes 00000001750. The mask
    // keeps a larger value from needing a twelfth digit.
    std::snprintf(number, sizeof number, "%011lo", size & kLargestOctal11);
    putText(kSizeOffset, number, sizeof number);
    std::snprintf(number, sizeof number, "%011lo", seconds & kLargestOctal11);
    putText(kMtimeOffset, number, sizeof number);
    putText(kMagicOffset, "ustar", 6);
    putText(kVersionOffset, "00", 2);

    // The checksum is defined with its own field read as spaces, so they must be in place before
    // summing.
    putText(kChecksumOffset, "        ", 8);
    unsigned long sum = 0;
    for (std::uint8_t byte : m_block) {
        sum += byte;
    }
    char checksum[8] = {};
    std::snprintf(checksum, sizeof checksum, "%06lo", sum);
    // The field ends up as six digits, the NUL from snprintf and this space.
    checksum[7] = ' ';
    putText(kChecksumOffset, checksum, sizeof checksum);
}

void TarEntryHeader::build(const ZelFileData& entry)
{
    m_block.fill(0);
    m_longName = false;
    const bool directory = (entry.getAttributes() & ZelFileData::Directory) != 0;
    const bool readOnly = (entry.getAttributes() & ZelFileData::ReadOnly) != 0;

    m_path = entry.getName().c_str();
    for (char& c : m_path) {
        if (c == '\\') {
            c = '/';
        }
    }
    // A trailing slash marks the path as a folder.
    if (directory) {
        m_path += '/';
    }
    m_block[kTypeFlagOffset] = directory ? '5' : '0';
    placeName(m_path.c_str(), m_path.size());

    char mode[8] = {};
    std::snprintf(mode, sizeof mode, "%s%s", directory ? "0040" : "0100", readOnly ? "444" : "666");
    const std::int64_t seconds = entry.getTime().isEmpty() ? 0 : entry.getTime().toTime();
    // Folders carry no data, so their size is 0. A negative time becomes 0, as the unsigned cast
    // would turn it into a huge number.
    putCommonFields(mode, directory ? 0UL : static_cast<unsigned long>(entry.getSize()),
                    static_cast<unsigned long>(seconds < 0 ? 0 : seconds));
}

void TarEntryHeader::buildLongName(const std::string& path)
{
    m_block.fill(0);
    m_longName = false;
    m_path = kLongLinkName;
    putText(kNameOffset, kLongLinkName, sizeof kLongLinkName);
    m_block[kTypeFlagOffset] = 'L';
    // The size includes the terminating NUL that TarArchive writes after the path.
    putCommonFields("0100666", static_cast<unsigned long>(path.size() + 1), 0UL);
}

bool TarEntryHeader::write(ZelText& stream) const
{
    return stream.write(m_block.data(), 1, static_cast<std::int32_t>(kBlockSize)) ==
           static_cast<std::int32_t>(kBlockSize);
}
