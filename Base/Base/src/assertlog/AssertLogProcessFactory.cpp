#include "Base/assertlog/AssertLogProcessFactory.h"

#include <atomic>

#include "Base/assertlog/AssertLogBin.h"
#include "Base/assertlog/AssertLogProcess.h"
#include "Base/assertlog/AssertLogSql.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/datastorage/DatabaseExceptions.h"
#include "ZelGeneral/datastorage/InMemoryDbFactory.h"

namespace zel {
namespace assertlog {

namespace {

std::atomic<bool> g_assertLogPrepareReported{false};

} // namespace

AssertLogProcessFactory::AssertLogProcessFactory()
    : m_storageType(kSqlStorage), m_capacity(kCapacity)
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

} // namespace assertlog
} // namespace zel
