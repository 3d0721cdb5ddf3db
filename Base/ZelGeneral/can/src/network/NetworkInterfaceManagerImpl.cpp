#include "ZelGeneral/network/NetworkInterfaceManagerImpl.h"

#include <mutex>

namespace zel::network {

namespace {

template <class T>
void copyList(const ZelList<T*>& from, ZelList<T*>& to)
{
    to.clear();
    for (auto* node = from.getHead(); node != nullptr; node = node->next) {
        to.addTail(node->value);
    }
}

template <class T>
bool findInstance(const ZelList<T*>& list, std::int32_t instance, T*& interface)
{
    for (auto* node = list.getHead(); node != nullptr; node = node->next) {
        if (node->value->getInstance() == instance) {
            interface = node->value;
            return true;
        }
    }
    return false;
}

} // namespace

NetworkControllerCounts NetworkControllerCounts::of(const HwModulePerformance& performance)
{
    NetworkControllerCounts counts;
    for (int type = 0; type < ETH_TYPE_COUNT; ++type) {
        counts.ethernet[type] = performance.getEthernetControllerCount(static_cast<EthernetInterfaceType>(type));
    }
    for (int type = 0; type < WLAN_TYPE_COUNT; ++type) {
        counts.wlan[type] = performance.getWlanControllerCount(static_cast<WLANInterfaceType>(type));
    }
    return counts;
}

NetworkInterfaceManagerImpl::NetworkInterfaceManagerImpl(INetworkInterfaceFactory& factory,
                                                         const NetworkControllerCounts& counts)
    : m_interfaces(), m_ethernetInterfaces(), m_wlanInterfaces(), m_mutex("NetworkInterfaceManagerImpl")
{
    for (std::int32_t type = 0; type < ETH_TYPE_COUNT; ++type) {
        for (std::int32_t instance = 0; instance < counts.ethernet[type]; ++instance) {
            IEthernetInterface* interface = factory.createEthernetInterface({instance, type}).release();
            if (interface != nullptr) {
                m_ethernetInterfaces.addTail(interface);
                m_interfaces.addTail(interface);
            }
        }
    }
    for (std::int32_t type = 0; type < WLAN_TYPE_COUNT; ++type) {
        for (std::int32_t instance = 0; instance < counts.wlan[type]; ++instance) {
            IWLANInterface* interface = factory.createWLANInterface({instance, type}).release();
            if (interface != nullptr) {
                m_wlanInterfaces.addTail(interface);
                m_interfaces.addTail(interface);
            }
        }
    }
}

NetworkInterfaceManagerImpl::~NetworkInterfaceManagerImpl()
{
    for (auto* node = m_interfaces.getHead(); node != nullptr; node = node->next) {
        delete node->value;
    }
}

void NetworkInterfaceManagerImpl::getInterfaces(NetworkInterfaceList& interfaces)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    copyList(m_interfaces, interfaces);
}

void NetworkInterfaceManagerImpl::getEthernetInterfaces(EthernetInterfaceList& interfaces)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    copyList(m_ethernetInterfaces, interfaces);
}

void NetworkInterfaceManagerImpl::getWLANInterfaces(WLANInterfaceList& interfaces)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    copyList(m_wlanInterfaces, interfaces);
}

bool NetworkInterfaceManagerImpl::findEthernetInterface(std::int32_t instance, IEthernetInterface*& interface)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    return findInstance(m_ethernetInterfaces, instance, interface);
}

bool NetworkInterfaceManagerImpl::findWLANInterface(std::int32_t instance, IWLANInterface*& interface)
{
    std::lock_guard<ZelMutex> lock(m_mutex);
    return findInstance(m_wlanInterfaces, instance, interface);
}

} // namespace zel::network
