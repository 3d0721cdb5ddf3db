#include "Base/assertlog/AssertLogItem.h"

#include <cstring>

namespace zel::assertlog {

AssertLogItem::AssertLogItem() : m_file(""), m_line(0), m_tickCount(0), m_time("") {}

AssertLogItem::AssertLogItem(const ZelString& file, std::int32_t line, std::uint32_t tickCount, const ZelString& time)
    : m_file(file), m_line(line), m_tickCount(tickCount), m_time(time)
{
}

bool AssertLogItem::equals(const AssertLogItem& other) const
{
    return m_line == other.m_line && std::strcmp(m_file.c_str(), other.m_file.c_str()) == 0;
}

long AssertLogItem::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    long used = ZelObject::serialize(&m_line, buffer, size, toBuffer);
    used += ZelObject::serialize(&m_tickCount, buffer + used, size - used, toBuffer);
    if (used >= size) {
        if (!toBuffer) {
            m_time = ZelString("");
            m_file = ZelString("");
        }
        return used;
    }
    used += m_time.serialize(buffer + used, size - used, toBuffer);
    if (used >= size) {
        if (!toBuffer) {
            m_file = ZelString("");
        }
        return used;
    }
    used += m_file.serialize(buffer + used, size - used, toBuffer);
    return used;
}

} // namespace zel::assertlog
