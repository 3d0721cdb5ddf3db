#include "ZelGeneral/file/ZelFileFactory.h"

#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelFileUC.h"

std::shared_ptr<ZelFile> ZelFileFactory::create(const ZelFileInfo& info)
{
    bool unicode = info.getFormat() == FORMAT_UNICODE;
    if (info.getFileType() != FILE_TYPE_DISK) {
        if (unicode) {
            return std::make_shared<ZelRamFileUC>(info.getName());
        }
        return std::make_shared<ZelRamFile>(info.getName());
    }
    if (unicode) {
        return std::make_shared<ZelDiskFileUC>(info, std::make_shared<IDisk>());
    }
    return std::make_shared<ZelDiskFile>(info, std::make_shared<IDisk>());
}
