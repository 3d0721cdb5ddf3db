#include "ZelGeneral/hw/ZelSemaphore.h"

ZelSemaphore::ZelSemaphore(std::int32_t initialCount, const char* name) : m_handle(nullptr)
{
    OSH_createNamedSemaphore(&m_handle, initialCount, name);
}

ZelSemaphore::~ZelSemaphore()
{
    if (m_handle != nullptr) {
        OSH_deleteSemaphore(m_handle);
    }
}

void ZelSemaphore::wait()
{
    OSH_waitSemaphore(m_handle);
}

bool ZelSemaphore::waitTimeout(std::uint32_t milliseconds)
{
    return OSH_waitSemaphoreTimeout(m_handle, milliseconds);
}

void ZelSemaphore::signal()
{
    OSH_signalSemaphore(m_handle);
}
