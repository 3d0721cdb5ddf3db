#include "ZelGeneral/crashdump/CrashDump.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace zel::memory {

ICrashDump::~ICrashDump() = default;

CrashDump::CrashDump(IMemory* memory, std::int32_t size) : m_memory(memory), m_elementId(-1), m_size(size)
{
    if (size == 0) {
        throw zel::assert::AssertNotEqualFailure<std::int32_t>("CrashDump", 24, "No buffer size", size, 0);
    }
    if (memory == nullptr) {
        throw zel::assert::AssertNotNullFailure("CrashDump", 25, "pMemory is null");
    }
    if (size < 0) {
        throw zel::assert::AssertGreaterFailure<std::int32_t>("CrashDump", __LINE__, "size", size, 0);
    }
    m_elementId = m_memory->allocate(size, 1, nullptr);
}

void CrashDump::write(const char* text, std::int32_t length)
{
    std::vector<char> record(static_cast<std::size_t>(m_size), '\0');
    if (text != nullptr && length > 0) {
        std::memcpy(record.data(), text, static_cast<std::size_t>(std::min(length, m_size - 1)));
    }
    m_memory->writeElement(m_elementId, record.data(), 0);
}

void CrashDump::read(char* buffer, std::int32_t length)
{
    if (buffer == nullptr || length < 1) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, length);
        return;
    }
    std::vector<char> record(static_cast<std::size_t>(m_size), '\0');
    m_memory->readElement(m_elementId, record.data(), 0);
    record[static_cast<std::size_t>(m_size - 1)] = '\0';
    const std::int32_t count = std::min(length, m_size);
    std::memcpy(buffer, record.data(), static_cast<std::size_t>(count));
    buffer[count - 1] = '\0';
}

void CrashDump::clear()
{
    std::vector<char> record(static_cast<std::size_t>(m_size), '\0');
    m_memory->writeElement(m_elementId, record.data(), 0);
}

} // namespace zel::memory

GlobalCrashDumpProvider* GlobalCrashDumpProvider::instance()
{
    return Singleton<GlobalCrashDumpProvider>::getInstance();
}

GlobalCrashDumpProvider::GlobalCrashDumpProvider() : m_installed(nullptr), m_dummyMemory(), m_default(&m_dummyMemory, 1)
{
}

GlobalCrashDumpProvider::~GlobalCrashDumpProvider() { delete m_installed; }

void GlobalCrashDumpProvider::install(zel::memory::IMemory* memory)
{
    if (memory == nullptr) {
        throw zel::assert::AssertNotNullFailure("GlobalCrashDumpProvider", 48, "No memory pointer");
    }
    if (m_installed != nullptr) {
        throw zel::assert::AssertNullFailure("GlobalCrashDumpProvider", 49, "Double creation", m_installed);
    }
    m_installed = new zel::memory::CrashDump(memory, kRecordSize);
}

zel::memory::ICrashDump* GlobalCrashDumpProvider::get()
{
    return m_installed != nullptr ? m_installed : &m_default;
}
