/*
 * Builds the whole event report once and wires it together: three logs with a database each, the
 * handler over them, the log process, the IO monitor logger and the module monitor process. The
 * order follows the dependencies, since the later objects take references to the earlier ones.
 */
#include "Base/dftteventreport/DFTTEventLogProcessFactory.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/datastorage/InMemoryDbFactory.h"
#include "ZelGeneral/log/SingletonLogService.h"

namespace zel::dftteventreport {

DFTTEventLogProcessFactory* DFTTEventLogProcessFactory::instance()
{
    // Made on first use and not deleted, so it stays valid for code that still runs during
    // shutdown.
    static DFTTEventLogProcessFactory* const factory = new DFTTEventLogProcessFactory();
    return factory;
}

DFTTEventLogProcessFactory::Log DFTTEventLogProcessFactory::makeLog(const char* database, const char* noDatabase,
                                                                    std::int32_t kind)
{
    zel::datastorage::ISQL* db = zel::datastorage::sqlite::InMemoryDbFactory::instance()->create(database, false, 0, false);
    zel::assert::assertNotNull(db, noDatabase, __FILE__, __LINE__);
    Log made;
    // The log works on this table. As the table lives on the heap, its address stays the same when
    // the Log is moved into a member.
    made.table = std::make_unique<sql::DFTTEventLogDbTable>(db);
    made.log = std::make_unique<DFTTEventLogInSQL>(*made.table, kind);
    return made;
}

void DFTTEventLogProcessFactory::createDFTTEventLogProcess(const modulemonitor::IMonitoredUnits& units)
{
    // An existing handler marks the report as created, so a second call is reported and changes
    // nothing. The same goes for a storage type other than 1.
    if (m_handler || m_storageType != 1) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    m_systemLog = makeLog("Base-DFTTSystemEventReport.db", "No system database", DFTTEventEntry::kSystemLog);
    m_moduleLog = makeLog("Base-DFTTModuleEventReport.db", "No module database", DFTTEventEntry::kModuleLog);
    m_signalLog = makeLog("Base-DFTTSignalEventReport.db", "No signal database", DFTTEventEntry::kSignalLog);
    zel::assert::assertNotNull(m_systemLog.log.get(), "No DFTT System event log", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_moduleLog.log.get(), "No DFTT Module event log", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_signalLog.log.get(), "No DFTT Signal event log", __FILE__, __LINE__);

    m_handler = std::make_unique<DFTTEventHandler>(*m_systemLog.log, *m_moduleLog.log, *m_signalLog.log);
    m_process = new DFTTEventLogProcess(*m_handler);
    // Handler and process need each other: the process takes the handler in its constructor, and
    // the handler learns of the process afterwards.
    m_handler->setLiveReporting(m_process);

    zel::log::ILogGroup* group = zel::log::SingletonLogService::instance()->createEventGroup(
        ZelString("IoMonitor"), 1000, DataBaseIdent::own(DataBaseIdent::kNoId));
    group->start();
    m_loggerContext = std::make_unique<zel::activecxt::ActiveContext>("IOMonitorLogger", ProcessIdent(kLoggerContextId),
                                                                      TaskPriority::kIOMonitorLogger, group, true);
    // The logger subscribes in its constructor, so it is in place before the context is started.
    m_ioMonitorLogger = std::make_unique<DFTTIoMonitorLogger>(*m_loggerContext->getEventService(), *m_handler);
    m_loggerContext->start();
    m_monitorProcess = new modulemonitor::MonitorProcess(*m_handler, units);
    printHook("DFTT: Eventlog created\n");
}

} // namespace zel::dftteventreport
