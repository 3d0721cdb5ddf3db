#include "HelvikBase/XMLFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace {

// ZelText open modes: read an existing file, create or truncate for writing.
constexpr int kXmlFileReadMode = 1;
constexpr int kWriteMode = 2;

const char kBlanks[] = " \t\r\n";

void trim(ZelString& text)
{
    text.trimLeft(kBlanks);
    text.trimRight(kBlanks);
}

} // namespace

XMLFile::XMLFile(std::shared_ptr<ZelFile> file, bool indentation)
    : m_file(std::move(file)), m_indentation(indentation), m_depth(0)
{
}

XMLFile::~XMLFile()
{
    if (m_file != nullptr && m_file->isOpen()) {
        m_file->close();
    }
}

bool XMLFile::openForReading()
{
    return m_file != nullptr && m_file->open(kXmlFileReadMode);
}

bool XMLFile::openForWriting()
{
    m_depth = 0;
    return m_file != nullptr && m_file->open(kWriteMode);
}

bool XMLFile::close()
{
    if (m_file == nullptr || !m_file->isOpen()) {
        return false;
    }
    int result = 0;
    m_file->close(result);
    return result == 0;
}

bool XMLFile::findStartTag(const char* tag)
{
    ZelString start;
    start.format("<%s>", tag);
    ZelString line;
    long at = 0;
    while (m_file != nullptr && m_file->readLine(line, false)) {
        if (line.find(start, 0, at)) {
            return true;
        }
    }
    return false;
}

bool XMLFile::readElement(const char* tag, ZelString& text)
{
    ZelString start;
    start.format("<%s>", tag);
    ZelString empty;
    empty.format("<%s/>", tag);
    ZelString end;
    end.format("</%s>", tag);
    ZelString line;
    long at = 0;
    while (m_file != nullptr && m_file->readLine(line, false)) {
        long emptyAt = 0;
        const bool hasStart = line.find(start, 0, at);
        const bool hasEmpty = line.find(empty, 0, emptyAt);
        if (hasEmpty && (!hasStart || emptyAt < at)) {
            text.clear();
            return true;
        }
        if (!hasStart) {
            continue;
        }
        ZelString rest = line.mid(at + start.getLength(), line.getLength());
        long endAt = 0;
        if (rest.find(end, 0, endAt)) {
            text = rest.left(endAt);
            return true;
        }
        trim(rest);
        ZelString joined = rest;
        while (m_file->readLine(line, false)) {
            const bool last = line.find(end, 0, endAt);
            ZelString piece = last ? line.left(endAt) : line;
            trim(piece);
            if (!piece.isEmpty()) {
                if (!joined.isEmpty()) {
                    joined.appendChar(' ');
                }
                joined += piece;
            }
            if (last) {
                text = joined;
                return true;
            }
        }
        return false;
    }
    return false;
}

bool XMLFile::toLong(const ZelString& text, std::int32_t& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        return false;
    }
    for (; *end != '\0'; ++end) {
        if (*end != ' ' && *end != '\t') {
            return false;
        }
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

bool XMLFile::toDouble(const ZelString& text, double& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    if (end == begin || errno == ERANGE) {
        return false;
    }
    for (; *end != '\0'; ++end) {
        if (*end != ' ' && *end != '\t') {
            return false;
        }
    }
    out = value;
    return true;
}

bool XMLFile::readLong(const char* tag, std::int32_t& out)
{
    ZelString text;
    return readElement(tag, text) && toLong(text, out);
}

bool XMLFile::readDouble(const char* tag, double& out)
{
    ZelString text;
    return readElement(tag, text) && toDouble(text, out);
}

bool XMLFile::writeLine(const char* text)
{
    return m_file != nullptr && m_file->writeLine(text, true);
}

bool XMLFile::writeIndented(const ZelString& line, std::int32_t depth)
{
    if (!m_indentation || depth <= 0) {
        return writeLine(line.c_str());
    }
    ZelString indented;
    for (std::int32_t i = 0; i < depth; ++i) {
        indented.appendChar('\t');
    }
    indented += line;
    return writeLine(indented.c_str());
}

bool XMLFile::writeStartTag(const char* tag)
{
    ZelString line;
    line.format("<%s>", tag);
    const bool written = writeIndented(line, m_depth);
    if (m_indentation) {
        ++m_depth;
    }
    return written;
}

bool XMLFile::writeEndTag(const char* tag)
{
    if (m_indentation && m_depth > 0) {
        --m_depth;
    }
    ZelString line;
    line.format("</%s>", tag);
    return writeIndented(line, m_depth);
}

bool XMLFile::writeElement(const char* tag, const char* value)
{
    ZelString line;
    line.format("<%s>%s</%s>", tag, value, tag);
    return writeIndented(line, m_depth);
}
