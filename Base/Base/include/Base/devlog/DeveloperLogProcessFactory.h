// zel::devlog::DeveloperLogProcessFactory: builds the developer log once at
// start-up. Storage type 1 (the system's) keeps log i in the in-memory
// database "Base-DevLog<i>.db"; storage type 2 in the binary rings on the
// data disk. The process form hosts the log in DeveloperLogProcess, which
// becomes the target of every developer-log entry; each log then begins
// with the entry "**** QUOR STARTED - Version: <version> ****".
//
// The service form hosts the log on the active context "DeveloperLog"
// (the process form's id, priority 3, 200 mails) through a
// DeveloperLogMailHandler, with the log-file service on the context's
// message service; it is built once ("Developer log service already
// created"). The file service is announced on the service registry
// (ServiceAvailableEvent<DeveloperLogFileService>); without a registry
// client that throws IllegalStateException and the service counts as not
// built.
#ifndef BASE_DEVLOG_DEVELOPERLOGPROCESSFACTORY_H
#define BASE_DEVLOG_DEVELOPERLOGPROCESSFACTORY_H

#include <cstdint>

#include "Base/devlog/IDeveloperLog.h"
#include "ZelBasic/ZelVector.h"

namespace zel::devlog {

class DeveloperLogProcess;

class DeveloperLogProcessFactory {
public:
    static constexpr std::int32_t kSqlStorage = 1;
    static constexpr std::int32_t kBinaryStorage = 2;

    static DeveloperLogProcessFactory* instance();

    // A new log over the capacities (element i: the entries log i keeps);
    // null when no log could be built.
    IDeveloperLog* createDeveloperLog(const ZelVector<long>& capacities);
    // The process form; null when no log could be built (then nothing is
    // made and no start-up entry written).
    DeveloperLogProcess* createDeveloperLogProcess(const ZelVector<long>& capacities);
    DeveloperLogProcess* createDeveloperLogProcess(long count, long capacity);
    // The service form; nothing when no log could be built. A second call
    // throws AssertNotEqualFailure<bool>.
    void createDeveloperLogService(const ZelVector<long>& capacities);
    void createDeveloperLogService(long count, long capacity);
    // The start-up entry into each of the logs 0 to count - 1.
    void writeStartupEntries(long count);

    std::int32_t getStorageType() const { return m_storageType; }
    std::int32_t getNumberOfLogs() const { return m_numberOfLogs; }

    DeveloperLogProcessFactory();

private:
    std::int32_t m_storageType;
    bool m_serviceCreated;
    std::int32_t m_numberOfLogs;
};

} // namespace zel::devlog

#endif
