#include "ZelGeneral/file/ZelUnicode.h"

#include <cstring>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/file/ZelFile.h"

namespace {

const char kZelUnicodeSource[] = "ZelUnicode";
constexpr std::int32_t kByteOrderMark = 0xFEFF;

} // namespace

ZelUnicode::ZelUnicode(ZelFile* file) : m_file(file), m_lookAhead(), m_lookAheadCount(0), m_lookAheadPosition(0) {}

ZelUnicode::~ZelUnicode() = default;

bool ZelUnicode::isUtf8() const
{
    return m_file->getFileInfo().getFormat() == FORMAT_UTF8;
}

bool ZelUnicode::isReading() const
{
    return m_file->getOpenMode() == ZelText::TextRead;
}

bool ZelUnicode::isWriting() const
{
    int mode = m_file->getOpenMode();
    return mode == ZelText::TextWrite || mode == ZelText::TextAppend;
}

void ZelUnicode::beginRead(ZelFileInfo& info)
{
    m_lookAheadPosition = 0;
    m_lookAheadCount = readBytes(m_lookAhead, 3);
    if (m_lookAheadCount < 0) {
        m_lookAheadCount = 0;
    }
    if (m_lookAheadCount >= 2 && m_lookAhead[0] == 0xFF && m_lookAhead[1] == 0xFE) {
        m_lookAheadPosition = 2;
        info.setFormat(FORMAT_UNICODE);
        return;
    }
    if (m_lookAheadCount == 3 && m_lookAhead[0] == 0xEF && m_lookAhead[1] == 0xBB && m_lookAhead[2] == 0xBF) {
        m_lookAheadCount = 0;
    }
    info.setFormat(FORMAT_UTF8);
}

void ZelUnicode::beginWrite(ZelFileInfo& info, bool mark)
{
    m_lookAheadCount = 0;
    m_lookAheadPosition = 0;
    if (m_file == nullptr) {
        DebugInfo::reportAssert(kZelUnicodeSource, 59);
        return;
    }
    if (info.getFormat() != FORMAT_UNICODE && info.getFormat() != FORMAT_UTF8) {
        info.setFormat(FORMAT_UNICODE);
    }
    if (mark && info.getFormat() == FORMAT_UNICODE) {
        writeChar(kByteOrderMark);
    }
}

bool ZelUnicode::readByte(unsigned char& byte)
{
    if (m_lookAheadPosition < m_lookAheadCount) {
        byte = m_lookAhead[m_lookAheadPosition++];
        return true;
    }
    return readBytes(&byte, 1) == 1;
}

bool ZelUnicode::readUtf8(std::int32_t& unit)
{
    for (;;) {
        unsigned char b0 = 0;
        if (!readByte(b0)) {
            return false;
        }
        int length = b0 < 0x80 ? 1 : b0 < 0xC0 ? 0 : b0 < 0xE0 ? 2 : b0 < 0xF0 ? 3 : b0 < 0xF8 ? 4 : b0 < 0xFC ? 5
                                                                                            : b0 < 0xFE ? 6 : 0;
        if (length == 0) {
            continue;
        }
        unsigned char more[5] = {};
        for (int i = 0; i < length - 1; ++i) {
            if (!readByte(more[i])) {
                return false;
            }
        }
        switch (length) {
        case 1:
            unit = b0;
            return true;
        case 2:
            unit = ((b0 & 0x1F) << 6) | (more[0] & 0x3F);
            return true;
        case 3:
            unit = ((b0 & 0x0F) << 12) | ((more[0] & 0x3F) << 6) | (more[1] & 0x3F);
            return true;
        default:
            break;
        }
    }
}

bool ZelUnicode::readUnit(std::int32_t& unit)
{
    if (isUtf8()) {
        return readUtf8(unit);
    }
    unsigned char low = 0;
    unsigned char high = 0;
    if (!readByte(low) || !readByte(high)) {
        return false;
    }
    unit = low | (high << 8);
    return true;
}

bool ZelUnicode::readChar(std::int32_t& unit)
{
    if (m_file == nullptr || !isReading()) {
        DebugInfo::reportAssert(kZelUnicodeSource, 198);
        return false;
    }
    do {
        if (!readUnit(unit)) {
            return false;
        }
    } while (unit == kByteOrderMark);
    return true;
}

