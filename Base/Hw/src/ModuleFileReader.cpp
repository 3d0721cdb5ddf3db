/*
 * Feeds a module file line by line through nextLine(), which parses each line into m_line for
 * getValue() and keeps a running CRC of the lines without a "CheckSum" key. isSealed() compares
 * that CRC with the number from the "CheckSum" line, so its answer counts once nextLine() has
 * returned false.
 */
#include "ModuleFileReader.h"

#include <cstdlib>

#include "Hw/HwModulePerformance.h"
#include "ZelBasic/CommandLine.h"

namespace zel::hw {

namespace {
constexpr std::size_t kModuleLineBuffer = 100;
}

ModuleFileReader::ModuleFileReader(const char* fileName, const char* delimiters, bool squeeze)
    : m_reader(fileName != nullptr ? fileName : ""),
      m_delimiters(delimiters),
      m_squeeze(squeeze),
      m_crc(MODULE_FILE_POLYNOMIAL),
      m_hasChecksum(false),
      m_checksum(0)
{
}

ModuleFileReader::~ModuleFileReader() = default;

bool ModuleFileReader::nextLine()
{
    std::string line;
    if (!m_reader.readLine(line, kModuleLineBuffer)) {
        m_line.reset();
        return false;
    }
    std::string parsed;
    for (char c : line) {
        if (!m_squeeze || (c != ' ' && c != '\r' && c != '\n')) {
            parsed.push_back(c);
        }
    }
    m_line = std::make_unique<ZelCommandLine>(parsed.c_str(), m_delimiters.c_str());
    ZelString checksum;
    if (m_line->getValue("CheckSum", checksum)) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(checksum.c_str(), &end, 0);
        // Base 0 accepts "0x1F", "037" and "31" alike. An empty value, trailing characters or a
        // number above 32 bits leaves the file unsealed.
        m_hasChecksum = *end == '\0' && !checksum.isEmpty() && value <= 0xFFFFFFFFul;
        m_checksum = static_cast<std::uint32_t>(value);
    } else {
        // The CRC takes the line as read, blanks and line ends included, not the squeezed copy.
        m_crc.update(line.data(), static_cast<unsigned>(line.size()));
    }
    return true;
}

bool ModuleFileReader::getValue(const char* key, ZelString& value) const
{
    return m_line != nullptr && m_line->getValue(key, value);
}

bool ModuleFileReader::isSealed() const
{
    return m_hasChecksum && m_checksum == m_crc.getCrc();
}

} // namespace zel::hw
