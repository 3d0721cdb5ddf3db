// DFTTEventLogProcessFactory: builds the whole DFTT report once, at
// start-up, on module number 0 when the system configuration enables it:
//
//     the in-memory databases "Base-DFTTSystemEventReport.db",
//     "Base-DFTTModuleEventReport.db" and "Base-DFTTSignalEventReport.db"
//     with their tables and logs (kinds 0, 1, 2), the DFTTEventHandler over
//     them, the DFTTEventLogProcess (-283), the "IoMonitor" event log group
//     (1000 entries), the active context "IOMonitorLogger" (-287, priority
//     10) with its DFTTIoMonitorLogger, and the MonitorProcess (-288) over
//     the given units
//
// and prints "DFTT: Eventlog created". A missing database or log raises
// AssertNotNullFailure ("No system database", ..., "No DFTT Signal event
// log"), which ends the start-up. Everything it builds lives to the end of
// the program.
#ifndef BASE_DFTTEVENTREPORT_DFTTEVENTLOGPROCESSFACTORY_H
#define BASE_DFTTEVENTREPORT_DFTTEVENTLOGPROCESSFACTORY_H

#include <cstdint>
#include <memory>

#include "Base/dftteventreport/DFTTEventHandler.h"
#include "Base/dftteventreport/DFTTEventLogInSQL.h"
#include "Base/dftteventreport/DFTTEventLogProcess.h"
#include "Base/dftteventreport/DFTTIoMonitorLogger.h"
#include "Base/dftteventreport/modulemonitor/MonitorProcess.h"
#include "Base/dftteventreport/modulemonitor/MonitoredUnits.h"
#include "ZelGeneral/activecxt/ActiveContext.h"

namespace zel::dftteventreport {

class DFTTEventLogProcessFactory {
public:
    static constexpr std::int32_t kLoggerContextId = -287;

    // The program's factory, storage type 1 (in-memory databases).
    static DFTTEventLogProcessFactory* instance();

    // Once; a second call is a failed check and builds nothing. The units
    // are read while the monitors are made (the start-up passes
    // SystemConfigurationUnits over its system configuration).
    void createDFTTEventLogProcess(const modulemonitor::IMonitoredUnits& units);

    // Null before createDFTTEventLogProcess.
    DFTTEventHandler* getHandler() const { return m_handler.get(); }
    DFTTEventLogProcess* getProcess() const { return m_process; }
    modulemonitor::MonitorProcess* getMonitorProcess() const { return m_monitorProcess; }

private:
    // One of the three logs on its named in-memory database.
    struct Log {
        std::unique_ptr<sql::DFTTEventLogDbTable> table;
        std::unique_ptr<DFTTEventLogInSQL> log;
    };
    static Log makeLog(const char* database, const char* noDatabase, std::int32_t kind);

    std::int32_t m_storageType = 1;
    Log m_systemLog;
    Log m_moduleLog;
    Log m_signalLog;
    std::unique_ptr<DFTTEventHandler> m_handler;
    DFTTEventLogProcess* m_process = nullptr;
    std::unique_ptr<zel::activecxt::ActiveContext> m_loggerContext;
    std::unique_ptr<DFTTIoMonitorLogger> m_ioMonitorLogger;
    modulemonitor::MonitorProcess* m_monitorProcess = nullptr;
};

} // namespace zel::dftteventreport

#endif
