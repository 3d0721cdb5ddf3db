// KMAppFiles: the configuration files App is shipped with (scripts/run
// copies them from config/) and what the program does without each. At the
// start every one that cannot be read is named on the console with its
// fallback, one line each:
//
//     File /run/app/App1/ENG_TBL.TXT not found: the English texts read "UNDEFINED"
//
// The optional files (options.txt, the version and language files, the
// module files) are not named: their absence is the normal case.
#ifndef KMAPP_KMAPPFILES_H
#define KMAPP_KMAPPFILES_H

#include <string>
#include <vector>

namespace zel::hw {
class IOsShell;
} // namespace zel::hw

// The lines for the files that are missing (empty when all are there), read
// through the OS shell's disks (null: the program's).
std::vector<std::string> missingAppFileLines(zel::hw::IOsShell* osShell);
// Prints missingAppFileLines on the console.
void reportMissingAppFiles();

#endif
