// zel::file::MultiFileHandler: a bounded history of fixed-size binary
// records in a ring of files. Records are appended to the current file;
// when it is full the next file of the ring is emptied and becomes current,
// so the oldest records are dropped a whole file at a time. The history
// survives restarts (see MultiFileIndexHandler). One thread uses a handler.
#ifndef ZELGENERAL_FILE_MULTIFILEHANDLER_H
#define ZELGENERAL_FILE_MULTIFILEHANDLER_H

#include <cstdint>
#include <memory>

#include "ZelBasic/ZelQueue.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/file/MultiFileIndexHandler.h"

namespace zel::file {

class IMultiFileHandler {
public:
    virtual ~IMultiFileHandler() = default;
    virtual bool writeRecord(const void* data) = 0;
    virtual void clear() = 0;
    virtual std::int32_t getRecordCount() = 0;
    virtual bool readRecord(void* buffer) = 0;
    virtual bool writeLine(const ZelStringUC& line) = 0;
    virtual bool readLine(ZelStringUC& line) = 0;
    virtual bool exportTo(ZelFile& target) = 0;
};

class MultiFileHandler : public IMultiFileHandler {
public:
    // A ring of fileCount + 1 files of totalRecords / fileCount + 1 records
    // of recordSize bytes each; the records already stored are counted.
    MultiFileHandler(IZelFileFactory& factory, const ZelFileInfo& directory, std::int32_t totalRecords,
                     std::int32_t fileCount, std::int32_t recordSize, std::int32_t identifier);
    ~MultiFileHandler() override;

    // Appends recordSize bytes; false when the file cannot be written. Bytes
    // of a record that did not reach the file whole are dropped first.
    bool writeRecord(const void* data) override;
    void clear() override;
    std::int32_t getRecordCount() override { return m_totalRecords; }
    // The records from the oldest to the newest, one per call; false after
    // the last one, and the next call starts again at the oldest. A piece
    // shorter than a record is not read. Writing onto the file a read pass
    // is in ends that pass.
    bool readRecord(void* buffer) override;
    // Binary records only: "ERROR: Is a binary file", false.
    bool writeLine(const ZelStringUC& line) override;
    bool readLine(ZelStringUC& line) override;
    // Every record, oldest first, into the target; false when the target
    // cannot be written.
    bool exportTo(ZelFile& target) override;

    std::int32_t getRecordsPerFile() const { return m_recordsPerFile; }
    std::int32_t getRecordsInCurrentFile() const { return m_recordsInCurrent; }
    MultiFileIndexHandler& getIndexHandler() { return m_indexHandler; }

private:
    // The next file of the ring becomes current; false (a failed check) when
    // it could not be emptied or the index not written.
    bool rotate();
    // Cuts the file of the given size back to its last whole record.
    bool dropPartialRecord(ZelFile& file, std::uint32_t size);
    std::int32_t recordsIn(ZelFile& file);
    bool openNextReadFile();

    MultiFileIndexHandler m_indexHandler;
    std::int32_t m_recordsPerFile;
    std::int32_t m_recordsInCurrent;
    std::int32_t m_recordSize;
    std::int32_t m_totalRecords;
    bool m_reading;
    std::shared_ptr<ZelFile> m_writeFile;
    std::shared_ptr<ZelFile> m_readFile;
    ZelQueue<std::int32_t> m_readQueue;
};

} // namespace zel::file

#endif
