// zel::assertlog::AssertLogItem: one assert in the assert log: its text
// (the bare source-file name, or that name with a value or message in
// brackets), its line, the tick count and the local date and time
// ("yyyy-mm-dd hh:mm:ss") when it was handled. Two items are equal when
// text and line are.
//
// Byte form (the records of the binary store):
//     offset 0      line, 4 bytes little-endian (signed)
//     offset 4      tick count, 4 bytes little-endian
//     offset 8      time text and its NUL
//     then          file text and its NUL
// A text without room is written as a lone NUL with a failed check; a
// reader takes a text up to its NUL or the end of the buffer.
#ifndef BASE_ASSERTLOG_ASSERTLOGITEM_H
#define BASE_ASSERTLOG_ASSERTLOGITEM_H

#include <cstdint>

#include "ZelBasic/ZelObject.h"
#include "ZelBasic/ZelString.h"

namespace zel::assertlog {

class AssertLogItem : public ZelObject {
public:
    AssertLogItem();
    AssertLogItem(const ZelString& file, std::int32_t line, std::uint32_t tickCount, const ZelString& time);

    bool equals(const AssertLogItem& other) const;

    using ZelObject::serialize;
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;

    ZelString m_file;
    std::int32_t m_line;
    std::uint32_t m_tickCount;
    ZelString m_time;
};

} // namespace zel::assertlog

#endif
