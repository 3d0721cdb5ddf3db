// Reading of the module files "MOD_PERF.TXT" and "MOD_INFO.TXT": lines of
// key/value pairs, at most 99 characters a line (a longer line is read as
// several), sealed by a "CheckSum" line over all other lines as read.
#ifndef HW_SRC_MODULEFILEREADER_H
#define HW_SRC_MODULEFILEREADER_H

#include <cstdint>
#include <memory>
#include <string>

#include "TextLineReader.h"
#include "ZelBasic/Crc32.h"
#include "ZelBasic/ZelString.h"

class ZelCommandLine;

namespace zel::hw {

class ModuleFileReader {
public:
    // delimiters: the separators of keys and values; squeeze removes blanks,
    // carriage returns and line feeds from a line before it is parsed.
    ModuleFileReader(const char* fileName, const char* delimiters, bool squeeze);
    ~ModuleFileReader();
    ModuleFileReader(const ModuleFileReader&) = delete;
    ModuleFileReader& operator=(const ModuleFileReader&) = delete;

    // Reads and parses the next line; false at the end (or without a file).
    bool nextLine();
    // The value of the key on the current line; value is left alone when the
    // line has no such key.
    bool getValue(const char* key, ZelString& value) const;
    // After the last line: a "CheckSum" line was read and its number is the
    // complement of the CRC over the other lines.
    bool isSealed() const;

private:
    TextLineReader m_reader;
    std::string m_delimiters;
    bool m_squeeze;
    std::unique_ptr<ZelCommandLine> m_line;
    Crc32 m_crc;
    bool m_hasChecksum;
    std::uint32_t m_checksum;
};

} // namespace zel::hw

#endif
