#include "ZelGeneral/console/SystemLog.h"

#include <mutex>

#include "Hw/file_shell.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/SingletonLogService.h"

namespace {

constexpr std::int32_t kEntries = 1000;
constexpr std::int32_t kOwnUnit = -3;

struct SystemLog {
    std::mutex mutex;
    std::int32_t groupItem = -1;
    std::int32_t writeItem = -1;
    zel::log::ILogGroup* group = nullptr;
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
    std::lock_guard<std::mutex> lock(log.mutex);
    if (log.group == nullptr) {
        zel::log::ILogService* service = zel::log::SingletonLogService::instance();
        zel::log::ILogGroup* group =
            service->createEventGroup(ZelString("System log"), kEntries, DataBaseIdent(log.groupItem, kOwnUnit, 0));
        const ZelFileInfo file(FILE_TYPE_DISK, DISK_SLOT1, ZelString("SystemLog.txt"), FORMAT_STANDARD,
                               FSH_isUpperCaseNames());
        service->createEventTextFileWriter(group, file, ", ", DataBaseIdent(log.writeItem, kOwnUnit, 0));
        group->start();
        log.group = group;
    }
    return log.group;
}
