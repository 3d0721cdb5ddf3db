/*
 * Translates the numbers of disks, file types and formats into short words and back, through three
 * tables with the number as the key. DefaultFileInfoStrings fills the tables in its constructor.
 * The lookups go through wordOf and valueOf, which throw on an unknown number or word, so that a
 * bad value cannot pass as a valid one. Only findDiskPathPrefix answers without throwing.
 */
#include "ZelGeneral/file/FileInfoStrings.h"

#include <cstring>

#include "ZelBasic/AssertionFailure.h"

namespace zel::file {

namespace {

const char kFileInfoStringsSource[] = "FileInfoStrings";

ZelString wordOf(const ZelMapRL<std::int32_t, ZelString>& words, std::int32_t value, int line, const char* text)
{
    ZelString word;
    if (!words.find(value, word)) {
        throw zel::assert::AssertTrueFailure(kFileInfoStringsSource, line, text);
    }
    return word;
}

std::int32_t valueOf(const ZelMapRL<std::int32_t, ZelString>& words, const ZelString& word, int line,
                     const char* text)
{
    std::int32_t value = 0;
    if (!words.findKey(word, value)) {
        throw zel::assert::AssertTrueFailure(kFileInfoStringsSource, line, text);
    }
    return value;
}

} // namespace

FileInfoStrings::FileInfoStrings() : m_diskWords(5), m_typeWords(3), m_formatWords(4) {}

FileInfoStrings::~FileInfoStrings() = default;

ZelString FileInfoStrings::getDiskPathName(std::int32_t disk) const
{
    return wordOf(m_diskWords, disk, 31, "wrong disk path");
}

std::int32_t FileInfoStrings::getDiskPath(const ZelString& word) const
{
    return valueOf(m_diskWords, word, 38, "wrong disk path name");
}

std::int32_t FileInfoStrings::findDiskPathPrefix(const ZelString& text) const
{
    // The lowest disk number whose word begins the text wins, and what follows the word is not
    // looked at: with the default words "MD/ST" gives 1. No match gives 0, the same answer as for
    // text that begins with "NoD".
    for (std::int32_t disk = 0; disk <= 4; ++disk) {
        ZelString word;
        if (m_diskWords.find(disk, word) && word.getLength() <= text.getLength() &&
            std::strncmp(word.c_str(), text.c_str(), static_cast<std::size_t>(word.getLength())) == 0) {
            return disk;
        }
    }
    return 0;
}

ZelString FileInfoStrings::getFileTypeName(std::int32_t type) const
{
    return wordOf(m_typeWords, type, 59, "wrong file type");
}

std::int32_t FileInfoStrings::getFileType(const ZelString& word) const
{
    return valueOf(m_typeWords, word, 66, "wrong file type name");
}

ZelString FileInfoStrings::getFormatName(std::int32_t format) const
{
    return wordOf(m_formatWords, format, 72, "wrong file type");
}

std::int32_t FileInfoStrings::getFormat(const ZelString& word) const
{
    return valueOf(m_formatWords, word, 79, "wrong file type name");
}

DefaultFileInfoStrings::DefaultFileInfoStrings()
{
    // The position of a word is its number, so the three arrays must keep the order of DiskPath,
    // ZelFileType and ZelFileFormat: "S1D" at index 2 is DISK_SLOT1.
    const char* disks[] = {"NoD", "MD", "S1D", "S2D", "DD"};
    for (std::int32_t i = 0; i < 5; ++i) {
        m_diskWords.insert(i, ZelString(disks[i]));
    }
    const char* types[] = {"DT", "RT", "UT"};
    for (std::int32_t i = 0; i < 3; ++i) {
        m_typeWords.insert(i, ZelString(types[i]));
    }
    const char* formats[] = {"ST", "UC", "U8", "UN"};
    for (std::int32_t i = 0; i < 4; ++i) {
        m_formatWords.insert(i, ZelString(formats[i]));
    }
}

} // namespace zel::file
