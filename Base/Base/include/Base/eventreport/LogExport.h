// The export of a log into a file on the node of the reader that asked for
// it, as the event log and the DFTT event log write it.
#ifndef BASE_EVENTREPORT_LOGEXPORT_H
#define BASE_EVENTREPORT_LOGEXPORT_H

#include <cstdint>
#include <memory>

#include "Base/eventreport/ExportFileFactory.h"
#include "ZelGeneral/file/ZelFile.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace zel::eventreport {

// Makes the RAM file name on the requester's node; when it is made, range(
// first, count) finds the entries and the file opens, the entries from first
// on, count at the most, each read by read(entry, index) and the next at
// next(index), go into it one after the other until one cannot be read, and
// the file is closed. False when the file is not made, the range not found
// or the file not opened. A file of another node may throw.
template <class Entry, class Range, class Read, class Next>
bool exportEntries(IExportFileFactory& files, const char* name, const ProcessIdent& requester, Range range,
                   Read read, Next next)
{
    const ZelFileInfo info(FILE_TYPE_RAM, DISK_NONE, ZelString(name), FORMAT_STANDARD, false);
    std::shared_ptr<ZelFile> file = files.create(info, ProcessMap::instance()->getModuleNumber(requester));
    std::int32_t first = 0;
    std::int32_t count = 0;
    if (!file || !range(first, count) || !file->open(ZelText::BinaryWrite)) {
        return false;
    }
    Entry entry;
    std::int32_t index = first;
    for (std::int32_t written = 0; written < count && read(entry, index); ++written) {
        entry.serialize(*file, true);
        index = next(index);
    }
    file->close();
    return true;
}

} // namespace zel::eventreport

#endif
