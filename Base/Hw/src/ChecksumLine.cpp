#include "Hw/ChecksumLine.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Hw/file_shell.h"
#include "TextLineReader.h"
#include "ZelBasic/Crc32.h"

namespace {

constexpr std::size_t kChecksumLineBuffer = 300;
// The file shell's mode that opens a file for writing at its end.
constexpr int kChecksumAppendMode = 8;

struct ChecksumForm {
    std::uint32_t first;
    std::uint32_t second;
    const char* lineFormat;
};

const ChecksumForm kFormA = {CHECKSUM_A_FIRST_POLYNOMIAL, CHECKSUM_A_SECOND_POLYNOMIAL,
                             ";CHECKSUM      =     %" PRIX32 "\r\n"};
const ChecksumForm kFormB = {CHECKSUM_B_FIRST_POLYNOMIAL, CHECKSUM_B_SECOND_POLYNOMIAL,
                             "CHECKSUM                 %" PRIX32 "\r\n"};

// A line as it is fed to the register: a line feed not preceded by a
// carriage return gets one.
void feedLine(Crc32& crc, std::string line)
{
    const std::size_t n = line.size();
    if (n > 0 && line[n - 1] == '\n' && (n == 1 || line[n - 2] != '\r')) {
        line.insert(n - 1, 1, '\r');
    }
    crc.update(line.data(), static_cast<unsigned>(line.size()));
}

// The checksum the line claims, when it is a checksum line: its first token
// is exactly "CHECKSUM". found tells whether it is one; the result is false
// when it is one without a valid hexadecimal second token.
bool parseChecksumLine(const std::string& line, bool& found, std::uint32_t& value)
{
    found = false;
    if (line.find("CHECKSUM") == std::string::npos) {
        return true;
    }
    const char* delimiters = " ;=\t\n";
    std::string text(line);
    char* rest = nullptr;
    const char* first = strtok_r(&text[0], delimiters, &rest);
    if (first == nullptr || std::strcmp(first, "CHECKSUM") != 0) {
        return true;
    }
    found = true;
    const char* second = strtok_r(nullptr, delimiters, &rest);
    if (second == nullptr || second[0] == '\0' || std::strchr("+-", second[0]) != nullptr) {
        return false;
    }
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(second, &end, 16);
    if (*end != '\0' || parsed > 0xFFFFFFFFull) {
        return false;
    }
    value = static_cast<std::uint32_t>(parsed);
    return true;
}

bool verifyWith(const char* fileName, std::uint32_t polynomial)
{
    zel::hw::TextLineReader reader(fileName);
    if (!reader.isOpen()) {
        return false;
    }
    Crc32 crc(polynomial);
    std::string line;
    while (reader.readLine(line, kChecksumLineBuffer)) {
        bool found = false;
        std::uint32_t claimed = 0;
        const bool valid = parseChecksumLine(line, found, claimed);
        if (found) {
            return valid && claimed == crc.getCrc();
        }
        feedLine(crc, line);
    }
    return false;
}

bool verify(const char* fileName, const ChecksumForm& form)
{
    return fileName != nullptr && (verifyWith(fileName, form.first) || verifyWith(fileName, form.second));
}

bool append(const char* fileName, const ChecksumForm& form)
{
    if (fileName == nullptr) {
        return false;
    }
    Crc32 crc(form.first);
    bool endLastLine = false;
    {
        zel::hw::TextLineReader reader(fileName);
        if (!reader.isOpen()) {
            return false;
        }
        // The last line is fed as it will read back once it is ended.
        std::string line;
        std::string last;
        while (reader.readLine(line, kChecksumLineBuffer)) {
            feedLine(crc, last);
            last = line;
        }
        endLastLine = !reader.endsWithLineFeed();
        feedLine(crc, endLastLine ? last + "\n" : last);
    }
    std::string text;
    if (endLastLine) {
        text = "\r\n";
    }
    char checksumLine[64];
    std::snprintf(checksumLine, sizeof checksumLine, form.lineFormat, crc.getCrc());
    text += checksumLine;
    FSH_Handle file = FSH_open(fileName, kChecksumAppendMode);
    if (file == nullptr) {
        return false;
    }
    const bool written = FSH_write(file, text.data(), static_cast<std::int32_t>(text.size())) ==
                         static_cast<std::int32_t>(text.size());
    return FSH_close(file) && written;
}

} // namespace

bool verifyChecksumA(const char* fileName)
{
    return verify(fileName, kFormA);
}

bool verifyChecksumB(const char* fileName)
{
    return verify(fileName, kFormB);
}

bool appendChecksumA(const char* fileName)
{
    return append(fileName, kFormA);
}

bool appendChecksumB(const char* fileName)
{
    return append(fileName, kFormB);
}
