// zel::assertlog::AssertLogBin: the assert log as 256-byte records (the
// AssertLogItem byte form, zero padded) in a ring of files in
// BINARY_STORAGE\ASSERT_LOG on the data disk: 10 + 1 files of
// capacity / 10 + 1 records, ring state in index.bin, resumed on a restart.
// The text file lists the asserts oldest first, without size limit.
#ifndef BASE_ASSERTLOG_ASSERTLOGBIN_H
#define BASE_ASSERTLOG_ASSERTLOGBIN_H

#include "Base/assertlog/AssertLogCommon.h"
#include "ZelGeneral/file/MultiFileHandler.h"
#include "ZelGeneral/file/ZelFileFactory.h"

namespace zel {
namespace hw {
class IOsShell;
}
namespace assertlog {

class AssertLogBin : public AssertLogCommon {
public:
    static constexpr std::int32_t kRecordSize = 256;
    static constexpr std::int32_t kFileCount = 10;
    static constexpr std::int32_t kIndexFormat = 1;

    // The writer is not owned (null: AssertNotNullFailure). The ring files
    // come from the file factory and lie on the disks of the OS shell (for
    // null: the store's own file factory and the process-wide OS shell).
    AssertLogBin(IAssertLogWriter* writer, long capacity, TickSource ticks = nullptr, IZelFileFactory* files = nullptr,
                 zel::hw::IOsShell* osShell = nullptr);

    void storeItem(const AssertLogItem& item, bool announce) override;
    void clearLog() override;
    bool writeLogToFile(ZelFile& file) override;

    std::int32_t getRecordCount() { return m_multiFileHandler.getRecordCount(); }

private:
    IAssertLogWriter* m_pAssertLogWriter;
    ZelFileFactory m_fileFactory;
    zel::file::MultiFileHandler m_multiFileHandler;
};

} // namespace assertlog
} // namespace zel

#endif
