// zel::devlog::DeveloperLogItem: one developer-log entry as it travels from
// the thread that writes it to the developer log process, in a block of the
// process-wide memory pool (ZelMemoryPool). The record is 544 bytes without
// padding:
//
//     offset   0  text, 501 bytes: at most 500 characters and their NUL
//     offset 501  date and time, 35 bytes: "%04d-%02d-%02d %02d:%02d:%02d"
//                 and its NUL
//     offset 536  number, signed 32-bit: the developer log of the entry
//     offset 540  tick count, unsigned 32-bit: milliseconds since the
//                 system started
#ifndef ZELGENERAL_DEVLOG_DEVELOPERLOGITEM_H
#define ZELGENERAL_DEVLOG_DEVELOPERLOGITEM_H

#include <cstddef>
#include <cstdint>

namespace zel::devlog {

struct DeveloperLogItem {
    static constexpr std::int32_t kTextSize = 501;
    static constexpr std::int32_t kMaxTextLength = kTextSize - 1;
    static constexpr std::int32_t kDateTimeSize = 35;

    char text[kTextSize];
    char dateTime[kDateTimeSize];
    std::int32_t number;
    std::uint32_t tickCount;
};

static_assert(sizeof(DeveloperLogItem) == 544, "a developer-log entry is 544 bytes");
static_assert(offsetof(DeveloperLogItem, dateTime) == 501 && offsetof(DeveloperLogItem, number) == 536 &&
                  offsetof(DeveloperLogItem, tickCount) == 540,
              "the fields of a developer-log entry lie where the developer log reads them");

} // namespace zel::devlog

#endif
