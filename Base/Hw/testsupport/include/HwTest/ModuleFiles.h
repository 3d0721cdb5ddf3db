// Test helper: module files ("MOD_PERF.TXT", "MOD_INFO.TXT") sealed the way
// the module tools seal them.
#ifndef HWTEST_MODULEFILES_H
#define HWTEST_MODULEFILES_H

#include <cstdio>
#include <string>

#include "Hw/HwModulePerformance.h"
#include "ZelBasic/Crc32.h"

// The lines (LF or CR LF ends) followed by their "CheckSum" line.
inline std::string sealedModuleFile(const std::string& lines)
{
    std::string asRead;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!(lines[i] == '\r' && i + 1 < lines.size() && lines[i + 1] == '\n')) {
            asRead.push_back(lines[i]);
        }
    }
    Crc32 crc(MODULE_FILE_POLYNOMIAL);
    crc.update(asRead.data(), static_cast<unsigned>(asRead.size()));
    char line[40];
    std::snprintf(line, sizeof line, "CheckSum: 0x%08X\r\n", static_cast<unsigned>(crc.getCrc()));
    return lines + line;
}

#endif
