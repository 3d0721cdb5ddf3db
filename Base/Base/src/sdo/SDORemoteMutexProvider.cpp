/*
 * Hands out the mutex that guards access to a module: one shared local mutex for nets other than
 * 0, and on net 0 a global resource per module, created at the first request and found again
 * later.
 */
#include "Base/sdo/SDORemoteMutexProvider.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/globalres/GlobalResource.h"

namespace zel::can_open {

SDORemoteMutexProvider* SDORemoteMutexProvider::instance() { return Singleton<SDORemoteMutexProvider>::getInstance(); }

SDORemoteMutexProvider::SDORemoteMutexProvider()
    : m_nodeMutexes(kNodeCapacity), m_localMutex("SDORemoteMutexProvider,loclMTX")
{
}

ZelMutexBase* SDORemoteMutexProvider::getMutex(std::uint16_t net, std::int32_t module)
{
    if (net != 0) {
        return &m_localMutex;
    }
    ZelMutexBase* found = nullptr;
    if (m_nodeMutexes.find(module, found)) {
        return found;
    }
    // A full table falls back to the local mutex, so the caller still gets a pointer it can lock.
    if (m_nodeMutexes.getCount() >= kNodeCapacity) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, module);
        return &m_localMutex;
    }
    // Resource numbers count down, so module 3 takes kFirstResource - 3; m_owned keeps the object
    // alive for the raw pointer in the map.
    m_owned.emplace_back(new GlobalResource(kFirstResource - module));
    m_nodeMutexes.insert(module, m_owned.back().get());
    return m_owned.back().get();
}

} // namespace zel::can_open
