// zel::assertlog::AssertLogProcessFactory: builds the assert log once at
// start-up: the store (storage type 1, the system's: AssertLogSql over the
// in-memory "Base-Asserts.db"; 2: AssertLogBin on the data disk) of 10000
// asserts, and in the process form the AssertLogProcess that serves it and
// takes every failed check of the program.
//
// The service form hosts the store on the active context "Assert Log"
// (priority 3, 200 mails) through an AssertLogMailHandler, with the
// log-file service on the context's message service; its first assert is
// the start-up item "<file>(**** QUOR STARTED - Version: <version> ****)"
// at line 210 without time. It is built once ("Assert log service already
// created"). The file service is announced on the service registry
// (ServiceAvailableEvent<AssertLogFileService>); without a registry client
// that throws IllegalStateException and the service counts as not built.
#ifndef BASE_ASSERTLOG_ASSERTLOGPROCESSFACTORY_H
#define BASE_ASSERTLOG_ASSERTLOGPROCESSFACTORY_H

#include <cstdint>

#include "Base/assertlog/IAssertLog.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel::assertlog {

class AssertLogProcess;

class AssertLogProcessFactory {
public:
    static constexpr std::int32_t kNoStorage = 0;
    static constexpr std::int32_t kSqlStorage = 1;
    static constexpr std::int32_t kBinaryStorage = 2;
    static constexpr long kCapacity = 10000;

    static AssertLogProcessFactory* instance();

    // A new store, owned by the caller. Storage type 0 reports "Not
    // supported"; no store throws AssertNotNullFailure ("No assert log").
    IAssertLog* createAssertLog();
    // The store and its process, never deleted.
    AssertLogProcess* createAssertLogProcess();

    // The service form; installs the assert sender last.
    void createAssertLogService();

    // Disk 2, empty name: where the log copy puts the assert log.
    static const ZelFileInfo& getAssertLogFileInfo();

    std::int32_t getStorageType() const { return m_storageType; }

    AssertLogProcessFactory();

private:
    std::int32_t m_storageType;
    long m_capacity;
    bool m_serviceCreated;
};

} // namespace zel::assertlog

#endif
