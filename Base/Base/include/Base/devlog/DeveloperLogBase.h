// What the two developer-log stores share: the entry block taken from the
// entry mail, the four header lines of a log's text file
//   !!!!!!!!!!!!!!!!!! App no. 1 Developer Log no. 0 !!!!!!!!!!!!!!!!!!
//   !!Rig SerialNo: 1234 567890
//   !!QUOR <version>[ rev. <revision>]
//   !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!
// and the export: every log written into the RAM-disk file
// "ddhhmmss.DE<n>" of the local time and copied into the destination
// folder (LogExportCopy.h). The export is true only when every log was
// written and copied.
#ifndef BASE_DEVLOG_DEVELOPERLOGBASE_H
#define BASE_DEVLOG_DEVELOPERLOGBASE_H

#include "Base/devlog/DeveloperLogFileWriter.h"
#include "Base/devlog/IDeveloperLog.h"
#include "ZelBasic/ZelMemoryPoolHandle.h"

namespace zel::devlog {

class DeveloperLogBase : public IDeveloperLog {
public:
    bool exportLogFiles(zel::remotefile::ZelRemoteFileInfo& destination) override;
    void* takeEntryBuffer(ZelMail& mail) override;

    // The header of log number logNumber, through the file's line write.
    static void writeHeader(long logNumber, ZelFile* file);

protected:
    explicit DeveloperLogBase(IDeveloperLogWriter* writer);

    // Frees the block of the last entry mail.
    void freeEntryBlock();
    bool isValidLog(long logNumber) { return logNumber >= 0 && logNumber < getNumberOfLogs(); }

    IDeveloperLogWriter* m_pDeveloperLogWriter;
    ZelMemoryPoolHandle m_entryBlock;
};

} // namespace zel::devlog

#endif
