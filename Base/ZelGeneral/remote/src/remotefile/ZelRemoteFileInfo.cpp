#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::remotefile::ZelRemoteFileInfo)

namespace zel::remotefile {

ZelRemoteFileInfo::ZelRemoteFileInfo() : m_moduleNumber(0), m_disk(DISK_NONE), m_fileType(FILE_TYPE_DISK) {}

ZelRemoteFileInfo::ZelRemoteFileInfo(std::int32_t moduleNumber, const std::string& name, DiskPath disk,
                                     ZelFileType fileType)
    : m_moduleNumber(moduleNumber), m_name(name), m_disk(disk), m_fileType(fileType)
{
}

ZelRemoteFileInfo::~ZelRemoteFileInfo() = default;

ZelStringUC ZelRemoteFileInfo::getName() const
{
    return ZelStringUC(ZelString(m_name.c_str()));
}

void ZelRemoteFileInfo::setName(const ZelStringUC& name)
{
    ZelString utf8;
    name.toUtf8(utf8);
    m_name = utf8.c_str();
}

} // namespace zel::remotefile
