/*
 * Passes serial calls on to the line held in m_line, so that users can hold this object whether or
 * not a line is behind it. Without a line a call reports a failed check under a number of its own
 * and returns at once.
 */
#include "Hw/DDSComGeneral.h"

#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char kDDSComGeneralSource[] = "DDSComGeneral";

} // namespace

std::int32_t DDSComGeneral::readTimeout(void* buffer, std::int32_t count, std::uint32_t milliseconds)
{
    if (m_line == nullptr) {
        DebugInfo::reportAssert(kDDSComGeneralSource, 96);
        // The same result as DDSCom gives for a line that is not open.
        return -1;
    }
    return m_line->readTimeout(buffer, count, milliseconds);
}

std::int32_t DDSComGeneral::readAvailable(void* buffer, std::int32_t count)
{
    if (m_line == nullptr) {
        DebugInfo::reportAssert(kDDSComGeneralSource, 83);
        // No line counts as no data, as with a DDSCom that is not open.
        return 0;
    }
    return m_line->readAvailable(buffer, count);
}

std::int32_t DDSComGeneral::readByte()
{
    if (m_line == nullptr) {
        DebugInfo::reportAssert(kDDSComGeneralSource, 37);
        return 0;
    }
    return m_line->readByte();
}

std::int32_t DDSComGeneral::writeTimeout(const void* bytes, std::int32_t count, std::uint32_t milliseconds)
{
    if (m_line == nullptr) {
        DebugInfo::reportAssert(kDDSComGeneralSource, 62);
        return -1;
    }
    return m_line->writeTimeout(bytes, count, milliseconds);
}

void DDSComGeneral::write(const void* bytes, std::int32_t count)
{
    if (m_line == nullptr) {
        DebugInfo::reportAssert(kDDSComGeneralSource, 50);
        return;
    }
    m_line->write(bytes, count);
}