bool ZelUnicode::writeChar(std::int32_t unit)
{
    if (m_file == nullptr) {
        DebugInfo::reportAssert(kZelUnicodeSource, 271);
        return false;
    }
    if (!isWriting()) {
        DebugInfo::reportAssert(kZelUnicodeSource, 278);
        return false;
    }
    std::uint32_t u = static_cast<std::uint32_t>(unit) & 0xFFFF;
    unsigned char bytes[3];
    std::int32_t count = 0;
    if (!isUtf8()) {
        bytes[0] = static_cast<unsigned char>(u & 0xFF);
        bytes[1] = static_cast<unsigned char>(u >> 8);
        count = 2;
    } else if (u < 0x80) {
        bytes[0] = static_cast<unsigned char>(u);
        count = 1;
    } else if (u < 0x800) {
        bytes[0] = static_cast<unsigned char>(0xC0 + (u >> 6));
        bytes[1] = static_cast<unsigned char>(0x80 + (u & 0x3F));
        count = 2;
    } else {
        bytes[0] = static_cast<unsigned char>(0xE0 + (u >> 12));
        bytes[1] = static_cast<unsigned char>(0x80 + ((u >> 6) & 0x3F));
        bytes[2] = static_cast<unsigned char>(0x80 + (u & 0x3F));
        count = 3;
    }
    return writeBytes(bytes, count) == count;
}

bool ZelUnicode::writeLine(const char16_t* text, bool newline)
{
    if (m_file == nullptr) {
        DebugInfo::reportAssert(kZelUnicodeSource, 160);
        return false;
    }
    if (!isWriting()) {
        DebugInfo::reportAssert(kZelUnicodeSource, 167);
        return false;
    }
    for (const char16_t* p = text != nullptr ? text : u""; *p != 0; ++p) {
        if (!writeChar(*p)) {
            return false;
        }
    }
    if (newline) {
        bool cr = writeChar('\r');
        bool lf = writeChar('\n');
        return cr && lf;
    }
    return true;
}

bool ZelUnicode::writeLine(const ZelStringUC& line, bool newline)
{
    return writeLine(line.c_str(), newline);
}

bool ZelUnicode::writeLine(const ZelString& line, bool newline)
{
    ZelStringUC wide(line);
    return writeLine(wide.c_str(), newline);
}

bool ZelUnicode::readLine(char16_t* buffer, std::int32_t size, bool keepNewline)
{
    if (m_file == nullptr || !isReading()) {
        DebugInfo::reportAssert(kZelUnicodeSource, 78);
        return false;
    }
    std::int32_t limit = keepNewline ? size - 2 : size - 1;
    if (buffer == nullptr || limit <= 0) {
        if (buffer != nullptr && size > 0) {
            buffer[0] = 0;
        }
        return false;
    }
    std::int32_t stored = 0;
    bool anything = false;
    std::int32_t unit = 0;
    while (stored < limit && readChar(unit)) {
        anything = true;
        if (unit == '\n') {
            break;
        }
        buffer[stored++] = static_cast<char16_t>(unit);
    }
    if (stored > 0 && buffer[stored - 1] == u'\r') {
        --stored;
    }
    if (anything && keepNewline) {
        buffer[stored++] = u'\n';
    }
    buffer[stored] = 0;
    return anything;
}

bool ZelUnicode::readLine(ZelStringUC& line, bool keepNewline)
{
    if (m_file == nullptr) {
        DebugInfo::reportAssert(kZelUnicodeSource, 119);
        return false;
    }
    line.clear();
    if (!isReading()) {
        DebugInfo::reportAssert(kZelUnicodeSource, 126);
        return false;
    }
    bool anything = false;
    std::int32_t unit = 0;
    while (readChar(unit)) {
        anything = true;
        if (unit == '\n') {
            break;
        }
        line.appendChar(static_cast<char16_t>(unit));
    }
    long length = line.getLength();
    if (length > 0 && line[length - 1] == u'\r') {
        line.erase(length - 1, 1);
    }
    if (anything && keepNewline) {
        line.appendChar(u'\n');
    }
    return anything;
}

bool ZelUnicode::readLine(char* buffer, std::int32_t size, bool keepNewline)
{
    ZelStringUC wide;
    if (!readLine(wide, keepNewline)) {
        return false;
    }
    ZelString utf8;
    wide.toUtf8(utf8);
    if (buffer == nullptr || utf8.getLength() >= size) {
        return false;
    }
    std::memcpy(buffer, utf8.c_str(), static_cast<std::size_t>(utf8.getLength()) + 1);
    return true;
}

bool ZelUnicode::readLine(ZelString& line, bool keepNewline)
{
    ZelStringUC wide;
    line.clear();
    if (!readLine(wide, keepNewline)) {
        return false;
    }
    wide.toUtf8(line);
    return true;
}
