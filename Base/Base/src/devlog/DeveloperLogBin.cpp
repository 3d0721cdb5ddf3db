#include "Base/devlog/DeveloperLogBin.h"

#include <cstring>
#include <string>

#include "Base/devlog/DeveloperLogDbRecordFormatter.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/devlog/DeveloperLogItem.h"
#include "ZelGeneral/devlog/DeveloperLogItemSerializer.h"
#include "ZelGeneral/file/ZelFile.h"

namespace zel::devlog {

DeveloperLogBin::DeveloperLogBin(const ZelVector<long>& capacities, IDeveloperLogWriter* writer,
                                 IZelFileFactory* files, zel::hw::IOsShell* osShell)
    : DeveloperLogBase(writer), m_capacities(capacities), m_numberOfLogs(capacities.getSize()), m_fileFactory()
{
    for (long log = 0; log < m_numberOfLogs; ++log) {
        const std::string folder = "BINARY_STORAGE\\DEV_LOGS\\DEV_LOG" + std::to_string(log);
        const ZelFileInfo info(FILE_TYPE_DISK, DISK_DATA, ZelString(folder.c_str()), FORMAT_STANDARD, true, osShell);
        m_multiFileHandlers.push_back(std::make_unique<zel::file::MultiFileHandler>(
            files != nullptr ? *files : m_fileFactory, info, static_cast<std::int32_t>(m_capacities[log]), kFileCount, kRecordSize,
            kIndexFormat));
    }
}

DeveloperLogBin::~DeveloperLogBin() = default;

long DeveloperLogBin::getNumberOfLogs() { return m_numberOfLogs; }

long DeveloperLogBin::getEntryCount(long logNumber)
{
    return isValidLog(logNumber) ? m_multiFileHandlers[static_cast<std::size_t>(logNumber)]->getRecordCount() : 0;
}

void DeveloperLogBin::storeEntry(void* block)
{
    DeveloperLogItem* item = static_cast<DeveloperLogItem*>(block);
    const long log = item != nullptr ? item->number : -1;
    if (item == nullptr || !isValidLog(log)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, log);
    } else {
        unsigned char record[kRecordSize] = {};
        DeveloperLogItemSerializer(item).serialize(record, kRecordSize, true);
        m_multiFileHandlers[static_cast<std::size_t>(log)]->writeRecord(record);
    }
    freeEntryBlock();
}

void DeveloperLogBin::clearLog(long logNumber)
{
    if (isValidLog(logNumber)) {
        m_multiFileHandlers[static_cast<std::size_t>(logNumber)]->clear();
    }
}

bool DeveloperLogBin::writeLogToFile(long logNumber, ZelFile* file)
{
    if (file == nullptr || !isValidLog(logNumber) || !file->open(ZelText::TextWrite)) {
        return false;
    }
    writeHeader(logNumber, file);
    bool result = true;
    zel::file::IMultiFileHandler& ring = *m_multiFileHandlers[static_cast<std::size_t>(logNumber)];
    unsigned char record[kRecordSize];
    while (ring.readRecord(record)) {
        DeveloperLogItem item{};
        DeveloperLogItemSerializer(&item).serialize(record, kRecordSize, false);
        const ZelString line = DeveloperLogDbRecordFormatter::formatLine(static_cast<std::int32_t>(item.tickCount),
                                                                         item.dateTime, item.text);
        if (!m_pDeveloperLogWriter->writeLine(file, line)) {
            result = false;
            while (ring.readRecord(record)) {
            }
            break;
        }
    }
    file->close();
    return result;
}

} // namespace zel::devlog
