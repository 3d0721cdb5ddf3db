// zel::devlog::IDeveloperLog: the numbered developer logs (0 to n-1) as the
// developer log's host drives them. Entries arrive as memory-pool handle
// mails (-29) whose block holds a DeveloperLogItem: the host takes the
// block out of the mail with takeEntryBuffer and hands it to storeEntry,
// which gives it back to the pool. A log is written as text with the header
// block (without creation line) and one line "%010d %s %s" per entry: the
// tick count (signed), the date and time text and the entry text.
//
// The stores are used by the host's thread only.
#ifndef BASE_DEVLOG_IDEVELOPERLOG_H
#define BASE_DEVLOG_IDEVELOPERLOG_H

#include "Base/logfileservice/ILogFileExporter.h"

class ZelFile;
class ZelMail;

namespace zel::devlog {

class IDeveloperLog : public zel::logfileservice::service::ILogFileExporter {
public:
    // Removes every entry of one log.
    virtual void clearLog(long logNumber) = 0;
    virtual long getNumberOfLogs() = 0;
    virtual long getEntryCount(long logNumber) = 0;
    // Opens the file for text writing, writes the header and the entries of
    // the log, closes it. False when it cannot be opened or a line fails.
    virtual bool writeLogToFile(long logNumber, ZelFile* file) = 0;
    // The entry block of a memory-pool handle mail, kept for storeEntry.
    virtual void* takeEntryBuffer(ZelMail& mail) = 0;
    // Stores the DeveloperLogItem of the block and frees the block.
    virtual void storeEntry(void* block) = 0;
};

} // namespace zel::devlog

#endif
