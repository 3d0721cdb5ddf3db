/*
 * Guards the configuration file with a checksum line and settles it after loading. The file counts
 * as sealed if its checksum verifies and nothing but blanks follows the checksum line. The caller
 * determines the seal first and passes the result to settleConfigurationFile, which rewrites the
 * file if needed, with a backup to fall back on, and renews the seal only if there was one.
 */
#include "Base/config/ConfigurationFile.h"

#include <cstring>
#include <memory>

#include "Hw/ChecksumLine.h"
#include "Hw/file_shell.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace {

constexpr std::int32_t kLineSize = 300;

// Fills info as a side effect, and callers go on using it after the path has been returned.
ZelString configurationPath(ZelFileInfo& info)
{
    Configuration::getConfigurationFileInfo(info);
    return info.getFullPath(false);
}

bool isChecksumLine(const char* line)
{
    if (std::strstr(line, "CHECKSUM") == nullptr) {
        return false;
    }
    const char* delimiters = " ;=\t\r\n";
    const char* start = line + std::strspn(line, delimiters);
    const std::size_t length = std::strcspn(start, delimiters);
    // The first word must be exactly CHECKSUM. " CHECKSUM=12" passes, whereas "CHECKSUMS 1" fails
    // because its word has nine characters. A leading semicolon is a delimiter and is skipped.
    return length == 8 && std::strncmp(start, "CHECKSUM", 8) == 0;
}

bool isBlankLine(const char* line)
{
    return line[std::strspn(line, " \t\r\n")] == '\0';
}

// Some line after the checksum line holds more than blanks.
bool hasLinesAfterChecksum(const ZelFileInfo& info)
{
    ZelDiskFile file(info, std::make_shared<IDisk>(nullptr, info.getOsShell()));
    if (!file.open(ZelText::TextRead)) {
        // A file that cannot be opened has no such lines as far as this test goes; the verdict is
        // then left to the checksum verification.
        return false;
    }
    char line[kLineSize + 2] = {};
    bool seen = false;
    bool after = false;
    while (!after && file.readLine(line, kLineSize, true)) {
        if (seen) {
            after = !isBlankLine(line);
        } else {
            seen = isChecksumLine(line);
        }
    }
    file.close();
    return after;
}

} // namespace

namespace configfile {

bool isConfigurationFileSealed()
{
    ZelFileInfo info;
    const ZelString path = configurationPath(info);
    // The order matters: info is filled by configurationPath, and the line scan runs only after
    // the checksum itself has verified.
    return !path.isEmpty() && verifyChecksumB(path.c_str()) && !hasLinesAfterChecksum(info);
}

bool sealConfigurationFile()
{
    ZelFileInfo info;
    const ZelString path = configurationPath(info);
    return !path.isEmpty() && appendChecksumB(path.c_str());
}

// Returns true only when the file has really been rewritten. An unsealed file is notified even if
// no rewrite follows.
bool settleConfigurationFile(bool wasSealed)
{
    if (!wasSealed) {
        Configuration::notifyFileUnverified();
    }
    if (Configuration::isDefaultConfigurationUsed() || !Configuration::isConfigurationRewriteNeeded()) {
        return false;
    }
    ZelFileInfo info;
    Configuration::getConfigurationFileInfo(info);
    ZelFileInfo backupInfo(info);
    const ZelString name = info.getName();
    long dot = -1;
    // SYSCONF.TXT becomes SYSCONF.BAK; a name without a point simply gets .BAK appended.
    ZelString backupName = !name.isEmpty() && name.findChar('.', 0, dot, true) ? name.left(dot) : name;
    backupName += ".BAK";
    backupInfo.setName(backupName, FSH_isUpperCaseNames());
    ZelDiskFile source(info, std::make_shared<IDisk>(nullptr, info.getOsShell()));
    ZelDiskFile backup(backupInfo, std::make_shared<IDisk>(nullptr, info.getOsShell()));
    // Without a backup the original is left untouched, since a failed rewrite could not be undone.
    if (!backup.copyFrom(source, true)) {
        printHook("Configuration error: Backup failed\n");
        return false;
    }
    if (!Configuration::writeActualModuleConfiguration()) {
        // A disk that took only part of the new file must not leave the
        // next start a cut one: the backup goes back.
        const bool restored = source.copyFrom(backup, true);
        ZelString message("Configuration error: Rewrite of ");
        message += name;
        message += restored ? " failed, restored from " : " failed, kept in ";
        message += backupName;
        message += "\n";
        printHook(message.c_str());
        return false;
    }
    // A file that arrived unsealed gets no new checksum here, so the rewrite does not vouch for
    // contents that were never verified.
    if (wasSealed) {
        sealConfigurationFile();
    }
    return true;
}

} // namespace configfile
