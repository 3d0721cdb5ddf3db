// zel::assertlog::IAssertLog: an assert log store as the assert log's host
// drives it: an item is made from an assert mail (StringMail -2), stored,
// optionally announced as an event, and the log is written as a text file
// of the header block and one line "%s %s line %d" (time, file text, line)
// per assert. Used by the assert log's thread only.
#ifndef BASE_ASSERTLOG_IASSERTLOG_H
#define BASE_ASSERTLOG_IASSERTLOG_H

#include "Base/assertlog/AssertLogItem.h"
#include "Base/logfileservice/ILogFileExporter.h"

class ZelFile;
class ZelMail;

namespace zel::assertlog {

class IAssertLog : public zel::logfileservice::service::ILogFileExporter {
public:
    virtual AssertLogItem makeItem(ZelMail& mail) = 0;
    virtual void storeItem(const AssertLogItem& item, bool announce) = 0;
    virtual void clearLog() = 0;
    // Drops the recent asserts older than the recent-assert time.
    virtual void expireRecent() = 0;
    // Opens the (closed) file for text writing, writes the log, closes it.
    virtual bool writeLogToFile(ZelFile& file) = 0;
};

// The line writer of the assert log's text files: each line followed by
// CR LF.
class IAssertLogWriter {
public:
    virtual ~IAssertLogWriter();
    virtual bool writeLine(ZelFile& file, const ZelString& text) = 0;
};

class AssertLogFileWriter : public IAssertLogWriter {
public:
    bool writeLine(ZelFile& file, const ZelString& text) override;
};

} // namespace zel::assertlog

#endif
