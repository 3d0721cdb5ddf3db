// The 16-bit text files: ZelDiskFileUC and ZelRamFileUC. Their line and
// character operations are served by ZelUnicode (UTF-16 little-endian or
// UTF-8); everything else is the plain kind's.
//
// Opening: mode 1 detects the encoding into the format; mode 2 writes the
// byte-order mark of a UTF-16 file; mode 4 takes the encoding of an
// existing file (and writes the mark only for a new one); modes 5, 6 and 8
// move bytes only. Another mode is a failed check (source ZelDiskFileUC or
// ZelRamFileUC) and false. A character read or written through the 8-bit
// character operations is the low byte of the 16-bit unit.
#ifndef ZELGENERAL_FILE_ZELFILEUC_H
#define ZELGENERAL_FILE_ZELFILEUC_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/file/ZelUnicode.h"

// The ZelText line and character operations of a 16-bit text file, handed
// to ZelUnicode.
#define ZEL_FILE_UC_TEXT_OPERATIONS                                                        \
    bool readLine(ZelStringUC& line, bool keepNewline) override;                           \
    bool readLine(char16_t* buffer, std::int32_t size, bool keepNewline) override;         \
    bool readLine(ZelString& line, bool keepNewline) override;                             \
    bool readLine(char* buffer, std::int32_t size, bool keepNewline) override;             \
    bool readChar(char& c) override;                                                       \
    bool writeLine(const ZelStringUC& line, bool newline) override;                        \
    bool writeLine(const char16_t* text, bool newline) override;                           \
    bool writeLine(const ZelString& line, bool newline) override;                          \
    bool writeLine(const char* text, bool newline) override;                               \
    bool writeChar(char c) override;                                                       \
    std::int32_t readBytes(void* buffer, std::int32_t length) override;                    \
    std::int32_t writeBytes(const void* data, std::int32_t length) override;

class ZelDiskFileUC : public ZelDiskFile, public ZelUnicode {
public:
    ZelDiskFileUC(const ZelFileInfo& info, std::shared_ptr<IDisk> disk);
    ~ZelDiskFileUC() override;

    bool open(int mode) override;
    ZEL_FILE_UC_TEXT_OPERATIONS
};

class ZelRamFileUC : public ZelRamFile, public ZelUnicode {
public:
    explicit ZelRamFileUC(const ZelString& name);
    ~ZelRamFileUC() override;

    bool open(int mode) override;
    ZEL_FILE_UC_TEXT_OPERATIONS
};

#undef ZEL_FILE_UC_TEXT_OPERATIONS

#endif
