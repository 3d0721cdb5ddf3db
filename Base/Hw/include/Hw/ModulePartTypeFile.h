// ModulePartTypeFile: the part type of the computer module, the number that
// tells which hardware the program runs on, read once from "MOD_INFO.TXT"
// (the file that also gives HwModuleInfo its part and serial number). The
// module performance settings (HwModulePerformance.h) fall back on it.
//
// The "PartType" value is decimal, hexadecimal after "0x" or octal after a
// leading 0. A missing file, a missing or wrong "CheckSum" line (the line
// format and seal of ModuleFileReader), a missing part type or one that is
// no number leaves the part type 0; nothing is reported.
#ifndef HW_MODULEPARTTYPEFILE_H
#define HW_MODULEPARTTYPEFILE_H

#include <cstdint>

class ModulePartTypeFile {
public:
    // The program's file, read from the application folder on first use
    // under the singleton lock.
    static ModulePartTypeFile* instance();

    explicit ModulePartTypeFile(const char* fileName);

    std::int32_t getPartType() const { return m_partType; }

    // For tests only: forgets the program's file. Not thread-safe.
    static void resetForTesting();

private:
    std::int32_t m_partType;
};

#endif
