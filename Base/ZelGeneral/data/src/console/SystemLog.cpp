#include "ZelGeneral/console/SystemLog.h"

#include <atomic>
#include <mutex>

#include "Hw/file_shell.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/SingletonLogService.h"

namespace {

constexpr std::int32_t kEntries = 1000;
constexpr std::int32_t kOwnUnit = -3;

// The items are guarded by the mutex; the group is made under the singleton
// mutex, as are the log service, the registries and the contexts its making
// may reach, so that no other lock is held around theirs.
struct SystemLog {
    std::mutex mutex;
    std::int32_t groupItem = -1;
    std::int32_t writeItem = -1;
    std::atomic<zel::log::ILogGroup*> group{nullptr};
};

SystemLog& systemLog()
{
    static SystemLog* const log = new SystemLog();
    return *log;
}

} // namespace

void setSystemLogItems(std::int32_t groupItem, std::int32_t writeItem)
{
    SystemLog& log = systemLog();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.groupItem = groupItem;
    log.writeItem = writeItem;
}

zel::log::ILogGroup* getSystemLog()
{
    SystemLog& log = systemLog();
    return createOnce(log.group, [&log] {
        std::int32_t groupItem = -1;
        std::int32_t writeItem = -1;
        {
            std::lock_guard<std::mutex> lock(log.mutex);
            groupItem = log.groupItem;
            writeItem = log.writeItem;
        }
        zel::log::ILogService* service = zel::log::SingletonLogService::instance();
        zel::log::ILogGroup* group =
            service->createEventGroup(ZelString("System log"), kEntries, DataBaseIdent(groupItem, kOwnUnit, 0));
        const ZelFileInfo file(FILE_TYPE_DISK, DISK_SLOT1, ZelString("SystemLog.txt"), FORMAT_STANDARD,
                               FSH_isUpperCaseNames());
        service->createEventTextFileWriter(group, file, ", ", DataBaseIdent(writeItem, kOwnUnit, 0));
        group->start();
        return group;
    });
}
