// SignalLoggerConfigManagerTxt: brings SIGLOGCFG.TXT onto the RAM disk,
// checks its checksum line and parses it, one entry a line:
//
//     [HwModule <n>] <kind> <KEY> <value> [<KEY> <value> ...]
//
// Tokens are separated by blanks, tabs and equals signs; '#' starts a
// comment line. Kinds: DigitalSignalChangeLogger, AnalogSignalChangeLogger,
// AnalogSignalPeriodicSampleLogger (the logger pass, for the client) and
// LogOnSyncSignal (the sync pass, for the log-on-sync process); "version"
// and "checksum" lines are skipped. A "HwModule" prefix keeps the line for
// the module of that number (compared as text). Keys are case-insensitive,
// at most 10 a line, a repeated key keeps its last value:
//
//     ALIAS, VALUEDBID, VALUEDBINDEX         every kind
//     PERIOD                                 periodic loggers (ms, > 0)
//     RESOLUTION, RESOLUTIONDBID, RESOLUTIONDBINDEX,
//     THRESHOLDDBID, THRESHOLDDBINDEX, THRESHOLDMODE (ABOVE, BELOW, IGNORE)
//                                            analog change loggers
//     EVERY                                  sync signals (1..100)
//
// The checksum line, "checksum", one separator and hex digits, stands after
// the lines it protects: the CRC-32 of the file's bytes before the first
// "checksum". A bad line is dropped and the next one read; lines over 300
// characters are skipped whole. The refusals of a reading of the file are
// said in one line once it is read (FileFaults): "SIGLOGCFG.TXT line 3:
// Unsupported line "Frobnicator" (2 faults in all): those lines log
// nothing"; a refused checksum as "SIGLOGCFG.TXT checksum is wrong: no
// signal is logged". A line that both passes read (an unsupported kind, a
// long line) and the checksum are said by the logger pass only.
#ifndef SIGNALLOGGER_SIGNALLOGGERCONFIGMANAGERTXT_H
#define SIGNALLOGGER_SIGNALLOGGERCONFIGMANAGERTXT_H

#include <cstdint>
#include <string>

#include "Hw/OsShell.h"
#include "ZelBasic/FileFaults.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class IDataBaseTable;

namespace siglog {

class ISignalLogger;
class SignalLoggerClient;

// The receiver of the sync pass's signals.
class ISyncSignalTarget {
public:
    virtual ~ISyncSignalTarget() = default;
    virtual void addSyncSignal(const ZelString& alias, const DataBaseIdent& valueElement, std::int32_t every) = 0;
};

// Where the file comes from when the memory card has none: the first
// display module over the CAN file transfer.
class IRemoteConfigSource {
public:
    virtual ~IRemoteConfigSource() = default;
    // 0 success, 3 no card in the module's slot, 6 no such file.
    virtual std::int32_t listFile(const ZelFileInfo& file, std::int32_t module) = 0;
    virtual std::int32_t copyFile(const ZelFileInfo& file, std::int32_t module, const ZelFileInfo& destination,
                                  std::int32_t ownModule) = 0;
};

class SignalLoggerConfigManagerTxt {
public:
    static constexpr std::int32_t kMaxLoggers = 60;
    static constexpr std::size_t kMaxLineLength = 300;

    // The OS shell names the disks (null: the process-wide one); the table
    // (null: the program's) names the items.
    explicit SignalLoggerConfigManagerTxt(zel::hw::IOsShell* osShell = nullptr, IDataBaseTable* table = nullptr);

    void setClient(SignalLoggerClient* client) { m_client = client; }
    void setSyncTarget(ISyncSignalTarget* target) { m_syncTarget = target; }

    // Copies the file into the RAM file, or fetches it from the first display
    // module; on failure the RAM file is deleted.
    bool fetchConfigFile(const ZelFileInfo& source);
    void parseConfigFile(bool syncPass);
    // One line of the file in the given pass; its refusal goes to the
    // faults.
    void parseLine(const std::string& line, bool syncPass);
    // The refusals of the last reading (and of the lines parsed since).
    const FileFaults& getFaults() const { return m_faults; }
    bool verifyChecksum();
    // The same, with the fault when it answers false.
    bool verifyChecksum(std::string& fault);
    bool ramConfigFileExists();
    void deleteRamConfigFile();
    ZelFileInfo ramConfigFile() const;

    ISignalLogger* createDigitalSignalChangeLogger(const ZelString& alias, const DataBaseIdent& value);
    ISignalLogger* createAnalogSignalPeriodicSampleLogger(const ZelString& alias, const DataBaseIdent& value,
                                                          std::int32_t period);
    ISignalLogger* createAnalogSignalChangeLogger(const ZelString& alias, const DataBaseIdent& value,
                                                  std::int32_t mode, const DataBaseIdent& threshold,
                                                  const DataBaseIdent& resolution);
    // The three limits (analog change, digital change, periodic) from
    // DBI_SIGNAL_LOGGER_MAX.
    static void reloadLoggerLimits();

    // On until set; the start-up sets it.
    static void setChecksumCheck(bool on);
    static bool isChecksumCheck();
    // The fetch from another module (null: the CAN file transfer).
    static void setRemoteSource(IRemoteConfigSource* source);
    // The checksum polynomial shared with the tool that writes the file.
    static constexpr std::uint32_t kChecksumPolynomial = 0x04C11DB7u;

private:
    bool findItem(const std::string& name, std::int32_t& id) const;
    // A refusal of the current line: one of this pass only (ofThePass), or
    // of a line both passes read, which the logger pass keeps.
    void refuse(const std::string& what, bool ofThePass, bool syncPass);

    zel::hw::IOsShell* m_osShell;
    IDataBaseTable* m_table;
    SignalLoggerClient* m_client;
    ISyncSignalTarget* m_syncTarget;
    FileFaults m_faults{"SIGLOGCFG.TXT"};
    long m_lineNumber = 0;
};

} // namespace siglog

#endif
