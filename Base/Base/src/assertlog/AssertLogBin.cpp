#include "Base/assertlog/AssertLogBin.h"

#include "Base/assertlog/sql/AssertLogDbTable.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/file/ZelFile.h"

namespace zel::assertlog {

namespace {

IAssertLogWriter* checkedAssertLogWriter(IAssertLogWriter* writer)
{
    zel::assert::assertNotNull(writer, "AssertLog::m_pAssertLogWriter", __FILE__, __LINE__);
    return writer;
}

ZelFileInfo assertLogRingFolder(zel::hw::IOsShell* osShell)
{
    return ZelFileInfo(FILE_TYPE_DISK, DISK_DATA, ZelString("BINARY_STORAGE\\ASSERT_LOG"), FORMAT_STANDARD, true,
                       osShell);
}

} // namespace

AssertLogBin::AssertLogBin(IAssertLogWriter* writer, long capacity, TickSource ticks, IZelFileFactory* files,
                           zel::hw::IOsShell* osShell)
    : AssertLogCommon(ticks),
      m_pAssertLogWriter(checkedAssertLogWriter(writer)),
      m_fileFactory(),
      m_multiFileHandler(files != nullptr ? *files : m_fileFactory, assertLogRingFolder(osShell), static_cast<std::int32_t>(capacity), kFileCount,
                         kRecordSize, kIndexFormat)
{
}

void AssertLogBin::storeItem(const AssertLogItem& item, bool announce)
{
    unsigned char record[kRecordSize] = {};
    AssertLogItem copy(item);
    copy.serialize(record, kRecordSize, true);
    m_multiFileHandler.writeRecord(record);
    if (announce) {
        AssertLogCommon::announce(item);
    }
    expireRecent();
}

void AssertLogBin::clearLog() { m_multiFileHandler.clear(); }

bool AssertLogBin::writeLogToFile(ZelFile& file)
{
    if (!file.open(ZelText::TextWrite)) {
        return false;
    }
    writeHeader(file);
    bool result = true;
    unsigned char record[kRecordSize];
    while (m_multiFileHandler.readRecord(record)) {
        AssertLogItem item;
        item.serialize(record, kRecordSize, false);
        const ZelString line =
            AssertLogDbRecordFormatter::formatLine(item.m_time.c_str(), item.m_file.c_str(), item.m_line);
        if (!m_pAssertLogWriter->writeLine(file, line)) {
            result = false;
            while (m_multiFileHandler.readRecord(record)) {
            }
            break;
        }
    }
    file.close();
    return result;
}

} // namespace zel::assertlog
