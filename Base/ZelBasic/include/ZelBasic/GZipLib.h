// GZipLib: compresses a plain file into a gzip file and expands a gzip file
// into a plain file, in blocks of 16 KB through zlib's gzip file functions.
// The output is a standard gzip file (readable by gunzip).
//
// Paths are native paths of the process (opened with the C stream I/O).
// Nothing throws: failures are failed-check reports (source GZipLib.cpp) and
// a false result; a partly written destination is left in place.
#ifndef ZELBASIC_GZIPLIB_H
#define ZELBASIC_GZIPLIB_H

#include <memory>

class GZipLib {
public:
    // Size of the work buffer and of each copied block.
    static constexpr int kBlockSize = 16384;

    GZipLib();
    ~GZipLib();

    GZipLib(const GZipLib&) = delete;
    GZipLib& operator=(const GZipLib&) = delete;

    // Compresses source into destination at the level (clamped to 1..9).
    // A missing source gives false without a report.
    bool compressFile(const char* source, const char* destination, int level);
    // Expands the gzip file source into destination. A source that is no
    // gzip file (an empty one too; destination is then left alone) or whose
    // stream is damaged or cut gives false with a report.
    bool decompressFile(const char* source, const char* destination);
    // How the last call's writes into its destination ended: -1 when it
    // wrote none (it stopped before), 0 when they all landed, else the errno
    // of the write or close that failed (ENOSPC for a full disk), for the
    // caller to pass on to the disk-error reporting.
    int getWriteResult() const { return m_writeResult; }

private:
    void noteWriteFailure(int error);
    // The destination was written; no failure means all of it landed.
    void noteWritesEnded();

    std::unique_ptr<char[]> m_buffer;
    int m_writeResult = -1;
};

#endif
