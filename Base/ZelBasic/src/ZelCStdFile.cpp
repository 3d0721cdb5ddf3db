#include "ZelBasic/ZelCStdFile.h"

#include <cstring>

#include "ZelBasic/DebugInfo.h"

namespace {
const char* const kZelCStdFileSource = "ZelCStdFile.cpp";
const char* const kModeStrings[] = {"rt", "wt", "r+t", "at", "rb", "wb", "r+b", "ab"};
const std::int32_t kLineBufferSize = 300;

// Whether write or read has items to move: not without a stream (a failed
// check on the line) nor for no items.
bool hasItemsToMove(std::FILE* stream, std::int32_t itemSize, std::int32_t itemCount, std::int32_t line)
{
    if (stream == nullptr) {
        DebugInfo::reportAssert(kZelCStdFileSource, line);
        return false;
    }
    return itemSize > 0 && itemCount > 0;
}
} // namespace

ZelCStdFile::ZelCStdFile(const ZelString& path) : m_stream(nullptr), m_path(path), m_mode(0) {}

ZelCStdFile::~ZelCStdFile()
{
    close();
}

bool ZelCStdFile::open(int mode)
{
    if (m_stream != nullptr) {
        DebugInfo::reportAssert(kZelCStdFileSource, 40);
        return false;
    }
    if (mode < TextRead || mode > BinaryAppend) {
        DebugInfo::reportAssertValue(kZelCStdFileSource, 45, mode);
        return false;
    }
    m_stream = std::fopen(m_path, kModeStrings[mode - 1]);
    if (m_stream != nullptr) {
        m_mode = mode;
    }
    return m_stream != nullptr;
}

void ZelCStdFile::close()
{
    if (m_stream != nullptr) {
        std::fclose(m_stream);
        m_stream = nullptr;
        m_mode = 0;
    }
}

std::int32_t ZelCStdFile::write(const void* data, std::int32_t itemSize, std::int32_t itemCount)
{
    if (!hasItemsToMove(m_stream, itemSize, itemCount, 70)) {
        return 0;
    }
    const std::size_t items = std::fwrite(data, static_cast<std::size_t>(itemSize),
                                          static_cast<std::size_t>(itemCount), m_stream);
    return static_cast<std::int32_t>(items) * itemSize;
}

std::int32_t ZelCStdFile::read(void* buffer, std::int32_t itemSize, std::int32_t itemCount)
{
    if (!hasItemsToMove(m_stream, itemSize, itemCount, 82)) {
        return 0;
    }
    const std::size_t items = std::fread(buffer, static_cast<std::size_t>(itemSize),
                                         static_cast<std::size_t>(itemCount), m_stream);
    return static_cast<std::int32_t>(items) * itemSize;
}

bool ZelCStdFile::writeChar(char c)
{
    if (m_stream == nullptr) {
        DebugInfo::reportAssert(kZelCStdFileSource, 94);
        return false;
    }
    if (c == '\n' && isTextMode()) {
        return std::fputs("\r\n", m_stream) != EOF;
    }
    return std::fputc(static_cast<unsigned char>(c), m_stream) != EOF;
}

bool ZelCStdFile::readChar(char& c)
{
    if (m_stream == nullptr) {
        DebugInfo::reportAssert(kZelCStdFileSource, 106);
        return false;
    }
    int value = std::fgetc(m_stream);
    if (value == '\r' && isTextMode()) {
        const int next = std::fgetc(m_stream);
        if (next == '\n') {
            value = next;
        } else if (next != EOF) {
            std::ungetc(next, m_stream);
        }
    }
    c = static_cast<char>(value);
    return value != EOF;
}

bool ZelCStdFile::writeLine(const char* text, bool newline)
{
    if (m_stream == nullptr) {
        return false;
    }
    if (text != nullptr) {
        std::fputs(text, m_stream);
    }
    if (newline) {
        std::fputs(isTextMode() ? "\r\n" : "\n", m_stream);
    }
    return true;
}

bool ZelCStdFile::readLine(char* buffer, std::int32_t size, bool keepNewline)
{
    if (m_stream == nullptr) {
        DebugInfo::reportAssert(kZelCStdFileSource, 140);
        return false;
    }
    if (buffer == nullptr || size < 2) {
        DebugInfo::reportAssertValue(kZelCStdFileSource, 144, size);
        return false;
    }
    if (std::fgets(buffer, size, m_stream) == nullptr) {
        buffer[0] = '\0';
        return false;
    }
    const std::size_t length = std::strlen(buffer);
    if (isTextMode()) {
        // A CR that ends the piece read may be the first half of a line end.
        if (length > 0 && buffer[length - 1] == '\r') {
            const int next = std::fgetc(m_stream);
            if (next == '\n') {
                buffer[length - 1] = '\n';
            } else if (next != EOF) {
                std::ungetc(next, m_stream);
            }
        } else if (length > 1 && buffer[length - 1] == '\n' && buffer[length - 2] == '\r') {
            buffer[length - 2] = '\n';
            buffer[length - 1] = '\0';
        }
    }
    if (!keepNewline) {
        char* newline = std::strchr(buffer, '\n');
        if (newline != nullptr) {
            *newline = '\0';
        }
    }
    return true;
}

bool ZelCStdFile::readLine(ZelString& line, bool keepNewline)
{
    char buffer[kLineBufferSize];
    if (!readLine(buffer, kLineBufferSize, keepNewline)) {
        return false;
    }
    line = buffer;
    return true;
}

bool ZelCStdFile::remove()
{
    return std::remove(m_path) == 0;
}
