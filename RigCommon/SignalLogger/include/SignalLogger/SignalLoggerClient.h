// SignalLoggerClient: owns the signal loggers of its module (at most 60),
// loads them from SIGLOGCFG.TXT, registers each signal with the signal log
// server and delivers the samples: directly to a server in the same process,
// otherwise by mail (SignalLoggerMailSender).
//
// States: 0 idle, 1 registering (two loggers a tick), 2 registered,
// 3 logging initial values (two a tick by mail, all in one tick with a
// local server), 4 running (every logger samples on every tick while
// logging is on). Loggers get the signal ids 1, 2, ... in list order.
#ifndef SIGNALLOGGER_SIGNALLOGGERCLIENT_H
#define SIGNALLOGGER_SIGNALLOGGERCLIENT_H

#include <cstdint>
#include <list>
#include <memory>

#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "SignalLogger/ISignalLogger.h"
#include "SignalLogger/SignalLoggerMailSender.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;

namespace siglog {

// A signal log server in the same process.
class ILocalSignalLogServer {
public:
    virtual ~ILocalSignalLogServer() = default;
    virtual void logLong(std::int32_t signalId, std::int32_t moduleNumber, std::int32_t value) = 0;
    virtual void logFloat(std::int32_t signalId, std::int32_t moduleNumber, double value) = 0;
};

class SignalLoggerClient : public ISignalLoggerClient {
public:
    static constexpr std::size_t kMaxLoggers = 60;

    enum State : std::int32_t { kIdle = 0, kRegistering = 1, kRegistered = 2, kInitialValues = 3, kRunning = 4 };

    // counterItemId -1: no counts are written. Whether a CCI is configured
    // is the system configuration's answer unless given. The OS shell (null:
    // the process-wide one) names the disks of the configuration file; the
    // ticks time the periodic loggers.
    SignalLoggerClient(const ProcessIdent& own, std::int32_t counterItemId, ILocalSignalLogServer* localServer,
                       bool cciConfigured = SignalLoggerMailSender::isCciConfiguredInSystem(),
                       zel::hw::IOsShell* osShell = nullptr,
                       ZelStopWatch::TickSource ticks = OSH_getTickCount);
    ~SignalLoggerClient() override;
    SignalLoggerClient(const SignalLoggerClient&) = delete;
    SignalLoggerClient& operator=(const SignalLoggerClient&) = delete;

    // Drops every logger, fetches and parses the file, starts registering.
    void loadConfig(const ZelFileInfo& file);
    // loadConfig of "SIGLOGCFG.TXT" on the memory card (disk 2).
    void reloadFromCard();
    // For a load order: 0 when the log-on-sync process takes the file over,
    // else 5.
    std::int32_t loadFrom(const ZelFileInfo& file);

    // Null is ignored; the 61st logger and one already held are refused.
    void addLogger(ISignalLogger* logger);
    void onParameterOrder(const DbParamOrder& order);
    void tick();

    void logLong(std::int32_t signalId, std::int32_t value) override;
    void logFloat(std::int32_t signalId, double value) override;

    void setLogging(bool on);
    State getState() const { return m_state; }
    std::size_t getLoggerCount() const { return m_loggers.size(); }
    SignalLoggerMailSender& getMailSender() { return m_sender; }
    ZelStopWatch::TickSource getTicks() const { return m_ticks; }

private:
    void startLoggers();
    void deleteLoggers();
    void afterReload();

    ILocalSignalLogServer* m_localServer;
    std::int32_t m_counterItemId;
    State m_state;
    std::list<std::unique_ptr<ISignalLogger>>::iterator m_cursor;
    std::list<std::unique_ptr<ISignalLogger>> m_loggers;
    bool m_logging;
    ProcessIdent m_own;
    std::int32_t m_nextSignalId;
    SignalLoggerMailSender m_sender;
    bool m_firstReload;
    std::int32_t m_ownModuleNumber;
    zel::hw::IOsShell* m_osShell;
    ZelStopWatch::TickSource m_ticks;
    DataBaseAccess m_database;
};

} // namespace siglog

#endif
