/*
 * Keeps one file object for each of four kinds and hands out the one that fits a description.
 * select closes it before renaming it, because a RAM file takes a new name only while closed; a
 * later select of the same kind reuses the object.
 */
#include "ZelGeneral/file/FileSelector.h"

#include "ZelGeneral/file/IDisk.h"

FileSelector::FileSelector()
    : m_diskFile(ZelFileInfo(), std::make_shared<IDisk>()),
      m_diskFileUC(ZelFileInfo(), std::make_shared<IDisk>()),
      m_ramFile(ZelString("")),
      m_ramFileUC(ZelString("")),
      m_selected(&m_diskFile)
{
}

ZelFile& FileSelector::select(const ZelFileInfo& info)
{
    bool unicode = info.getFormat() == FORMAT_UNICODE;
    if (info.getFileType() != FILE_TYPE_DISK) {
        ZelRamFile& file = unicode ? static_cast<ZelRamFile&>(m_ramFileUC) : m_ramFile;
        file.close();
        file.setName(info.getName());
        m_selected = &file;
    } else {
        ZelDiskFile& file = unicode ? static_cast<ZelDiskFile&>(m_diskFileUC) : m_diskFile;
        file.close();
        file.setFileInfo(info);
        m_selected = &file;
    }
    return *m_selected;
}
