// The line writer of the developer log's text files: each line followed by
// CR LF.
#ifndef BASE_DEVLOG_DEVELOPERLOGFILEWRITER_H
#define BASE_DEVLOG_DEVELOPERLOGFILEWRITER_H

#include "ZelBasic/ZelString.h"

class ZelFile;

namespace zel::devlog {

class IDeveloperLogWriter {
public:
    virtual ~IDeveloperLogWriter();
    virtual bool writeLine(ZelFile* file, const ZelString& line) = 0;
};

class DeveloperLogFileWriter : public IDeveloperLogWriter {
public:
    // The file's line write with the line end; its result.
    bool writeLine(ZelFile* file, const ZelString& line) override;
};

} // namespace zel::devlog

#endif
