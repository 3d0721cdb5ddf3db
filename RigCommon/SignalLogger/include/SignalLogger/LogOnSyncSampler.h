// LogOnSyncSampler: the signals of the "LogOnSyncSignal" lines, sampled in
// step with the sync cycle: a signal with EVERY n is read in every cycle
// whose count is a multiple of n (the count starts at 0, so the first
// sampling cycle reads them all) and sent to the signal log server as a
// SignalLoggerDataMail. Signals get the ids 61 to 120 (at most 60) and are
// registered with the server as they are added. Sampling needs logging on
// and a configuration read.
#ifndef SIGNALLOGGER_LOGONSYNCSAMPLER_H
#define SIGNALLOGGER_LOGONSYNCSAMPLER_H

#include <cstdint>
#include <map>
#include <vector>

#include "SignalLogger/SignalLoggerConfigManagerTxt.h"
#include "SignalLogger/SignalLoggerMailSender.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class DbParamOrder;

namespace siglog {

class LogOnSyncSampler : public ISyncSignalTarget {
public:
    static constexpr std::int32_t kFirstSignalId = 61;
    static constexpr std::int32_t kLastSignalId = 120;
    static constexpr std::int32_t kLongestPeriod = 100;

    struct LogItem {
        std::int32_t signalId;
        std::int32_t moduleNumber;
        ZelString alias;
        DataBaseIdent valueElement;
        std::int32_t itemType;
    };

    // The table (null: the program's) gives the item types.
    LogOnSyncSampler(const ProcessIdent& own, bool localServer, zel::hw::IOsShell* osShell = nullptr,
                     IDataBaseTable* table = nullptr);

    // Refused with "To many LogOnSync signals" beyond id 120 and with
    // "Can't add sync signal, too long 'period'!" for EVERY above 100.
    void addSyncSignal(const ZelString& alias, const DataBaseIdent& valueElement, std::int32_t every) override;
    void clearSignals();
    // The sync pass over the RAM file SIGLOGCFG.TXT.
    void loadConfig();
    // A change order of the subscribed items.
    void onParameterOrder(const DbParamOrder& order);
    // The work after each sync cycle.
    void postRun();

    SignalLoggerMailSender& getMailSender() { return m_sender; }
    bool isConfigured() const { return m_configured; }
    std::size_t getSignalCount() const;

private:
    std::map<std::int32_t, std::vector<LogItem>> m_periods;
    std::int32_t m_longestPeriod;
    bool m_logging;
    SignalLoggerMailSender m_sender;
    std::int32_t m_signalCount;
    std::int32_t m_ownModuleNumber;
    bool m_configured;
    std::int32_t m_syncCounter;
    zel::hw::IOsShell* m_osShell;
    IDataBaseTable* m_table;
    DataBaseAccess m_database;
};

} // namespace siglog

#endif
