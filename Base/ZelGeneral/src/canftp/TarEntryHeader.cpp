#include "ZelGeneral/canftp/TarEntryHeader.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ZelBasic/ZelFileData.h"
#include "ZelBasic/ZelText.h"

namespace {

constexpr std::size_t kLongPath = 255;
// The largest number eleven octal digits hold.
constexpr unsigned long kLargestOctal11 = 077777777777UL;

} // namespace

TarEntryHeader::TarEntryHeader() : m_block() {}

void TarEntryHeader::putText(std::size_t offset, const char* text, std::size_t length)
{
    std::memcpy(m_block.data() + offset, text, length);
}

void TarEntryHeader::placeName(const char* path, std::size_t length)
{
    if (length < kNameSize) {
        putText(kNameOffset, path, length);
        return;
    }
    if (length < kLongPath) {
        for (std::size_t slash = 0; slash < length; ++slash) {
            if (path[slash] != '/') {
                continue;
            }
            if (slash < kPrefixSize && length - slash - 1 < kNameSize) {
                putText(kPrefixOffset, path, slash);
                putText(kNameOffset, path + slash + 1, length - slash - 1);
                return;
            }
        }
    }
    m_block[kTypeFlagOffset] = 'L';
}

void TarEntryHeader::build(const ZelFileData& entry)
{
    m_block.fill(0);
    const bool directory = (entry.getAttributes() & ZelFileData::Directory) != 0;
    const bool readOnly = (entry.getAttributes() & ZelFileData::ReadOnly) != 0;

    std::string path(entry.getName().c_str());
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    if (directory) {
        path += '/';
    }
    m_block[kTypeFlagOffset] = directory ? '5' : '0';
    placeName(path.c_str(), path.size());

    char mode[8] = {};
    std::snprintf(mode, sizeof mode, "%s%s", directory ? "0040" : "0100", readOnly ? "444" : "666");
    putText(kModeOffset, mode, sizeof mode);
    putText(kUidOffset, "00000000", 8);
    putText(kGidOffset, "00000000", 8);

    char number[12] = {};
    std::snprintf(number, sizeof number, "%011lo", directory ? 0UL : static_cast<unsigned long>(entry.getSize()));
    putText(kSizeOffset, number, sizeof number);
    const std::int64_t seconds = entry.getTime().isEmpty() ? 0 : entry.getTime().toTime();
    std::snprintf(number, sizeof number, "%011lo",
                  static_cast<unsigned long>(seconds < 0 ? 0 : seconds) & kLargestOctal11);
    putText(kMtimeOffset, number, sizeof number);
    putText(kMagicOffset, "ustar", 6);
    putText(kVersionOffset, "00", 2);

    putText(kChecksumOffset, "        ", 8);
    unsigned long sum = 0;
    for (std::uint8_t byte : m_block) {
        sum += byte;
    }
    char checksum[8] = {};
    std::snprintf(checksum, sizeof checksum, "%06lo", sum);
    checksum[7] = ' ';
    putText(kChecksumOffset, checksum, sizeof checksum);
}

bool TarEntryHeader::write(ZelText& stream) const
{
    return stream.write(m_block.data(), 1, static_cast<std::int32_t>(kBlockSize)) ==
           static_cast<std::int32_t>(kBlockSize);
}
