// The writer through which a text log writes its lines and its header block
// onto a stream (zel::logging). BaseLogWriter keeps no state: one instance
// may serve any number of streams, on the thread of the log that calls it.
//
// The header block, five lines, each followed by CR LF:
//   !!!!!!!!!!!!!!!!!! App no. 1  Central net CAN Log !!!!!!!!!!!!!!!!!!
//   !!Rig SerialNo: 1234 567890
//   !!Created: 2026-12-17 08:35:43
//   !!QUOR 2.1 rev. 7            (without " rev. ..." when the revision
//                                 text is below 1 or no number)
//   !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!
// The module designation is "%s no. %d " (note the blank) of the module
// type's name ("App", "Disp", "Cci", else "Unknown") and the module index
// plus one. A line the stream fails to write is not retried and does not
// stop the others.
#ifndef BASE_BASELOGWRITER_H
#define BASE_BASELOGWRITER_H

#include "Base/ILogHeaderSource.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

namespace zel::logging {

class ILogWriter {
public:
    virtual ~ILogWriter();
    virtual bool writeLine(ZelText& stream, const ZelString& text, bool lineEnd) = 0;
    virtual bool writeHeader(ZelText& stream, const ZelString& logName, const ZelString& creationDate,
                             const ZelString& creationTime) = 0;
};

class BaseLogWriter : public ILogWriter {
public:
    // The stream's line write (CR LF after the text when lineEnd is set).
    bool writeLine(ZelText& stream, const ZelString& text, bool lineEnd) override;
    // Always true.
    bool writeHeader(ZelText& stream, const ZelString& logName, const ZelString& creationDate,
                     const ZelString& creationTime) override;

    // The designation of the module the program runs on, e.g. "App no. 1 ".
    static ZelString getModuleDesignation();
    // Lines 2, 4 and 5 of the block, which the logs with a title of their
    // own write the same way.
    static ZelString getSerialNumberLine(const ILogHeaderSource& source);
    static ZelString getVersionLine(const ILogHeaderSource& source);
    static ZelString getClosingLine();
};

} // namespace zel::logging

#endif
