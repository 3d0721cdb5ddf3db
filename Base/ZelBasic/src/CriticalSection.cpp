#include "ZelBasic/CriticalSection.h"

namespace zel::thread {

CriticalSection::CriticalSection(const char* /*name*/)
    : m_mutex(std::make_shared<std::recursive_mutex>())
{
}

CriticalSection::~CriticalSection() = default;

} // namespace zel::thread
