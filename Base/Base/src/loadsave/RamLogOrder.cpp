#include "Base/loadsave/RamLogOrder.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/file/ZelRamFile.h"

std::int32_t serveRamLogOrder(const LoadSaveMail& order, const std::function<bool(ZelRamFile& file)>& save,
                              const std::function<void()>& clear)
{
    const std::int32_t command = order.getCommand();
    if (command == 4) {
        clear();
        return 0;
    }
    if (command != 1 && command != 3) {
        return LoadSaveReplyMail::kNoResult;
    }
    const ZelFileInfo& target = order.getTargetFileInfo();
    if (target.getFileType() != FILE_TYPE_RAM) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return LoadSaveReplyMail::kNoResult;
    }
    ZelRamFile file(target.getName());
    if (command == 1) {
        return save(file) ? 1 : LoadSaveReplyMail::kNoResult;
    }
    return file.remove() ? 0 : LoadSaveReplyMail::kNoResult;
}

void checkRamLogCommand(const LoadSaveMail& order, const char* file, std::int32_t line)
{
    const std::int32_t command = order.getCommand();
    if (command != 1 && command != 3 && command != 4) {
        DebugInfo::reportAssert(file, line);
    }
}
