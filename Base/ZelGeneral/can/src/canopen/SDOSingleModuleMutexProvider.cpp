#include "ZelGeneral/canopen/SDOSingleModuleMutexProvider.h"

#include "ZelBasic/Singleton.h"

namespace zel::can_open {

SDOSingleModuleMutexProvider* SDOSingleModuleMutexProvider::instance()
{
    return Singleton<SDOSingleModuleMutexProvider>::getInstance();
}

SDOSingleModuleMutexProvider::SDOSingleModuleMutexProvider()
    : m_centralMutex("SDOSingleModuleMutexProviderCE"), m_localMutex("SDOSingleModuleMutexProviderLO")
{
}

ZelMutexBase* SDOSingleModuleMutexProvider::getMutex(std::uint16_t net, std::int32_t /*module*/)
{
    return net == 0 ? &m_centralMutex : &m_localMutex;
}

} // namespace zel::can_open
