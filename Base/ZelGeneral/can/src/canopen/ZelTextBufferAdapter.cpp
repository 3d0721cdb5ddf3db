#include "ZelGeneral/canopen/ZelTextBufferAdapter.h"

#include "ZelBasic/DebugInfo.h"

namespace zel::can_open {

namespace {

const char kZelTextBufferAdapterSource[] = "ZelTextBufferAdapter";
constexpr std::int32_t kRemoveCheck = 29;
constexpr std::int32_t kReadCharCheck = 35;
constexpr std::int32_t kWriteCharCheck = 41;
constexpr std::int32_t kNoTargetCheck = 140;

bool refuseAdapter(std::int32_t line)
{
    DebugInfo::reportAssert(kZelTextBufferAdapterSource, line);
    return false;
}

const CharacterText::LineChecks kAdapterLineChecks = {kZelTextBufferAdapterSource, 54, 48, 66, 60};

} // namespace

ZelTextBufferAdapter::ZelTextBufferAdapter() : CharacterText(kAdapterLineChecks) {}

bool ZelTextBufferAdapter::remove()
{
    return refuseAdapter(kRemoveCheck);
}

bool ZelTextBufferAdapter::readChar(char& /*c*/)
{
    return refuseAdapter(kReadCharCheck);
}

bool ZelTextBufferAdapter::writeChar(char /*c*/)
{
    return refuseAdapter(kWriteCharCheck);
}

ZelTextBufferPutCharAdapter::ZelTextBufferPutCharAdapter(char* buffer, std::int32_t size)
    : m_buffer(buffer), m_size(buffer == nullptr ? 0 : size), m_length(0)
{
}

bool ZelTextBufferPutCharAdapter::writeChar(char c)
{
    if (m_length >= m_size) {
        return false;
    }
    m_buffer[m_length] = c;
    ++m_length;
    return true;
}

ZelTextBufferGetCharAdapter::ZelTextBufferGetCharAdapter(const char* buffer, std::int32_t size)
    : m_buffer(buffer), m_size(buffer == nullptr ? 0 : size), m_position(0)
{
}

bool ZelTextBufferGetCharAdapter::readChar(char& c)
{
    if (m_position >= m_size) {
        return false;
    }
    c = m_buffer[m_position];
    ++m_position;
    return true;
}

ZelTextBufferPutCharCounterAdapter::ZelTextBufferPutCharCounterAdapter() : m_target(nullptr), m_count(0) {}

void ZelTextBufferPutCharCounterAdapter::init(ZelText* target)
{
    m_target = target;
    m_count = 0;
}

bool ZelTextBufferPutCharCounterAdapter::writeChar(char c)
{
    if (m_target == nullptr) {
        DebugInfo::reportAssertFormatted(kZelTextBufferAdapterSource, kNoTargetCheck, "m_pBuffer");
        return false;
    }
    ++m_count;
    return m_target->writeChar(c);
}

} // namespace zel::can_open
