// BaseConsoleCommander: the base system's console command set, 111 names
// for the command numbers 0 to 103 registered with the framework's
// ConsoleCommander, which parses each line and runs it under its mutex:
//
//     static BaseConsoleCommander commander;    // one per program, kept
//     ConsoleCommander::executeLine("ldir SLOT1\\*.*", true);
//
// Families: CAN switches of the nets (CAN logs, bus load, send filters,
// sending off; a net without a CAN object is left alone), file and disk
// commands on the module disks (through the file transfer over CAN, which
// also carries the file loads) and on the local disks, dumps and system
// information, and the database-item commands. Every command writes its
// results and failures as console lines (printText); execute answers true
// for every number it registered, also when the operation failed.
//
// Path words never reach outside the disk folders (ConsolePath). Password
// digests and WLAN keys print as "****" (SecretItems). The file times of
// other modules go through the remote file handlers of the program's
// remote file load factory (CAN for the commands ending in c, the network
// for those ending in e); without one they cannot be read or set.
//
// Commands whose service this program does not have (disk labels, the
// NV-RAM bank text, the trace export) say so in one line
// and change nothing.
#ifndef BASE_CONSOLE_BASECONSOLECOMMANDER_H
#define BASE_CONSOLE_BASECONSOLECOMMANDER_H

#include <cstdint>
#include <string>

#include "ZelBasic/ZelList.h"
#include "ZelGeneral/console/ConsoleCommander.h"
#include "ZelGeneral/file/ZelFileInfo.h"

struct ConsolePath;
class ZelText;

class BaseConsoleCommander : public ConsoleCommander {
public:
    static constexpr std::int32_t kCommandCount = 104;
    static constexpr int kNameCount = 111;

    // Registers the command table; the storage module starts as the own
    // module.
    BaseConsoleCommander();

    bool execute() override;

    // The module whose disks the remote commands address when a path names
    // none.
    static std::int32_t getStorageModule();

private:
    void canCommand(std::int32_t number);

    // File and disk commands.
    void storage();
    void remoteOnePath(std::int32_t number);
    void typeFile(const ConsolePath& path);
    void dirFile(const ConsolePath& path);
    void remoteTwoPaths(std::int32_t number);
    void loaderCommand(std::int32_t number);
    void canFtpLoad(std::int32_t number, const ConsolePath& first, const ConsolePath& second,
                    const ZelList<long int>& modules);
    void fileTime(std::int32_t number);
    void localList(bool recursive);
    void localCopy(bool directory);
    void localRemove(bool keep);
    void createTarball();
    void diskSize(DiskPath disk, bool free);
    void fileSizeOnDisk(DiskPath disk);
    void diskLabel(std::int32_t number);

    // Dumps and system commands.
    void systemCommand(std::int32_t number);
    void dumpToStorage(const char* fileName, bool binary, std::int32_t number);
    void copyToStorage(const ZelFileInfo& ramFile);
    void writeSlotFile(const char* fileName, std::int32_t number);
    void taskPriorities();
    void setTaskPriority(bool byName);
    void printRamFile(const ZelFileInfo& ramFile);
    void assertion(std::int32_t number);
    void crashDump(std::int32_t number);
    void databaseTransfer(bool load);
    void databaseHeader(bool set);
    void exportTrace();
    void databasePerformance();
    void saveConsole();
    void changeMedia();
    void saveAssertLog();
    void dumpCanLog();
    void setKeyLed();
    void setMuText();

    // Database-item commands.
    void setDbValue();
    void getDbValue();
    void setDbVar();
    void getDbVar();
    void setDbVector();

    ZelFileInfo m_fileInfo;
};

#endif
