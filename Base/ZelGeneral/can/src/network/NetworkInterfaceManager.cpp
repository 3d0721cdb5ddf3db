#include "ZelGeneral/network/NetworkInterfaceManager.h"

#include "ZelBasic/Singleton.h"

namespace zel::network {

NetworkInterfaceManager* NetworkInterfaceManager::instance()
{
    return Singleton<NetworkInterfaceManager>::getInstance();
}

NetworkInterfaceManager::NetworkInterfaceManager()
    : NetworkInterfaceManager(NetworkControllerCounts::of(*HwModulePerformance::instance()))
{
}

NetworkInterfaceManager::NetworkInterfaceManager(const NetworkControllerCounts& counts)
    : m_factory(), m_impl(std::make_unique<NetworkInterfaceManagerImpl>(m_factory, counts))
{
}

NetworkInterfaceManager::~NetworkInterfaceManager() = default;

void NetworkInterfaceManager::getInterfaces(NetworkInterfaceList& interfaces)
{
    m_impl->getInterfaces(interfaces);
}

void NetworkInterfaceManager::getEthernetInterfaces(EthernetInterfaceList& interfaces)
{
    m_impl->getEthernetInterfaces(interfaces);
}

void NetworkInterfaceManager::getWLANInterfaces(WLANInterfaceList& interfaces)
{
    m_impl->getWLANInterfaces(interfaces);
}

bool NetworkInterfaceManager::findWLANInterface(std::int32_t instance, IWLANInterface*& interface)
{
    return m_impl->findWLANInterface(instance, interface);
}

bool NetworkInterfaceManager::findEthernetInterface(std::int32_t instance, IEthernetInterface*& interface)
{
    return m_impl->findEthernetInterface(instance, interface);
}

} // namespace zel::network
