// zel::assertlog::AssertLogProcessFactory: builds the assert log once at
// start-up: the store (storage type 1, the system's: AssertLogSql over the
// in-memory "Base-Asserts.db"; 2: AssertLogBin on the data disk) of 10000
// asserts, and in the process form the AssertLogProcess that serves it and
// takes every failed check of the program.
#ifndef BASE_ASSERTLOG_ASSERTLOGPROCESSFACTORY_H
#define BASE_ASSERTLOG_ASSERTLOGPROCESSFACTORY_H

#include <cstdint>

#include "Base/assertlog/IAssertLog.h"
#include "ZelGeneral/file/ZelFileInfo.h"

namespace zel {
namespace assertlog {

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

    // Disk 2, empty name: where the log copy puts the assert log.
    static const ZelFileInfo& getAssertLogFileInfo();

    std::int32_t getStorageType() const { return m_storageType; }

    AssertLogProcessFactory();

private:
    std::int32_t m_storageType;
    long m_capacity;
};

} // namespace assertlog
} // namespace zel

#endif
