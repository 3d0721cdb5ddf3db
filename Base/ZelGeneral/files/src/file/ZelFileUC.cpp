#include "ZelGeneral/file/ZelFileUC.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/file/RamDisk.h"

namespace {

// The open sequence shared by both kinds: Plain is the plain kind the file
// derives from, whose open opens the file without its text layer; info is
// the file's own description.
template <class Plain, class File>
bool openUnicode(File& file, int mode, ZelFileInfo& info, const char* source, int badModeLine)
{
    switch (mode) {
    case ZelText::TextRead:
        if (!file.Plain::open(mode)) {
            return false;
        }
        file.beginRead(info);
        return true;
    case ZelText::TextWrite:
        if (!file.Plain::open(mode)) {
            return false;
        }
        file.beginWrite(info, true);
        return true;
    case ZelText::TextAppend: {
        bool existed = file.open(ZelText::TextRead);
        if (existed) {
            file.close();
        }
        if (!file.Plain::open(mode)) {
            return false;
        }
        file.beginWrite(info, !existed);
        return true;
    }
    case ZelText::BinaryRead:
    case ZelText::BinaryWrite:
    case ZelText::BinaryAppend:
        return file.Plain::open(mode);
    default:
        DebugInfo::reportAssert(source, badModeLine);
        return false;
    }
}

} // namespace

// Shared definitions of the text operations of both kinds.
#define ZEL_FILE_UC_DEFINE_TEXT_OPERATIONS(Kind)                                                  \
    bool Kind::readLine(ZelStringUC& line, bool keepNewline)                                       \
    {                                                                                              \
        return ZelUnicode::readLine(line, keepNewline);                                            \
    }                                                                                              \
    bool Kind::readLine(char16_t* buffer, std::int32_t size, bool keepNewline)                     \
    {                                                                                              \
        return ZelUnicode::readLine(buffer, size, keepNewline);                                    \
    }                                                                                              \
    bool Kind::readLine(ZelString& line, bool keepNewline)                                         \
    {                                                                                              \
        return ZelUnicode::readLine(line, keepNewline);                                            \
    }                                                                                              \
    bool Kind::readLine(char* buffer, std::int32_t size, bool keepNewline)                         \
    {                                                                                              \
        return ZelUnicode::readLine(buffer, size, keepNewline);                                    \
    }                                                                                              \
    bool Kind::readChar(char& c)                                                                   \
    {                                                                                              \
        std::int32_t unit = 0;                                                                     \
        if (!ZelUnicode::readChar(unit)) {                                                         \
            return false;                                                                          \
        }                                                                                          \
        c = static_cast<char>(unit & 0xFF);                                                        \
        return true;                                                                               \
    }                                                                                              \
    bool Kind::writeLine(const ZelStringUC& line, bool newline)                                    \
    {                                                                                              \
        return ZelUnicode::writeLine(line, newline);                                               \
    }                                                                                              \
    bool Kind::writeLine(const char16_t* text, bool newline)                                       \
    {                                                                                              \
        return ZelUnicode::writeLine(text, newline);                                               \
    }                                                                                              \
    bool Kind::writeLine(const ZelString& line, bool newline)                                      \
    {                                                                                              \
        return ZelUnicode::writeLine(line, newline);                                               \
    }                                                                                              \
    bool Kind::writeLine(const char* text, bool newline)                                           \
    {                                                                                              \
        return ZelUnicode::writeLine(ZelString(text), newline);                                    \
    }                                                                                              \
    bool Kind::writeChar(char c)                                                                   \
    {                                                                                              \
        return ZelUnicode::writeChar(static_cast<unsigned char>(c));                               \
    }

ZelDiskFileUC::ZelDiskFileUC(const ZelFileInfo& info, std::shared_ptr<IDisk> disk)
    : ZelDiskFile(info, std::move(disk)), ZelUnicode(this)
{
}

ZelDiskFileUC::~ZelDiskFileUC() = default;

bool ZelDiskFileUC::open(int mode)
{
    return openUnicode<ZelDiskFile>(*this, mode, m_fileInfo, "ZelDiskFileUC", 67);
}

std::int32_t ZelDiskFileUC::readBytes(void* buffer, std::int32_t length)
{
    if (!isOpen()) {
        DebugInfo::reportAssert("ZelDiskFileUC", 133);
        return 0;
    }
    return textBuffer().read(buffer, length);
}

std::int32_t ZelDiskFileUC::writeBytes(const void* data, std::int32_t length)
{
    if (!isOpen()) {
        DebugInfo::reportAssert("ZelDiskFileUC", 144);
        return 0;
    }
    return textBuffer().write(data, length);
}

ZEL_FILE_UC_DEFINE_TEXT_OPERATIONS(ZelDiskFileUC)

ZelRamFileUC::ZelRamFileUC(const ZelString& name) : ZelRamFile(name), ZelUnicode(this) {}

ZelRamFileUC::~ZelRamFileUC() = default;

bool ZelRamFileUC::open(int mode)
{
    return openUnicode<ZelRamFile>(*this, mode, m_fileInfo, "ZelRamFileUC", 122);
}

std::int32_t ZelRamFileUC::readBytes(void* buffer, std::int32_t length)
{
    return RamDisk::instance()->read(getIndex(), buffer, 1, length);
}

std::int32_t ZelRamFileUC::writeBytes(const void* data, std::int32_t length)
{
    return RamDisk::instance()->write(getIndex(), data, 1, length);
}

ZEL_FILE_UC_DEFINE_TEXT_OPERATIONS(ZelRamFileUC)

#undef ZEL_FILE_UC_DEFINE_TEXT_OPERATIONS
