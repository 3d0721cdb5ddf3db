// The words of the short text form of a file description: one word per file
// type, disk and format, replaceable as a whole table.
//
//     value  file type  disk   format
//     0      "DT"       "NoD"  "ST"
//     1      "RT"       "MD"   "UC"
//     2      "UT"       "S1D"  "U8"
//     3                 "S2D"  "UN"
//     4                 "DD"
//
// Words are compared exactly (case-sensitive). An unknown number or word
// throws zel::assert::AssertTrueFailure (source FileInfoStrings).
#ifndef ZELGENERAL_FILE_FILEINFOSTRINGS_H
#define ZELGENERAL_FILE_FILEINFOSTRINGS_H

#include <cstdint>

#include "ZelBasic/ZelMapRL.h"
#include "ZelBasic/ZelString.h"

namespace zel::file {

class IFileInfoStrings {
public:
    virtual ~IFileInfoStrings() = default;
    virtual ZelString getDiskPathName(std::int32_t disk) const = 0;
    virtual std::int32_t getDiskPath(const ZelString& word) const = 0;
    // The first disk (0 to 4) whose word begins the text; 0 when none.
    virtual std::int32_t findDiskPathPrefix(const ZelString& text) const = 0;
    virtual ZelString getFileTypeName(std::int32_t type) const = 0;
    virtual std::int32_t getFileType(const ZelString& word) const = 0;
    virtual ZelString getFormatName(std::int32_t format) const = 0;
    virtual std::int32_t getFormat(const ZelString& word) const = 0;
};

// The lookups over three tables that a derived class fills.
class FileInfoStrings : public IFileInfoStrings {
public:
    FileInfoStrings();
    ~FileInfoStrings() override;

    ZelString getDiskPathName(std::int32_t disk) const override;
    std::int32_t getDiskPath(const ZelString& word) const override;
    std::int32_t findDiskPathPrefix(const ZelString& text) const override;
    ZelString getFileTypeName(std::int32_t type) const override;
    std::int32_t getFileType(const ZelString& word) const override;
    ZelString getFormatName(std::int32_t format) const override;
    std::int32_t getFormat(const ZelString& word) const override;

protected:
    ZelMapRL<std::int32_t, ZelString> m_diskWords;
    ZelMapRL<std::int32_t, ZelString> m_typeWords;
    ZelMapRL<std::int32_t, ZelString> m_formatWords;
};

// The table above.
class DefaultFileInfoStrings : public FileInfoStrings {
public:
    DefaultFileInfoStrings();
};

} // namespace zel::file

#endif
