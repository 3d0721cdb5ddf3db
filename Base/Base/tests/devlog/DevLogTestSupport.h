// Test helpers of the developer log: entries in memory-pool blocks as the
// entry side makes them, and an export file factory over test disks.
#ifndef BASE_TESTS_DEVLOG_DEVLOGTESTSUPPORT_H
#define BASE_TESTS_DEVLOG_DEVLOGTESTSUPPORT_H

#include <cstring>
#include <memory>
#include <string>

#include "Base/logfileservice/LogExportCopy.h"
#include "file/FileTestSupport.h"
#include "ZelBasic/ZelMemoryPool.h"
#include "ZelGeneral/devlog/DeveloperLogItem.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"

namespace devlogtest {

// The mail of one entry, its block taken from the process-wide pool.
inline ZelMail entryMail(std::int32_t log, const std::string& text, std::uint32_t ticks,
                         const char* dateTime = "2026-03-07 05:09:11")
{
    ZelMemoryPoolHandle handle;
    ZelMemoryPoolAccess().allocate(handle, sizeof(zel::devlog::DeveloperLogItem));
    auto* item = static_cast<zel::devlog::DeveloperLogItem*>(handle.getBuffer());
    std::memset(item, 0, sizeof *item);
    std::strncpy(item->text, text.c_str(), zel::devlog::DeveloperLogItem::kMaxTextLength);
    std::strncpy(item->dateTime, dateTime, zel::devlog::DeveloperLogItem::kDateTimeSize - 1);
    item->number = log;
    item->tickCount = ticks;
    ZelMail mail;
    zel::mail::ZelMemoryPoolHandleMail(handle).toMail(mail);
    return mail;
}

// Disk files on the test's disks (the data disk included).
class TestDiskFiles : public IZelFileFactory {
public:
    explicit TestDiskFiles(TestDisks& disks) : m_disks(disks) {}
    std::shared_ptr<ZelFile> create(const ZelFileInfo& info) override
    {
        if (info.getFileType() != FILE_TYPE_DISK) {
            return ZelFileFactory().create(info);
        }
        return std::make_shared<ZelDiskFile>(info, std::make_shared<IDisk>(nullptr, &m_disks));
    }

private:
    TestDisks& m_disks;
};

// Export destinations on this node, in the test's disk folders.
class TestDiskExports : public zel::logfileservice::IExportFileFactory {
public:
    explicit TestDiskExports(TestDisks& disks) : m_disks(disks) { zel::logfileservice::setExportFileFactory(this); }
    ~TestDiskExports() override { zel::logfileservice::setExportFileFactory(nullptr); }
    TestDiskExports(const TestDiskExports&) = delete;
    TestDiskExports& operator=(const TestDiskExports&) = delete;

    std::shared_ptr<ZelFile> create(const ZelFileInfo& info, std::int32_t moduleNumber) override
    {
        lastModule = moduleNumber;
        ++made;
        return ZelFileFactory().create(ZelFileInfo(info.getFileType(), info.getDisk(), info.getName(),
                                                   FORMAT_STANDARD, false, &m_disks));
    }

    std::int32_t lastModule = -100;
    int made = 0;

private:
    TestDisks& m_disks;
};

} // namespace devlogtest

#endif
