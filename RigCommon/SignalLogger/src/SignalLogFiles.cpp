/*
 * Creates the file object: disk files that are not Unicode go through an IDisk built on the given
 * OS shell, others through ZelFileFactory.
 */
#include "SignalLogger/SignalLogFiles.h"

#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace siglog {

std::shared_ptr<ZelFile> createSignalLogFile(const ZelFileInfo& info, zel::hw::IOsShell* osShell)
{
    if (info.getFileType() != FILE_TYPE_DISK || info.getFormat() == FORMAT_UNICODE) {
        return ZelFileFactory().create(info);
    }
    return std::make_shared<ZelDiskFile>(info, std::make_shared<IDisk>(nullptr, osShell));
}

} // namespace siglog
