// The records of the two binary log rings and the mail copies of the auto
// log: the input read as 512-byte developer-log records and 256-byte
// assert-log records, each formatted into its text line as the text
// exports do (truncated records at the end included); then as two stored
// mail copies, the second joined to the first when they belong together.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Base/assertlog/AssertLogBin.h"
#include "Base/assertlog/AssertLogItem.h"
#include "Base/devlog/DeveloperLogBin.h"
#include "Base/devlog/DeveloperLogDbRecordFormatter.h"
#include "FuzzSupport.h"
#include "ZelGeneral/devlog/DeveloperLogItem.h"
#include "ZelGeneral/devlog/DeveloperLogItemSerializer.h"
#include "ZelGeneral/mail/StorageMail.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

// Each record of the form in the input, the last one cut short.
template <typename Read>
void everyLogRecord(const std::uint8_t* data, std::size_t size, std::size_t form, Read read)
{
    for (std::size_t at = 0; at < size; at += form) {
        std::vector<unsigned char> record(data + at, data + std::min(size, at + form));
        read(record.data(), static_cast<long>(record.size()));
    }
}

ZelMail logRecordMail(const std::uint8_t* data, std::size_t size)
{
    ZelMail mail;
    if (size > 0) {
        std::memcpy(mail.data(), data, std::min<std::size_t>(size, ZelMail::getMailSize()));
    }
    return mail;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    everyLogRecord(data, size, zel::devlog::DeveloperLogBin::kRecordSize, [](unsigned char* record, long room) {
        zel::devlog::DeveloperLogItem item{};
        zel::devlog::DeveloperLogItemSerializer(&item).serialize(record, room, false);
        zel::devlog::DeveloperLogDbRecordFormatter::formatLine(static_cast<std::int32_t>(item.tickCount),
                                                               item.dateTime, item.text);
    });
    everyLogRecord(data, size, zel::assertlog::AssertLogBin::kRecordSize, [](unsigned char* record, long room) {
        zel::assertlog::AssertLogItem item;
        item.serialize(record, room, false);
    });

    const std::size_t half = size / 2;
    ZelMail firstMail = logRecordMail(data, half);
    ZelMail secondMail = logRecordMail(data + half, size - half);
    StorageMail first;
    first.fromMail(firstMail);
    StorageMail second;
    second.fromMail(secondMail);
    if (first == second) {
        first.merge(second);
    }
    ZelMail rebuilt;
    first.toMail(rebuilt);
    return 0;
}
