// The lists of the module's network interfaces. At construction, for every
// Ethernet controller type in ascending order with its count n, the
// instances 0 to n-1 are made through the factory and appended to the
// Ethernet list and the list of all interfaces; then the same for the WLAN
// types. The manager owns the interfaces; its lists are guarded by its
// mutex "NetworkInterfaceManagerImpl".
#ifndef ZELGENERAL_NETWORK_NETWORKINTERFACEMANAGERIMPL_H
#define ZELGENERAL_NETWORK_NETWORKINTERFACEMANAGERIMPL_H

#include <cstdint>

#include "Hw/HwModulePerformance.h"
#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/network/NetworkInterfaceFactory.h"

namespace zel::network {

// How many controllers of each type the module has.
struct NetworkControllerCounts {
    std::int32_t ethernet[ETH_TYPE_COUNT] = {};
    std::int32_t wlan[WLAN_TYPE_COUNT] = {};

    static NetworkControllerCounts of(const HwModulePerformance& performance);
};

using NetworkInterfaceList = ZelList<INetworkInterface*>;
using EthernetInterfaceList = ZelList<IEthernetInterface*>;
using WLANInterfaceList = ZelList<IWLANInterface*>;

class INetworkInterfaceManager {
public:
    virtual ~INetworkInterfaceManager();
    // Copies of the lists (the targets are emptied first).
    virtual void getInterfaces(NetworkInterfaceList& interfaces) = 0;
    virtual void getEthernetInterfaces(EthernetInterfaceList& interfaces) = 0;
    virtual void getWLANInterfaces(WLANInterfaceList& interfaces) = 0;
    // The first interface of the instance; false when none.
    virtual bool findEthernetInterface(std::int32_t instance, IEthernetInterface*& interface) = 0;
    virtual bool findWLANInterface(std::int32_t instance, IWLANInterface*& interface) = 0;
};

class NetworkInterfaceManagerImpl : public INetworkInterfaceManager {
public:
    NetworkInterfaceManagerImpl(INetworkInterfaceFactory& factory, const NetworkControllerCounts& counts);
    ~NetworkInterfaceManagerImpl() override;
    NetworkInterfaceManagerImpl(const NetworkInterfaceManagerImpl&) = delete;
    NetworkInterfaceManagerImpl& operator=(const NetworkInterfaceManagerImpl&) = delete;

    void getInterfaces(NetworkInterfaceList& interfaces) override;
    void getEthernetInterfaces(EthernetInterfaceList& interfaces) override;
    void getWLANInterfaces(WLANInterfaceList& interfaces) override;
    bool findEthernetInterface(std::int32_t instance, IEthernetInterface*& interface) override;
    bool findWLANInterface(std::int32_t instance, IWLANInterface*& interface) override;

private:
    NetworkInterfaceList m_interfaces;
    EthernetInterfaceList m_ethernetInterfaces;
    WLANInterfaceList m_wlanInterfaces;
    ZelMutex m_mutex;
};

} // namespace zel::network

#endif
