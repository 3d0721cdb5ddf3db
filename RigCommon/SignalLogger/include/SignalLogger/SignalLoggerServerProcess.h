// SignalLoggerServerProcess ("SignalLoggerProcess"): hosts the signal log
// server and, when made with one, the client of the own module. It takes
//
//     -32713 ConsolePrintMail, -32712 SignalLoggerDataMail   the server
//     -20    DbParamOrder      logging on/off and reload orders, then the
//                              client
//     -12    LoadSaveMail      a load order of kind -200008: the server is
//                              reset and the client loads the named file;
//                              answered with a LoadSaveReplyMail
//     -1     ZelTimerMail      the server's and the client's tick
//
// Process id by module type: -142 application module, -143 display, -144
// CCI, -2 any other.
#ifndef SIGNALLOGGER_SIGNALLOGGERSERVERPROCESS_H
#define SIGNALLOGGER_SIGNALLOGGERSERVERPROCESS_H

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

#include "SignalLogger/SignalLoggerClient.h"
#include "SignalLogger/SignalLoggerServer.h"
#include "ZelGeneral/process/ZelProcess.h"

class ZelTimer;

namespace siglog {

class SignalLoggerServerProcess : public ZelProcess {
public:
    static constexpr std::int32_t kLoadKind = -200008;

    // Created held; the timer mails a tick every timer period.
    SignalLoggerServerProcess(bool hasClient, std::int32_t timerPeriod, zel::hw::IOsShell* osShell = nullptr);

    void run() override;

    static std::int32_t processIdOfModuleType(std::int32_t moduleType);
    static ZelFileInfo cardConfigFile(zel::hw::IOsShell* osShell);

    SignalLoggerServer& getServer() { return m_server; }
    // From any thread, at the end of the program: the samples gathered so
    // far go into the log file. A process busy for longer than the wait
    // (a configuration fetch from another module) keeps them; false then.
    bool flushLog(std::chrono::milliseconds wait);

private:
    void onMail(ZelMail& mail);
    void onLoadOrder(ZelMail& mail);

    // The server's and the client's work against the end of the program.
    std::timed_mutex m_mutex;
    ZelTimer* m_timer;
    bool m_firstReload;
    SignalLoggerServer m_server;
    std::unique_ptr<SignalLoggerClient> m_client;
    zel::hw::IOsShell* m_osShell;
};

// The start-up of the signal logging: the checksum check, the log folders
// and the process (created held, started with the others).
SignalLoggerServerProcess* setupSignalLogging(bool hasClient, bool checksumCheck, std::int32_t timerPeriod);

} // namespace siglog

#endif
