/*
 * Checks an XML file against a checksum kept in one of its own elements. computeChecksum runs the
 * file through the Crc32 base with the text of that element left out, readStoredValue fetches that
 * text, and verify compares the two. Both go line by line and know the element only by its exact
 * tags on a single line, so a change to the matching in one must be made in the other.
 */
#include "ZelBasic/xml/XmlFileCheckSum.h"

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// One line with its line end (the last one may have none); false at the end
// of the file.
bool readLine(std::FILE* file, std::string& line)
{
    line.clear();
    int c;
    // c is an int so that the byte 0xFF is not taken for EOF.
    while ((c = std::fgetc(file)) != EOF) {
        line.push_back(static_cast<char>(c));
        if (c == '\n') {
            break;
        }
    }
    return !line.empty();
}

bool isDigitOf(char c, bool decimal)
{
    if (c >= '0' && c <= '9') {
        return true;
    }
    return !decimal && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// The value as an unsigned 32-bit number of the base, or false.
bool toUnsigned(const std::string& text, bool decimal, std::uint32_t& value)
{
    const std::uint64_t base = decimal ? 10 : 16;
    std::uint64_t result = 0;
    for (char c : text) {
        if (!isDigitOf(c, decimal)) {
            return false;
        }
        const std::uint64_t digit = (c >= '0' && c <= '9') ? static_cast<std::uint64_t>(c - '0')
                                    : (c >= 'a')               ? static_cast<std::uint64_t>(c - 'a' + 10)
                                                               : static_cast<std::uint64_t>(c - 'A' + 10);
        result = result * base + digit;
        // Checked at each digit, so the 64-bit result cannot wrap; 4294967295 passes and
        // 4294967296 does not.
        if (result > 0xFFFFFFFFu) {
            return false;
        }
    }
    value = static_cast<std::uint32_t>(result);
    return true;
}

} // namespace

XmlFileCheckSum::XmlFileCheckSum(const ZelString& elementName, bool decimal)
    : m_elementName(elementName), m_decimal(decimal)
{
    m_startTag.format("<%s>", elementName.c_str());
    m_endTag.format("</%s>", elementName.c_str());
    m_emptyTag.format("<%s/>", elementName.c_str());
}

bool XmlFileCheckSum::computeChecksum(const char* path, std::uint32_t& crc)
{
    // The base class carries the running checksum. Without this fresh start a second call would
    // continue from the first file's value.
    static_cast<Crc32&>(*this) = Crc32(getPolynomial());
    // Binary mode delivers line ends just as they are stored, and they count towards the checksum.
    File file(std::fopen(path, "rb"));
    if (!file) {
        return false;
    }
    const std::string startTag(m_startTag.c_str());
    const std::string endTag(m_endTag.c_str());
    std::string line;
    while (readLine(file.get(), line)) {
        const std::size_t start = line.find(startTag);
        const std::size_t end = line.find(endTag);
        // find gives the first match of each tag, so an end tag may stand before the start tag;
        // the last test keeps the unsigned length below from wrapping.
        if (start != std::string::npos && end != std::string::npos && end >= start + startTag.size()) {
            // Drops just the text between the tags, as a checksum cannot cover itself:
            // <crc>1A2B</crc> counts as <crc></crc>.
            line.erase(start + startTag.size(), end - start - startTag.size());
        }
        update(line.data(), static_cast<unsigned>(line.size()));
    }
    crc = getCrc();
    return true;
}

std::int32_t XmlFileCheckSum::readStoredValue(const char* path, std::string& value) const
{
    File file(std::fopen(path, "rb"));
    if (!file) {
        return CannotOpen;
    }
    const std::string startTag(m_startTag.c_str());
    const std::string endTag(m_endTag.c_str());
    // The largest 32-bit value has 10 digits as 4294967295 and 8 as FFFFFFFF.
    const std::size_t longest = m_decimal ? 10 : 8;
    std::string line;
    while (readLine(file.get(), line)) {
        if (line.find(m_emptyTag.c_str()) != std::string::npos) {
            return EmptyOrTooLong;
        }
        const std::size_t start = line.find(startTag);
        const std::size_t end = line.find(endTag);
        if (start != std::string::npos && end != std::string::npos && end >= start + startTag.size()) {
            value = line.substr(start + startTag.size(), end - start - startTag.size());
            return (value.empty() || value.size() > longest) ? EmptyOrTooLong : Valid;
        }
    }
    return MissingOrNotANumber;
}

std::int32_t XmlFileCheckSum::verify(const char* path)
{
    std::uint32_t computed = 0;
    if (!computeChecksum(path, computed)) {
        return CannotOpen;
    }
    std::string text;
    const std::int32_t found = readStoredValue(path, text);
    if (found != Valid) {
        return found;
    }
    std::uint32_t stored = 0;
    if (!toUnsigned(text, m_decimal, stored)) {
        return MissingOrNotANumber;
    }
    return stored == computed ? Valid : Mismatch;
}
