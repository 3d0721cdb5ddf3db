// SignalLoggerServer: collects the samples of the signal loggers and writes
// them, with the table of registered signals, to .sil text files named
// "%02d%02d%02d_%02d%02d%02d.sil" after the local time (year % 100 first):
//
//     ID HwModule Alias
//     %02d %02d       %s                 one line per registered signal
//     HHMMSSMS  ID HW VALUE
//     %02d%02d%02d%03d %02d %02d %d      a long sample (time of reception)
//     %02d%02d%02d%03d %02d %02d %.3f    a float sample
//
// every line ended by CR LF. The files go to "SIGNALLOGS\" on the memory
// card (disk 2); on the CCI module to "FTPROOT\DATA\SYSOUT\TEMP\" on disk 1,
// moved to "...\CUSTOM\" when closed. Samples are kept in a buffer of 1400
// characters and written every 5000 ms, or at once when a mail sample
// leaves fewer than 50 characters free; mail samples that find fewer than
// 50 free are dropped. The samples of the local client are kept (the buffer
// grows past its capacity until the next flush), except while a full disk
// holds text back. Switching logging off and a reset write the lines
// gathered so far before the file is closed.
//
// Text that a full or failing disk refuses (the file shell reports the disk
// error) is kept, counted against the buffer, and written before anything
// newer at the next flush, so the file holds every line once and in order;
// only closing the file gives up what the disk has not taken by then.
#ifndef SIGNALLOGGER_SIGNALLOGGERSERVER_H
#define SIGNALLOGGER_SIGNALLOGGERSERVER_H

#include <cstdint>
#include <map>
#include <string>

#include "Hw/OsShell.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "SignalLogger/SignalLoggerClient.h"
#include "ZelBasic/LocalClock.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/file/ZelFileInfo.h"

class ZelMail;

namespace siglog {

class SignalLoggerServer : public ILocalSignalLogServer {
public:
    static constexpr std::size_t kBufferCapacity = 1400;
    static constexpr std::int32_t kFlushPeriod = 5000;
    static constexpr std::size_t kMinimumRoom = 50;
    static constexpr std::size_t kMaxSignals = 120;

    struct SignalInfo {
        std::int32_t moduleNumber;
        ZelString alias;
    };

    // aliasesItemId -1: the aliases are not written. Null shell and clock
    // are the process-wide ones.
    SignalLoggerServer(std::int32_t aliasesItemId, zel::hw::IOsShell* osShell = nullptr,
                       ZelStopWatch::TickSource ticks = OSH_getTickCount, zel::time::ILocalClock* clock = nullptr,
                       std::size_t capacity = kBufferCapacity, std::int32_t flushPeriod = kFlushPeriod);

    // ConsolePrintMail and SignalLoggerDataMail.
    void onMail(ZelMail& mail);
    void logLong(std::int32_t signalId, std::int32_t moduleNumber, std::int32_t value) override;
    void logFloat(std::int32_t signalId, std::int32_t moduleNumber, double value) override;
    void setLogging(bool on);
    void reset(const ZelFileInfo& configFile);
    void tick();
    void flush();

    void prepareSignalLogFolders(const ZelFileInfo& configFile);
    bool configFileAvailable(const ZelFileInfo& configFile);

    bool isLogging() const { return m_logging; }
    const std::string& getFileName() const { return m_fileName; }
    // The file a name is written to on this module.
    ZelFileInfo logFile(const std::string& name) const;

private:
    void registerSignal(std::int32_t number, const ZelString& alias);
    void appendSample(std::int32_t signalId, std::int32_t moduleNumber, const char* valueText);
    void closeFile();
    // The table of registered signals that opens a file.
    std::string signalTable() const;
    // Moves the gathered samples behind the text still unwritten (a new file
    // starts with the table) and writes as much of it as the file takes.
    void writeGathered();
    // Room in the buffer for one more sample.
    bool hasRoom() const;
    // A local client's sample fits: no refused text waits, or there is room.
    bool takesLocalSample() const;
    void moveToCustom(const std::string& name);
    bool isCci() const;
    std::string newFileName() const;

    std::int32_t m_aliasesItemId;
    std::string m_aliases;
    std::size_t m_capacity;
    std::string m_buffer;
    // File text, CR LF ended, that the disk has not taken yet; its first
    // m_tableLeft bytes are the rest of the signal table.
    std::string m_unwritten;
    std::size_t m_tableLeft;
    bool m_fileStarted;
    std::string m_fileName;
    ZelStopWatch m_flushWatch;
    std::int32_t m_flushPeriod;
    std::map<std::int32_t, SignalInfo> m_signals;
    bool m_logging;
    bool m_awaitingFirstRegistration;
    zel::hw::IOsShell* m_osShell;
    zel::time::ILocalClock* m_clock;
    DataBaseAccess m_database;
};

} // namespace siglog

#endif
