#include "Base/assertlog/AssertLogProcessFactory.h"

#include <atomic>

#include "Base/ILogHeaderSource.h"
#include "Base/assertlog/AssertLogBin.h"
#include "Base/assertlog/AssertLogFileService.h"
#include "Base/assertlog/AssertLogMailHandler.h"
#include "Base/assertlog/AssertLogProcess.h"
#include "Base/assertlog/AssertLogSql.h"
#include "Base/assertlog/DebugAssertSender.h"
#include "Base/logfileservice/LogServiceContext.h"
#include "Base/logfileservice/OfferLogFiles.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/datastorage/DatabaseExceptions.h"
#include "ZelGeneral/datastorage/InMemoryDbFactory.h"
#include "ZelGeneral/process/MailServer.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::service::ServiceAvailableEvent<zel::assertlog::AssertLogFileService>)

namespace zel::assertlog {

namespace {

std::atomic<bool> g_assertLogPrepareReported{false};

} // namespace

AssertLogProcessFactory::AssertLogProcessFactory()
    : m_storageType(kSqlStorage), m_capacity(kCapacity), m_serviceCreated(false)
{
}

AssertLogProcessFactory* AssertLogProcessFactory::instance()
{
    return Singleton<AssertLogProcessFactory>::getInstance();
}

const ZelFileInfo& AssertLogProcessFactory::getAssertLogFileInfo()
{
    static const ZelFileInfo info(FILE_TYPE_DISK, DISK_SLOT1, ZelString(""), FORMAT_STANDARD, true);
    return info;
}

IAssertLog* AssertLogProcessFactory::createAssertLog()
{
    IAssertLogWriter* writer = new AssertLogFileWriter();
    IAssertLog* log = nullptr;
    switch (m_storageType) {
    case kNoStorage:
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Not supported");
        break;
    case kSqlStorage:
        try {
            zel::datastorage::ISQL* db =
                zel::datastorage::sqlite::InMemoryDbFactory::instance()->create("Base-Asserts.db", false, 0, false);
            zel::assert::assertNotNull(db, "No database", __FILE__, __LINE__);
            AssertLogDbRecordFormatter* formatter = new AssertLogDbRecordFormatter();
            log = new AssertLogSql(new sql::AssertLogDbTable(db, formatter), writer, m_capacity);
        } catch (const zel::datastorage::PrepareSQLStatementException& e) {
            if (!g_assertLogPrepareReported.exchange(true)) {
                DebugInfo::reportAssert(__FILE__, __LINE__);
            }
            printHook("AssertLogProcessFactory::createAssertLogProcess: %s\n", e.what());
        }
        break;
    case kBinaryStorage:
        log = new AssertLogBin(writer, m_capacity);
        break;
    default:
        break;
    }
    if (log == nullptr) {
        delete writer;
    }
    zel::assert::assertNotNull(log, "No assert log", __FILE__, __LINE__);
    return log;
}

AssertLogProcess* AssertLogProcessFactory::createAssertLogProcess() { return new AssertLogProcess(createAssertLog()); }

void AssertLogProcessFactory::createAssertLogService()
{
    if (m_serviceCreated) {
        throw zel::assert::AssertNotEqualFailure<bool>(__FILE__, __LINE__, "Assert log service already created",
                                                       m_serviceCreated, true);
    }
    IAssertLog* log = createAssertLog();
    const ProcessIdent ident(DebugAssertSender::processIdForModule());
    zel::activecxt::ActiveContext* context =
        zel::logfileservice::startLogContext<AssertLogStringEvent, AssertLogLoadSaveEvent>(
            "AssertLog", "Assert Log", ident, TaskPriority::kAssertLogProcess, MailboxSize{200});

    const std::string text =
        std::string(DebugInfo::bareFileName(__FILE__)) + "(" + ILogHeaderSource::startupText() + ")";
    log->storeItem(AssertLogItem(ZelString(text.c_str()), 210, OSH_getTickCount(), ZelString("")), false);

    context->getMailService()->addMailHandler(new AssertLogMailHandler(log, ident));
    zel::logfileservice::offerLogFiles<AssertLogFileService>(log, context);
    m_serviceCreated = true;
    DebugInfo::setAssertSender(new DebugAssertSender(ident, *MailServer::instance()));
}

} // namespace zel::assertlog
