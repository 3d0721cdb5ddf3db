// zel::devlog::DeveloperLogBin: the developer logs as 512-byte binary
// records in a ring of files on the data disk, one ring per log in
// BINARY_STORAGE\DEV_LOGS\DEV_LOG<n> (10 + 1 files of capacity / 10 + 1
// records, ring state in index.bin), so the logs survive a restart.
//
// Record of one entry (the DeveloperLogItemSerializer form):
//     offset 0   log number, 4 bytes little-endian
//     offset 4   tick count, 4 bytes little-endian
//     offset 8   date and time text and its NUL
//     then       entry text and its NUL, cut so that the record ends
//                within 512 bytes (483 characters after a 19-character date)
//     the rest   zero, never read
// The text file lists the records oldest first; the entry count is the
// number of records the ring holds.
#ifndef BASE_DEVLOG_DEVELOPERLOGBIN_H
#define BASE_DEVLOG_DEVELOPERLOGBIN_H

#include <memory>
#include <vector>

#include "Base/devlog/DeveloperLogBase.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/file/MultiFileHandler.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace zel {
namespace hw {
class IOsShell;
}
namespace devlog {

class DeveloperLogBin : public DeveloperLogBase {
public:
    static constexpr std::int32_t kRecordSize = 512;
    static constexpr std::int32_t kFileCount = 10;
    static constexpr std::int32_t kIndexFormat = 5;

    // The writer is not owned. The ring files come from the file factory
    // and lie on the disks of the OS shell (for null: the store's own file
    // factory and the process-wide OS shell); neither is owned.
    DeveloperLogBin(const ZelVector<long>& capacities, IDeveloperLogWriter* writer,
                    IZelFileFactory* files = nullptr, zel::hw::IOsShell* osShell = nullptr);
    ~DeveloperLogBin() override;

    void clearLog(long logNumber) override;
    long getNumberOfLogs() override;
    long getEntryCount(long logNumber) override;
    bool writeLogToFile(long logNumber, ZelFile* file) override;
    void storeEntry(void* block) override;

private:
    ZelVector<long> m_capacities;
    long m_numberOfLogs;
    ZelFileFactory m_fileFactory;
    std::vector<std::unique_ptr<zel::file::IMultiFileHandler>> m_multiFileHandlers;
};

} // namespace devlog
} // namespace zel

#endif
