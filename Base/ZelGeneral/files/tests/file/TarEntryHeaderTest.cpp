/*
 * Builds single 512-byte tar headers in memory and compares their fields with expected text at
 * fixed offsets. Small helpers make the file data, cut a field out of the block and recompute the
 * checksum, which the tests that build an entry from a path or announce a long one check as well.
 * A header is filled by build or buildLongName first and read or written afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ZelBasic/ZelFileData.h"
#include "ZelGeneral/file/TarEntryHeader.h"
#include "ZelGeneral/file/ZelRamFile.h"

namespace {

// Leaves the time as a new ZelFileData has it; tests that look at the time set it themselves.
// Attributes of 0 stand for a plain writable file.
ZelFileData entry(const std::string& path, std::uint16_t attributes, std::uint32_t size)
{
    ZelFileData data;
    data.setName(ZelString(path.c_str()));
    data.setAttributes(attributes);
    data.setSize(size);
    return data;
}

// Returns the raw bytes, NULs included, for checks on how a field is padded or ended.
std::string field(const TarEntryHeader& header, std::size_t offset, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(header.getBlock().data()) + offset, size);
}

// Cuts the field at its first NUL, for checks on the text alone.
std::string headerText(const TarEntryHeader& header, std::size_t offset, std::size_t size)
{
    return std::string(field(header, offset, size).c_str());
}

char typeFlag(const TarEntryHeader& header)
{
    return static_cast<char>(header.getBlock()[TarEntryHeader::kTypeFlagOffset]);
}

// Adds up all bytes of the block with the eight checksum bytes counted as spaces, as tar defines
// it, since the sum cannot include itself. The stored form is six octal digits, a NUL and a space.
void expectChecksum(const TarEntryHeader& header)
{
    const std::string stored = field(header, TarEntryHeader::kChecksumOffset, 8);
    EXPECT_EQ('\0', stored[6]);
    EXPECT_EQ(' ', stored[7]);
    unsigned long sum = 0;
    for (std::size_t i = 0; i < TarEntryHeader::kBlockSize; ++i) {
        const bool inField = i >= TarEntryHeader::kChecksumOffset && i < TarEntryHeader::kChecksumOffset + 8;
        sum += inField ? ' ' : header.getBlock()[i];
    }
    EXPECT_EQ(sum, std::stoul(stored.substr(0, 6), nullptr, 8));
    // stoul skips leading blanks and stops at the first odd character, so the digits are checked
    // on their own.
    EXPECT_EQ(std::string::npos, stored.substr(0, 6).find_first_not_of("01234567"));
}

} // namespace

TEST(TarEntryHeader, ReadOnlyFileWithBackslashes)
{
    TarEntryHeader header;
    header.build(entry("a\\b.txt", ZelFileData::ReadOnly, 10));
    EXPECT_EQ("a/b.txt", headerText(header, 0, 100));
    EXPECT_EQ(std::string("0100444\0", 8), field(header, 100, 8));
    // The two owner fields are eight zeros without a closing NUL, unlike the mode before them.
    EXPECT_EQ("00000000", field(header, 108, 8));
    EXPECT_EQ("00000000", field(header, 116, 8));
    // Ten bytes are 12 in octal.
    EXPECT_EQ(std::string("00000000012\0", 12), field(header, 124, 12));
    EXPECT_EQ('0', typeFlag(header));
    EXPECT_EQ(std::string("ustar\0", 6), field(header, 257, 6));
    EXPECT_EQ("00", field(header, 263, 2));
    expectChecksum(header);
}

TEST(TarEntryHeader, DirectoryGetsSlashAndNoSize)
{
    TarEntryHeader header;
    // The size of 4096 must not reach the header: a reader would skip that many bytes of data that
    // a directory entry does not have.
    header.build(entry("logs", ZelFileData::Directory, 4096));
    EXPECT_EQ("logs/", headerText(header, 0, 100));
    EXPECT_EQ("0040666", headerText(header, 100, 8));
    EXPECT_EQ("00000000000", headerText(header, 124, 12));
    EXPECT_EQ('5', typeFlag(header));
    expectChecksum(header);
}

TEST(TarEntryHeader, ModificationTimeInOctalSeconds)
{
    ZelFileData data = entry("t.bin", 0, 0);
    ZelSystemTime time;
    time.setTime(1700000000);
    data.setTime(time);
    TarEntryHeader header;
    header.build(data);
    EXPECT_EQ(1700000000UL, std::stoul(headerText(header, 136, 12), nullptr, 8));
    // All eleven digits are used, so the NUL sits in the last byte of the field.
    EXPECT_EQ(11u, headerText(header, 136, 12).size());
}

// A path of up to 99 characters goes into the name field. A longer one is split at a slash if the
// front fits the prefix field and the rest the name field. Otherwise the name holds the first 99
// characters and hasLongName asks for a separate long-name entry.
TEST(TarEntryHeader, NamePlacementByLength)
{
    struct Case {
        std::string path;
        std::string name;
        std::string prefix;
        bool longName;
    };
    const std::string dir110(109, 'd');
    const std::string tail40(40, 'n');
    const std::string dir160(160, 'p');
    // With 109 + 1 + 40 characters the path splits at its slash. With 160 in front the prefix
    // field of 155 is too small, and with "a/" and 253 the rest is too long for the name. The case
    // of 154 and 99 fills both fields up to their closing NUL.
    const Case cases[] = {
        {std::string(99, 'x'), std::string(99, 'x'), "", false},
        {dir110 + "/" + tail40, tail40, dir110, false},
        {"top/" + dir110 + "/" + tail40, tail40, "top/" + dir110, false},
        {dir160 + "/" + tail40, std::string(99, 'p'), "", true},
        {std::string(120, 'y'), std::string(99, 'y'), "", true},
        {std::string(300, 'z'), std::string(99, 'z'), "", true},
        {std::string(154, 'p') + "/" + std::string(99, 'n'), std::string(99, 'n'), std::string(154, 'p'), false},
        {"a/" + std::string(253, 'b'), "a/" + std::string(97, 'b'), "", true},
    };
    for (const Case& c : cases) {
        TarEntryHeader header;
        header.build(entry(c.path, 0, 1));
        EXPECT_EQ(c.name, headerText(header, 0, 100)) << c.path.size();
        EXPECT_EQ(c.prefix, headerText(header, 345, 155)) << c.path.size();
        EXPECT_EQ('0', typeFlag(header)) << c.path.size();
        EXPECT_EQ(c.longName, header.hasLongName()) << c.path.size();
        // The full path stays available even where the block holds only its beginning.
        EXPECT_EQ(c.path, header.getPath());
        expectChecksum(header);
    }
}

TEST(TarEntryHeader, LongNameHeaderAnnouncesThePath)
{
    TarEntryHeader header;
    header.buildLongName(std::string(300, 'z'));
    EXPECT_EQ("././@LongLink", headerText(header, 0, 100));
    EXPECT_EQ('L', typeFlag(header));
    // The announced size counts the closing NUL: 300 + 1.
    EXPECT_EQ(301UL, std::stoul(headerText(header, 124, 12), nullptr, 8));
    EXPECT_FALSE(header.hasLongName());
    expectChecksum(header);
}

TEST(TarEntryHeader, WritesTheWholeBlock)
{
    TarEntryHeader header;
    header.build(entry("x.txt", 0, 3));
    ZelRamFile file(ZelString("TARHDR.BIN"));
    // Mode 6 writes the file and mode 5 below reads it back.
    ASSERT_TRUE(file.open(6));
    EXPECT_TRUE(header.write(file));
    file.close();
    EXPECT_EQ(512u, file.getSize());
    std::uint8_t contents[TarEntryHeader::kBlockSize] = {};
    ASSERT_TRUE(file.open(5));
    EXPECT_EQ(512, file.read(contents, 1, 512));
    file.close();
    EXPECT_EQ(0, std::memcmp(contents, header.getBlock().data(), TarEntryHeader::kBlockSize));
    // Takes the RAM file away again so that it does not outlive the test.
    file.remove();
}
