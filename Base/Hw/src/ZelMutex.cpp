#include "Hw/ZelMutex.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelPoolMutex.h"

ZelMutex::ZelMutex()
{
    OSH_createMutex(&m_handle);
}

ZelMutex::ZelMutex(const char* name)
{
    OSH_createMutex(&m_handle, name);
}

ZelMutex::~ZelMutex()
{
    if (m_handle != nullptr) {
        OSH_deleteMutex(m_handle);
    }
}

void ZelMutex::lock()
{
    OSH_lockMutex(m_handle);
}

bool ZelMutex::lock(std::uint32_t timeoutMs)
{
    return OSH_lockMutexTimeout(m_handle, timeoutMs);
}

void ZelMutex::unlock()
{
    OSH_unlockMutex(m_handle);
}

void installProcessMutexes()
{
    static ZelMutex debugInfoMutex("DebugInfoMutex");
    DebugInfo::setMutex(&debugInfoMutex);
    static ZelMutex poolMutex("ZelPoolMutex");
    setPoolMutex(&poolMutex);
    static ZelMutex singletonMutex("SingletonMutex");
    setSingletonMutex(&singletonMutex);
}
