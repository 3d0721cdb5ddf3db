#include "Base/devlog/DeveloperLogProcessFactory.h"

#include <atomic>
#include <string>

#include "Base/ILogHeaderSource.h"
#include "Base/devlog/DeveloperLogBin.h"
#include "Base/devlog/DeveloperLogDbRecordFormatter.h"
#include "Base/devlog/DeveloperLogFileService.h"
#include "Base/devlog/DeveloperLogFileWriter.h"
#include "Base/devlog/DeveloperLogMailHandler.h"
#include "Base/devlog/DeveloperLogProcess.h"
#include "Base/devlog/DeveloperLogSql.h"
#include "Base/logfileservice/LogServiceContext.h"
#include "Base/logfileservice/OfferLogFiles.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/datastorage/DatabaseExceptions.h"
#include "ZelGeneral/datastorage/InMemoryDbFactory.h"
#include "ZelGeneral/devlog/DeveloperLogStore.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::service::ServiceAvailableEvent<zel::devlog::DeveloperLogFileService>)

namespace zel::devlog {

namespace {

std::atomic<bool> g_devLogPrepareReported{false};

} // namespace

DeveloperLogProcessFactory::DeveloperLogProcessFactory()
    : m_storageType(kSqlStorage), m_serviceCreated(false), m_numberOfLogs(0)
{
}

DeveloperLogProcessFactory* DeveloperLogProcessFactory::instance()
{
    return Singleton<DeveloperLogProcessFactory>::getInstance();
}

IDeveloperLog* DeveloperLogProcessFactory::createDeveloperLog(const ZelVector<long>& capacities)
{
    IDeveloperLogWriter* writer = new DeveloperLogFileWriter();
    if (m_storageType == kBinaryStorage) {
        return new DeveloperLogBin(capacities, writer);
    }
    DeveloperLogDbRecordFormatter* formatter = new DeveloperLogDbRecordFormatter();
    ZelVector<sql::DeveloperLogDbTable*> tables(capacities.getSize(), nullptr);
    bool made = false;
    for (long log = 0; log < capacities.getSize(); ++log) {
        const std::string name = "Base-DevLog" + std::to_string(log) + ".db";
        zel::datastorage::ISQL* db = nullptr;
        if (m_storageType == kSqlStorage) {
            db = zel::datastorage::sqlite::InMemoryDbFactory::instance()->create(name.c_str(), false, 0, false);
        }
        zel::assert::assertNotNull(db, "No database", __FILE__, __LINE__);
        try {
            tables[log] = new sql::DeveloperLogDbTable(db);
            made = true;
        } catch (const zel::datastorage::PrepareSQLStatementException& e) {
            printHook("DeveloperLogProcessFactory::createDeveloperLog: %s\n", e.what());
            if (!g_devLogPrepareReported.exchange(true)) {
                DebugInfo::reportAssert(__FILE__, __LINE__);
            }
        }
    }
    if (!made) {
        delete formatter;
        delete writer;
        return nullptr;
    }
    return new DeveloperLogSql(tables, capacities, formatter, writer);
}

DeveloperLogProcess* DeveloperLogProcessFactory::createDeveloperLogProcess(const ZelVector<long>& capacities)
{
    IDeveloperLog* log = createDeveloperLog(capacities);
    if (log == nullptr) {
        return nullptr;
    }
    m_numberOfLogs = static_cast<std::int32_t>(capacities.getSize());
    DeveloperLogProcess* process = new DeveloperLogProcess(log);
    writeStartupEntries(m_numberOfLogs);
    return process;
}

DeveloperLogProcess* DeveloperLogProcessFactory::createDeveloperLogProcess(long count, long capacity)
{
    return createDeveloperLogProcess(ZelVector<long>(count > 0 ? count : 0, capacity));
}

void DeveloperLogProcessFactory::createDeveloperLogService(const ZelVector<long>& capacities)
{
    if (m_serviceCreated) {
        throw zel::assert::AssertNotEqualFailure<bool>(__FILE__, __LINE__, "Developer log service already created",
                                                       m_serviceCreated, true);
    }
    IDeveloperLog* log = createDeveloperLog(capacities);
    if (log == nullptr) {
        return;
    }
    m_numberOfLogs = static_cast<std::int32_t>(capacities.getSize());
    const ProcessIdent ident(DeveloperLogProcess::processIdForModule(), 0, currentModuleIndex());
    zel::activecxt::ActiveContext* context =
        zel::logfileservice::startLogContext<DevLogEntryEvent, DevLogLoadSaveEvent>(
            "DeveloperLog", "DeveloperLog", ident, TaskPriority::kDeveloperLogProcess, MailboxSize{200});
    context->getMailService()->addMailHandler(new DeveloperLogMailHandler(log, ident));
    zel::logfileservice::offerLogFiles<DeveloperLogFileService>(log, context);
    installDeveloperLogStore(ident);
    writeStartupEntries(m_numberOfLogs);
    m_serviceCreated = true;
}

void DeveloperLogProcessFactory::createDeveloperLogService(long count, long capacity)
{
    createDeveloperLogService(ZelVector<long>(count > 0 ? count : 0, capacity));
}

void DeveloperLogProcessFactory::writeStartupEntries(long count)
{
    const std::string text = ILogHeaderSource::startupText();
    for (long log = 0; log < count; ++log) {
        writeDeveloperLogKind1(ZelString(text.c_str()), static_cast<std::int32_t>(log));
    }
}

} // namespace zel::devlog
