// DualFileHandler: a text log of bounded size in two alternating RAM-disk
// files "<base>1.txt" and "<base>2.txt" (the first 7 characters of the base
// name). Lines go into the current file until it would pass half of the
// total size; then the other file is started again with a new header block
// and becomes current. Every file opens with the five header lines of the
// text logs, each ended by CR LF:
//   !!!!!!!!!!!!!!!!!! <title> !!!!!!!!!!!!!!!!!!
//   !!Rig SerialNo: <high> <low>
//   !!Created: yyyy-mm-dd hh:mm:ss
//   !!QUOR <version>[ rev. <revision>]
//   !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!
// On a restart init goes on in the file that is not yet full.
//
// DualFileTransmitter is the handler as the auto log's mail storage
// receiver uses it. A handler is used by one thread at a time.
#ifndef BASE_DUALFILEHANDLER_H
#define BASE_DUALFILEHANDLER_H

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/file/ZelRamFile.h"

namespace zel::time {
class ILocalClock;
} // namespace zel::time

class DualFileHandler {
public:
    // Dates and times of the headers come from the clock (the process-wide
    // local clock for null), which must outlive the handler.
    explicit DualFileHandler(zel::time::ILocalClock* clock = nullptr);
    virtual ~DualFileHandler();
    DualFileHandler(const DualFileHandler&) = delete;
    DualFileHandler& operator=(const DualFileHandler&) = delete;

    // Names the two files, creates the missing ones with a header and
    // chooses the current file.
    void init(const ZelString& baseName, const ZelString& title, long totalSize);
    // Writes the text, followed by CR LF unless noLineEnd is set; a text
    // that would pass the limit goes into the other file, restarted first.
    // Not open: a failed check, nothing written.
    void write(const ZelString& text, bool noLineEnd);
    bool openForAppend();
    void close();
    // The older file whole, then the current one without the header block
    // written in this run, into the destination. False when the older file
    // cannot be copied or the destination cannot be opened.
    bool transferTo(ZelFile& destination);
    // Both files hold only a header; file 1 is current.
    void clear();
    // clear, and the event "file cleared" reported.
    void clearAndReport();

    long getCurrentFile() const { return m_currentFile; }
    long getCurrentSize() const { return m_currentSize; }
    long getMaximumSize() const { return m_maximumSize; }
    const ZelString& getFileName(long number) const { return number == 2 ? m_file2Name : m_file1Name; }

protected:
    // Called after every header block.
    virtual void onHeaderWritten();

private:
    void switchFile();
    void writeHeader();

    zel::time::ILocalClock* m_clock;
    long m_headerLineCount;
    ZelString m_title;
    long m_currentSize;
    long m_maximumSize;
    long m_currentFile;
    ZelString m_file2Name;
    ZelString m_file1Name;
    ZelRamFile m_file;
    bool m_open;
};

class DualFileTransmitter : public DualFileHandler {
public:
    DualFileTransmitter(const ZelString& baseName, const ZelString& title, long totalSize,
                        zel::time::ILocalClock* clock = nullptr);
};

#endif
